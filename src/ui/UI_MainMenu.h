#pragma once

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "tween/ColorTweener.h"
#include "tween/ScaleTweener.h"
#include "ui/UI_Button.h"
#include "ui/UI_Page.h"

namespace quillmere {

// Switches the menu scene between its title screen, the level selection and
// the settings. The first menu of a run opens on the title screen after a
// fade from black; every return from a level opens the level selection at once.
class UI_MainMenu : public engine::Component {
public:
    static constexpr float kTitleDelay = 0.1f;

    engine::Ref<engine::GameObject> mainPage;
    engine::Ref<engine::Image> gameLogo;
    engine::Ref<engine::Image> tapToPlayImage;
    engine::Ref<UI_Button> playButton;
    engine::Ref<UI_Button> settingsButton;
    engine::Ref<ScaleTweener> trophiesButton;
    engine::Ref<engine::Text> versionText;
    engine::Ref<engine::GameObject> infoButtons;
    engine::Ref<UI_Page> levelSelectionPage;
    engine::Ref<UI_Page> settingsPage;
    engine::Ref<UI_Page> activePage;
    engine::Ref<ColorTweener> blackPanelTweener;
    engine::Ref<engine::GameObject> diorama;
    // Opens over the settings; Escape closes it first.
    engine::Ref<UI_Page> achievementsPage;

    // Menus started since the application started; not saved.
    static inline std::int32_t mainMenuAccess = 0;

    void Start() override;
    // The desktop's keys: Escape goes back to the title, the arrows browse the worlds.
    void Update() override;

    void InitMenu();
    void BackToMainMenu();

    // Bound to the title screen's and the settings' controls.
    void OnLevelSelectionClick();
    void OnSettingsClick();
    void OnBackToMenuClick();
    void OnResetProgressClick();
    void OnAchievementsClick();

private:
    void SleepActivePage();
    void ShowTitleParts();
};

} // namespace quillmere
