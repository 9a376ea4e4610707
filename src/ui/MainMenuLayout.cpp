/*
 * Builds the menu's object tree in code and wires its parts into a UI_MainMenu on the canvas.
 * Build registers the pictures and creates the input reader, then instantiates a template whose
 * body, BuildMenu, adds the pages one after another. A later child of the canvas lies over an
 * earlier one, so the order of the calls is also the order of the layers. The page builders store
 * what they make in fields of the page's own component. Button callbacks hold an engine::Ref and
 * test it first, so a click after its target is gone does nothing.
 */
#include "ui/MainMenuLayout.h"

#include "core/LocalGamesService.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Runtime.h"
#include "tiles/InputManager.h"
#include "ui/InterfaceBuilder.h"
#include "ui/InterfaceMotion.h"
#include "ui/LevelSelectionLayout.h"
#include "ui/MenuArt.h"
#include "ui/MenuButtons.h"
#include "ui/UI_Achievements.h"
#include "ui/UI_AudioSettingButton.h"
#include "ui/UI_Focus.h"
#include "ui/UI_HoldableButton.h"
#include "ui/UI_SaveNotice.h"
#include "ui/UI_Settings.h"

namespace quillmere {

namespace {

using B = InterfaceBuilder;

// The diorama is a child of the canvas and not of mainPage, so hiding mainPage takes away the
// logo, the prompt and the buttons but leaves the diorama standing.
void Title(engine::GameObject& canvas, UI_MainMenu& menu) {
    const engine::Ref<UI_MainMenu> owner = &menu;
    engine::GameObject& diorama = B::Stretched(canvas, "diorama");
    B::Picture(diorama, engine::Color::White(), MenuArt::DioramaSprite).raycastTarget = false;
    menu.diorama = &diorama;

    engine::GameObject& page = B::Stretched(canvas, "mainPage");
    menu.mainPage = &page;
    // A fully transparent picture that only serves as the parent of emblem and title, so both
    // follow when the logo is animated.
    engine::Image& logo = B::Picture(page, "gameLogo", {{0.5f, 1.0f}, {0.0f, -420.0f}, {820.0f, 420.0f}},
                                     engine::Color::White().WithAlpha(0.0f));
    logo.raycastTarget = false;
    B::Picture(logo.GetGameObject(), "img_Emblem", {{0.5f, 1.0f}, {0.0f, -110.0f}, {220.0f, 220.0f}},
               engine::Color::White(), MenuArt::EmblemSprite)
        .raycastTarget = false;
    B::Label(logo.GetGameObject(), "txt_Title", {{0.5f, 0.0f}, {0.0f, 110.0f}, {820.0f, 170.0f}}, "Quillmere", 150.0f)
        .raycastTarget = false;
    InterfaceMotion::Pop(logo.GetGameObject(), 0.35f);
    menu.gameLogo = &logo;

    engine::Image& tap =
        B::Picture(page, "tapToPlayImage", {{0.5f, 0.0f}, {0.0f, 330.0f}, {560.0f, 110.0f}}, B::kPanel, "UI_Pill");
    tap.raycastTarget = false;
    B::Label(tap.GetGameObject(), "txt_TapToPlay", {{0.5f, 0.5f}, {0.0f, 0.0f}, {560.0f, 110.0f}}, "Tap to play", 54.0f)
        .raycastTarget = false;
    InterfaceMotion::Pop(tap.GetGameObject(), 0.3f);
    menu.tapToPlayImage = &tap;

    // The whole screen is the play button, under the smaller buttons.
    engine::GameObject& play = B::Stretched(page, "playButton");
    // Invisible, but unlike the logo and the prompt it keeps its raycastTarget, which is what lets
    // a tap land on it.
    B::Picture(play, engine::Color::White().WithAlpha(0.0f));
    // The logo and the prompt were added before this object, so index 0 moves it beneath them too.
    // They and their children have raycastTarget off, so a tap on the logo still reaches the play
    // button.
    play.SetSiblingIndex(0);
    auto& playButton = play.AddComponent<UI_Button>();
    playButton.OnClick.AddListener([owner] {
        if (owner) owner->OnLevelSelectionClick();
    });
    menu.playButton = &playButton;

    engine::GameObject& settings = MenuButtons::Glyph(
        page, "settingsButton", {{1.0f, 0.0f}, {-150.0f, 200.0f}, {150.0f, 150.0f}}, "UI_Settings", [owner] {
            if (owner) owner->OnSettingsClick();
        });
    InterfaceMotion::Pop(settings, 0.25f);
    // Glyph returns the object and not the button, so the component is fetched from it. The tween
    // from Pop is not kept here.
    menu.settingsButton = settings.GetComponent<UI_Button>();
    engine::GameObject& trophies = MenuButtons::Glyph(
        page, "trophiesButton", {{0.0f, 0.0f}, {150.0f, 200.0f}, {150.0f, 150.0f}}, "UI_Star", [owner] {
            if (owner) owner->OnAchievementsClick();
        });
    // Unlike settingsButton, this field takes the tween that Pop returns and not the UI_Button, so
    // the two can't be handled alike.
    menu.trophiesButton = &InterfaceMotion::Pop(trophies, 0.25f);
    menu.versionText = &B::Label(page, "versionText", {{0.5f, 0.0f}, {0.0f, 60.0f}, {400.0f, 50.0f}}, "", 30.0f,
                                 engine::Alignment::MiddleCenter, B::kPanelSolid.WithAlpha(0.8f));
}

// Stretched over the settings card and built as its last child, so it covers the card's other
// controls while it is shown and moves along with the card.
void Credits(engine::GameObject& card, UI_Settings& settings) {
    const engine::Ref<UI_Settings> owner = &settings;
    engine::GameObject& credits = B::Stretched(card, "pnl_Credits");
    B::Picture(credits, B::kPanelSolid, "UI_Panel");
    // The group carries one alpha for the panel with its text and button, where a tint on the
    // background picture would leave those as they are.
    credits.AddComponent<engine::CanvasGroup>();
    // Slide and fade both last 0.3 seconds, so the panel reaches its place at the moment it is
    // fully opaque.
    InterfaceMotion::Slide(credits, glm::vec3(0.0f, -300.0f, 0.0f), glm::vec3(0.0f), 0.3f);
    InterfaceMotion::Fade(credits, engine::Color::White().WithAlpha(0.0f), engine::Color::White(), 0.3f);
    B::Label(credits, "txt_CreditsTitle", {{0.5f, 1.0f}, {0.0f, -110.0f}, {700.0f, 100.0f}}, "Credits", 72.0f);
    B::Label(credits, "txt_Credits", {{0.5f, 0.5f}, {0.0f, 40.0f}, {720.0f, 600.0f}},
             "Design, code and art made by hand.\n\nPictures and music are painted and played by the game itself.\n\n"
             "Thank you for playing.",
             40.0f);
    MenuButtons::Wide(credits, "btn_CreditsBack", {{0.5f, 0.0f}, {0.0f, 120.0f}, {420.0f, 120.0f}}, "Back", B::kButton,
                      [owner] {
                          if (owner) owner->OnCreditsBackClick();
                      });
    // Starts hidden. The settings page reaches it through pnl_Credits, and the Back button above
    // reports to the same UI_Settings.
    credits.SetActive(false);
    settings.pnl_Credits = &credits;
}

// The achievements page must exist before this runs, because the Achievements button on the card
// keeps a reference to it. BuildMenu therefore builds that page first and sorts out the layers
// afterwards.
UI_Settings& SettingsPage(engine::GameObject& canvas, UI_MainMenu& menu, const MainMenuLayout::Addresses& addresses,
                          engine::GameObject& achievementsPage) {
    const engine::Ref<UI_MainMenu> owner = &menu;
    engine::GameObject& page = B::Stretched(canvas, "pnl_Settings");
    page.AddComponent<engine::CanvasGroup>();
    InterfaceMotion::Fade(page, engine::Color::White().WithAlpha(0.0f), engine::Color::White(), 0.3f);
    UI_Settings& settings = page.AddComponent<UI_Settings>();
    settings.websiteAddress = addresses.website;
    settings.socialAddress = addresses.social;
    const engine::Ref<UI_Settings> self = &settings;
    engine::GameObject& card = B::Element(page, "pnl_Card", {{0.5f, 0.5f}, {0.0f, 0.0f}, {880.0f, 1500.0f}});
    // The tween is on the page and the card comes along as its child. The card is 1500 tall and
    // centred, so with the page at -1900 its top edge starts 1900 - 750 = 1150 units below the
    // middle.
    InterfaceMotion::Slide(page, glm::vec3(0.0f, -1900.0f, 0.0f), glm::vec3(0.0f), 0.35f);
    B::Picture(card, B::kPanelSolid, "UI_Panel");
    B::Label(card, "txt_Title", {{0.5f, 1.0f}, {0.0f, -110.0f}, {700.0f, 110.0f}}, "Settings", 84.0f);

    // The two toggles differ only in this table. At x = -120 and 120 with a width of 170, they
    // leave 70 units between them.
    for (auto [name, x, type, glyph] : {std::tuple{"btn_Music", -120.0f, SoundTypes::BGM, "UI_Music"},
                                        std::tuple{"btn_Sound", 120.0f, SoundTypes::SFX, "UI_Sound"}}) {
        engine::GameObject& object = B::Element(card, name, {{0.5f, 1.0f}, {x, -300.0f}, {170.0f, 170.0f}});
        B::Picture(object, B::kInk.WithAlpha(0.08f), "UI_Circle");
        engine::Image& image =
            B::Picture(object, "img_Glyph", {{0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f}}, B::kInk, glyph);
        image.raycastTarget = false;
        auto& toggle = object.AddComponent<UI_AudioSettingButton>();
        toggle.type = type;
        toggle.defaultSprite = glyph;
        // The muted picture's name is derived: "UI_Music" gives "UI_MusicOff". A new glyph in the
        // table needs a sprite under both names.
        toggle.silencedSprite = std::string(glyph) + "Off";
        // The toggle gets the glyph and not the circle behind it, so the round background is left
        // out of its changes.
        toggle.SetImage(&image);
    }
    // The reference is to the page's object, and the UI_Achievements is looked up at the click.
    // Both are tested, so a missing page or component makes the button do nothing.
    const engine::Ref<engine::GameObject> trophies = &achievementsPage;
    MenuButtons::Wide(card, "btn_Achievements", {{0.5f, 1.0f}, {0.0f, -520.0f}, {620.0f, 130.0f}}, "Achievements",
                      B::kAccent, [trophies] {
                          if (trophies)
                              if (auto* list = trophies->GetComponent<UI_Achievements>()) list->Wake();
                      });
    MenuButtons::Wide(card, "btn_Credits", {{0.5f, 1.0f}, {0.0f, -680.0f}, {620.0f, 130.0f}}, "Credits", B::kButton,
                      [self] {
                          if (self) self->OnCreditsClick();
                      });
    // The two link buttons share one row: 300 wide at -160 and 160, they span -310 to 310 with a
    // gap of 20, which matches the 620 of the buttons above.
    MenuButtons::Wide(card, "btn_Website", {{0.5f, 1.0f}, {-160.0f, -840.0f}, {300.0f, 130.0f}}, "Website", B::kButton,
                      [self] {
                          if (self) self->OnWebsiteClick();
                      });
    engine::GameObject& social = MenuButtons::Wide(
        card, "btn_Social", {{0.5f, 1.0f}, {160.0f, -840.0f}, {300.0f, 130.0f}}, "Social", B::kButton, [self] {
            if (self) self->OnTwitterClick();
        });
    settings.twitterButton = &InterfaceMotion::Pop(social, 0.25f);
    // Empty at first and filled through settings. The link row ends 905 below the card's top and
    // this box starts at 945, so a message does not touch the buttons.
    settings.linkMessage =
        &B::Label(card, "txt_LinkMessage", {{0.5f, 1.0f}, {0.0f, -1005.0f}, {820.0f, 120.0f}}, "", 36.0f);

    // Erasing progress takes a press held for two seconds, never a tap.
    engine::GameObject& reset = B::Element(card, "btn_ResetProgress", {{0.5f, 0.0f}, {0.0f, 330.0f}, {620.0f, 130.0f}});
    B::Picture(reset, engine::Color::FromBytes(226, 150, 130), "UI_Button");
    // Same size and sprite as the button, so the fill follows its rounded shape exactly. It is a
    // thin black that darkens the colour beneath, and it is added before the caption so the words
    // stay on top.
    engine::Image& fill =
        B::Fill(reset, "img_HoldFill", {{0.5f, 0.5f}, {0.0f, 0.0f}, {620.0f, 130.0f}},
                engine::Color::Black().WithAlpha(0.18f), engine::Image::FillMethod::Horizontal, 0, "UI_Button");
    fill.raycastTarget = false;
    B::Label(reset, "txt_Caption", {{0.5f, 0.5f}, {0.0f, 6.0f}, {600.0f, 110.0f}}, "Hold to reset progress", 44.0f)
        .raycastTarget = false;
    auto& hold = reset.AddComponent<UI_HoldableButton>();
    hold.holdDuration = 2.0f;
    hold.holdFeedbackImages.emplace_back(&fill);
    // This goes to the menu, as Back does, while the credits and link buttons go to the settings
    // page: owner is the UI_MainMenu here and self the UI_Settings.
    hold.onHoldComplete.AddListener([owner] {
        if (owner) owner->OnResetProgressClick();
    });

    MenuButtons::Wide(card, "btn_Back", {{0.5f, 0.0f}, {0.0f, 140.0f}, {420.0f, 120.0f}}, "Back", B::kPanel, [owner] {
        if (owner) owner->OnBackToMenuClick();
    });
    Credits(card, settings);
    return settings;
}

// Builds the frame only: rowsParent and the page text stay empty here. The shade behind the card
// keeps its raycastTarget, so a tap beside the card does not reach the page below.
UI_Achievements& AchievementsPage(engine::GameObject& canvas) {
    engine::GameObject& page = B::Stretched(canvas, "pnl_Achievements");
    B::Picture(page, B::kShade);
    UI_Achievements& list = page.AddComponent<UI_Achievements>();
    const engine::Ref<UI_Achievements> self = &list;
    engine::GameObject& card = B::Element(page, "pnl_Card", {{0.5f, 0.5f}, {0.0f, 0.0f}, {960.0f, 1760.0f}});
    B::Picture(card, B::kPanelSolid, "UI_Panel");
    B::Label(card, "txt_Title", {{0.5f, 1.0f}, {0.0f, -90.0f}, {700.0f, 100.0f}}, "Achievements", 72.0f);
    // The position is the panel's middle, so half its height is taken off to put its top edge 170
    // below the card's top: -170 - 690 = -860. It ends at 1550 of the card's 1760, which leaves
    // 210 for the arrows, whose tops are 170 above the card's bottom.
    list.rowsParent = &B::Element(card, "pnl_Rows", {{0.5f, 1.0f}, {0.0f, -170.0f - 690.0f}, {900.0f, 1380.0f}});
    list.pageText = &B::Label(card, "txt_Page", {{0.5f, 0.0f}, {0.0f, 110.0f}, {300.0f, 80.0f}}, "", 40.0f);
    MenuButtons::Glyph(card, "btn_PrevPage", {{0.5f, 0.0f}, {-260.0f, 110.0f}, {120.0f, 120.0f}}, "UI_ArrowLeft",
                       [self] {
                           // Both arrows just ask for the neighbouring number, with no range check
                           // here. Keeping the page within its bounds is left to ShowPage.
                           if (self) self->ShowPage(self->Page() - 1);
                       });
    MenuButtons::Glyph(card, "btn_NextPage", {{0.5f, 0.0f}, {260.0f, 110.0f}, {120.0f, 120.0f}}, "UI_ArrowRight",
                       [self] {
                           if (self) self->ShowPage(self->Page() + 1);
                       });
    MenuButtons::Glyph(card, "btn_Close", {{1.0f, 1.0f}, {-80.0f, -80.0f}, {110.0f, 110.0f}}, "UI_Close", [self] {
        if (self) self->Sleep(nullptr);
    });
    page.SetActive(false);
    return list;
}

// The UI_MainMenu has to be on the canvas before any page is built, since the pages write into its
// fields and their callbacks hold a reference to it.
void BuildMenu(engine::GameObject& canvas, engine::Runtime& runtime, const WorldDatabase& worlds,
               const MainMenuLayout::Addresses& addresses) {
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    UI_MainMenu& menu = canvas.AddComponent<UI_MainMenu>();
    Title(canvas, menu);
    // The level selection's builder is not given the menu, so it hands out its back button and the
    // click is bound here. If it leaves the pointer null, or the object has no UI_Button, the
    // binding is skipped.
    engine::GameObject* back = nullptr;
    UI_LevelSelection& selection = LevelSelectionLayout::Build(canvas, worlds, back);
    const engine::Ref<UI_MainMenu> owner = &menu;
    if (back)
        if (auto* button = back->GetComponent<UI_Button>())
            button->OnClick.AddListener([owner] {
                if (owner) owner->OnBackToMenuClick();
            });
    menu.levelSelectionPage = &selection;
    UI_Achievements& achievements = AchievementsPage(canvas);
    // Under the achievements, which open over it.
    menu.settingsPage = &SettingsPage(canvas, menu, addresses, achievements.GetGameObject());
    // The last index is the child count less one. With five children, for example, achievements
    // moves from index 3 to 4 and settings drops to 3. This must come after SettingsPage, and
    // before the black panel is added, or achievements would lie over the fade.
    achievements.GetGameObject().SetSiblingIndex(static_cast<int>(canvas.Children().size()) - 1);
    achievements.ServeAchievementsScreen(runtime.Get<LocalGamesService>());
    menu.achievementsPage = &achievements;

    engine::GameObject& black = B::Stretched(canvas, "pnl_Black");
    B::Picture(black, engine::Color::Black());
    // Both ends are black and differ only in alpha, so no other tint shows on the way. The panel
    // is added after the pages and covers them, while the save notice and the focus come later and
    // stay above the black.
    menu.blackPanelTweener =
        &InterfaceMotion::Fade(black, engine::Color::Black().WithAlpha(0.0f), engine::Color::Black(), 0.6f);
    UI_SaveNotice::Build(canvas);
    UI_Focus::Build(canvas);
}

} // namespace

// The art is registered first because the pages refer to their pictures by sprite name. The input
// reader gets an object of its own, apart from the canvas.
UI_MainMenu& MainMenuLayout::Build(engine::Runtime& runtime, const WorldDatabase& worlds, const Addresses& addresses) {
    MenuArt::Register(runtime);
    runtime.CreateObject("InputManager").AddComponent<InputManager>();
    // Instanced, so every page's authored values are in place before it wakes.
    const engine::Template menu{"MenuCanvas", [&runtime, &worlds, addresses](engine::GameObject& canvas) {
                                    BuildMenu(canvas, runtime, worlds, addresses);
                                }};
    // The result is dereferenced without a test, which relies on BuildMenu having put a
    // UI_MainMenu on the canvas object itself and not on a child.
    return *runtime.Instantiate(menu).GetComponent<UI_MainMenu>();
}

} // namespace quillmere
