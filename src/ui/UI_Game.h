#pragma once

#include <cstdint>
#include <functional>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "tween/ColorTweener.h"
#include "tween/ScaleTweener.h"
#include "ui/UI_Page.h"
#include "ui/UI_TilesHandler.h"

namespace quillmere {

// The screen of a level in play: fades the level in, swaps the game page for
// the end page when the level is over, opens and closes the in-level menu,
// and carries what the screen's buttons and the desktop keys do.
class UI_Game : public engine::Component {
public:
    // Viewport units of drag a right stick held all the way gives per second.
    static constexpr float kStickTurnRate = 1.2f;
    // The rotate button's look in a level that turns no tiles.
    static constexpr float kDisabledAlpha = 0.4f;

    engine::Ref<engine::GameObject> rotateTileButton;
    engine::Ref<engine::GameObject> gamePage;
    engine::Ref<UI_Page> endGamePage;
    // Used at the end of a tutorial level whose quests are all hidden.
    engine::Ref<UI_Page> endGamePageTutorial;
    // Its segment runs from covering to clear.
    engine::Ref<ColorTweener> blackPanelTweener;
    engine::Ref<engine::GameObject> gameSettingsPage;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Bound to the screen's buttons.
    void OnRotateButtonClick(std::int32_t delta);
    void OnUndoClick();
    void OnGameMenuButtonClick();
    void OnCloseMenuSettings();
    void OnNextLevelClick();
    void OnRestartLevelClick();
    void OnMenuClicked();

    void OnLevelCompleted();
    void OnBeginPlacement();
    void OnEndPlacement(bool placed);

    bool MenuOpened() const { return menuOpened; }
    bool LevelEnded() const { return levelEnded; }
    UI_TilesHandler* TilesHandler();

private:
    ScaleTweener* MenuTweener() const;
    void ReadKeys();
    void GreyRotateButton();
    // Covers the screen, then runs the step.
    void CoverThen(std::function<void()> step);

    bool menuOpened = false;
    bool rotationDisabled = false;
    bool levelEnded = false;
    engine::Ref<UI_TilesHandler> m_TilesHandler;
};

} // namespace quillmere
