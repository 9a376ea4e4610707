/*
 * Produces the template from which a level's screen is built. Screen packs its two settings into a
 * function, and BuildScreen runs with them on the root it is handed. UI_Game is added before the
 * pages because the tray, the menu and the end pages are wired to it, and the finished parts are
 * then stored in its fields. The order of the calls is also the stacking order, so moving one
 * moves a layer.
 */
#include "ui/GameScreenLayout.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "level/GameManager.h"
#include "ui/GameOverLayout.h"
#include "ui/GameSettingsLayout.h"
#include "ui/InterfaceBuilder.h"
#include "ui/InterfaceMotion.h"
#include "ui/PostcardLayout.h"
#include "ui/QuestPanelLayout.h"
#include "ui/TrayLayout.h"
#include "ui/TutorialLayout.h"
#include "ui/UI_FPSReader.h"
#include "ui/UI_Focus.h"
#include "ui/UI_Game.h"
#include "ui/UI_SaveNotice.h"
#include "ui/WeatherPanelLayout.h"

namespace quillmere {

namespace {

using B = InterfaceBuilder;

// The listeners hold a Ref and test it at each tap, so a tap does nothing once the reference is
// empty.
UI_GameOver& EndPage(engine::GameObject& root, UI_Game& game, bool withCaption) {
    UI_GameOver& page = GameOverLayout::Build(root, withCaption);
    const engine::Ref<UI_Game> owner = &game;
    page.menuButton->OnClick.AddListener([owner] {
        if (owner) owner->OnMenuClicked();
    });
    page.restartButton->OnClick.AddListener([owner] {
        if (owner) owner->OnRestartLevelClick();
    });
    page.nextLevelButton->OnClick.AddListener([owner] {
        if (owner) owner->OnNextLevelClick();
    });
    return page;
}

void BuildScreen(engine::GameObject& root, bool showFrameRate, const std::string& postcardLink) {
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    UI_Game& game = root.AddComponent<UI_Game>();

    engine::GameObject& page = B::Stretched(root, "pnl_Game");
    game.gamePage = &page;
    UI_TilesHandler& tray = TrayLayout::Build(page, game);
    // A tray without a grid passes null here, so the grid is never dereferenced unchecked.
    QuestPanelLayout::Build(page, tray.Grid() ? &tray.Grid()->GetGameObject() : nullptr);
    WeatherPanelLayout::Build(page);
    if (showFrameRate) {
        B::Label(page, "txt_FPS", {{0.0f, 0.0f}, {70.0f, 470.0f}, {120.0f, 40.0f}}, "", 28.0f,
                 engine::Alignment::MiddleLeft, B::kInk.WithAlpha(0.6f))
            .GetGameObject()
            .AddComponent<UI_FPSReader>();
    }

    // Without a GameManager the tutorial layout is still called, with a null level.
    const GameManager* flow = GameManager::Instance();
    TutorialLayout::Build(root, flow ? flow->CurrentLevel() : nullptr);

    game.gameSettingsPage = &GameSettingsLayout::Build(root, game).GetGameObject();
    UI_GameOver& endPage = EndPage(root, game, true);
    UI_GameOver& tutorialEndPage = EndPage(root, game, false);
    game.endGamePage = &endPage;
    game.endGamePageTutorial = &tutorialEndPage;
    // One postcard serves both end pages. It is built after them so that it lies above them, and
    // the buttons come last because they need both the page and the postcard.
    UI_Screenshot& postcard = PostcardLayout::Build(root, postcardLink);
    PostcardLayout::AddButton(endPage, postcard);
    PostcardLayout::AddButton(tutorialEndPage, postcard);

    engine::GameObject& black = B::Stretched(root, "pnl_Black");
    B::Picture(black, engine::Color::Black());
    // Played forward, this goes from opaque to clear and uncovers the level.
    game.blackPanelTweener =
        &InterfaceMotion::Fade(black, engine::Color::Black(), engine::Color::Black().WithAlpha(0.0f), 0.6f);
    UI_SaveNotice::Build(root);
    UI_Focus::Build(root);
}

} // namespace

engine::Template GameScreenLayout::Screen(bool showFrameRate, std::string postcardLink) {
    // Both settings are captured by value, since the function runs after this call has returned
    // and its parameters are gone.
    return {TemplateName, [showFrameRate, postcardLink](engine::GameObject& root) {
                BuildScreen(root, showFrameRate, postcardLink);
            }};
}

} // namespace quillmere
