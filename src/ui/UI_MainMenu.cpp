/*
 * Moves the menu between its title, level selection and settings by waking one page, putting
 * another to sleep and playing scale tweens on the title's parts, where a reversed play takes a
 * part away and a forward play brings it back. activePage ties the steps together: the opening
 * methods set it, Update reads it to decide what a key does, and the closing callback clears it.
 * Work that waits for a tween or a delay runs in a callback that holds a Ref to the menu and tests
 * it first, since the menu may be gone by then.
 */
#include "ui/UI_MainMenu.h"

#include "core/EventsManager.h"
#include "core/PlayServiceManager.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "ui/ObjectSwitch.h"
#include "ui/UI_LevelSelection.h"

namespace quillmere {

namespace {

// A missing image and an image without a tweener both give null, which PlayScale accepts.
ScaleTweener* ScaleOf(const engine::Ref<engine::Image>& image) {
    return image ? image->GetGameObject().GetComponent<ScaleTweener>() : nullptr;
}

ScaleTweener* ScaleOf(const engine::Ref<UI_Button>& button) {
    return button ? button->GetGameObject().GetComponent<ScaleTweener>() : nullptr;
}

// Without a tweener the callback runs at once, so a page change that waits for the tween still
// happens.
void PlayScale(ScaleTweener* tween, bool reversed, ScaleTweener::Callback done = nullptr) {
    if (tween)
        tween->Play(std::move(done), reversed);
    else if (done)
        done();
}

} // namespace

void UI_MainMenu::Start() {
    // Counted before the test below: the first Start sees 1 and takes the title path, the second
    // sees 2 and goes straight to the level selection.
    ++mainMenuAccess;
    // The panel is put at its target first because both paths below play it in reverse from there.
    if (blackPanelTweener) {
        blackPanelTweener->GetGameObject().SetActive(true);
        blackPanelTweener->InterpolateToTarget();
    }
    // Everything starts hidden; InitMenu or BackToMainMenu shows what its own path needs.
    ObjectSwitch::SetActive(gameLogo, false);
    ObjectSwitch::SetActive(tapToPlayImage, false);
    ObjectSwitch::SetActive(playButton, false);
    ObjectSwitch::SetActive(settingsButton, false);
    ObjectSwitch::SetActive(trophiesButton, false);
    ObjectSwitch::SetActive(levelSelectionPage, false);
    ObjectSwitch::SetActive(settingsPage, false);
    if (versionText) versionText->text = engine::Runtime::Current().Get<engine::Device>().Version();
    if (mainMenuAccess < 2) {
        const engine::Ref<UI_MainMenu> self = this;
        Invoke(
            [self] {
                if (self) self->InitMenu();
            },
            kTitleDelay);
    } else {
        BackToMainMenu();
    }
}

void UI_MainMenu::Update() {
    const engine::Input& input = engine::Input::Current();
    // Null when the page is unset or of another type. The keys that turn the worlds are then
    // ignored, while going back still works.
    auto* selection = dynamic_cast<UI_LevelSelection*>(levelSelectionPage.Get());
    // Escape, or a controller's B, goes back.
    if (input.GetKeyDown(engine::KeyCode::Escape) || input.GetKeyDown(engine::KeyCode::PadB)) {
        // The innermost thing open closes first.
        if (achievementsPage && achievementsPage->GetGameObject().ActiveSelf())
            achievementsPage->Sleep(nullptr);
        else if (selection && activePage.Get() == selection && selection->WorldInfoShown())
            selection->OnWorldInfoClick();
        else
            OnBackToMenuClick();
        // Going back uses up the frame, so a world key pressed in the same frame does nothing.
        return;
    }
    // A page that has been put to sleep no longer has its input enabled, so the worlds cannot turn
    // while it closes.
    if (!selection || activePage.Get() != selection || !selection->InputEnabled()) return;
    // Only as the arrows themselves would: not while they are hidden.
    auto shown = [](const engine::Ref<engine::GameObject>& arrow) { return arrow && arrow->ActiveInHierarchy(); };
    // The arrows move the focus over the map, as on every screen; the world
    // turns with Page Up and Page Down, or a controller's shoulders.
    using engine::KeyCode;
    const bool previous = input.GetKeyDown(KeyCode::PageUp) || input.GetKeyDown(KeyCode::PadLeftShoulder);
    const bool next = input.GetKeyDown(KeyCode::PageDown) || input.GetKeyDown(KeyCode::PadRightShoulder);
    if (previous && shown(selection->prevWorldButton)) selection->OnPrevClick();
    if (next && shown(selection->nextWorldButton)) selection->OnNextArrow();
}

void UI_MainMenu::InitMenu() {
    const engine::Ref<UI_MainMenu> self = this;
    // Runs when the fade has ended, or at once without a panel, so the buttons appear and the
    // panel is switched off in either case.
    auto shown = [self] {
        if (!self) return;
        self->ShowTitleParts();
        ObjectSwitch::SetActive(self->trophiesButton, true);
        ObjectSwitch::SetActive(self->playButton, true);
        ObjectSwitch::SetActive(self->blackPanelTweener, false);
    };
    if (blackPanelTweener)
        blackPanelTweener->Play(shown, true);
    else
        shown();
}

void UI_MainMenu::ShowTitleParts() {
    ObjectSwitch::SetActive(gameLogo, true);
    ObjectSwitch::SetActive(tapToPlayImage, true);
    ObjectSwitch::SetActive(settingsButton, true);
}

void UI_MainMenu::BackToMainMenu() {
    SleepActivePage();
    // Recorded as the active page so that a later OnBackToMenuClick finds it and can close it to
    // the title.
    activePage = levelSelectionPage;
    if (activePage) activePage->Wake();
    ObjectSwitch::SetActive(diorama, false);
    const engine::Ref<UI_MainMenu> self = this;
    auto shown = [self] {
        if (!self) return;
        self->ShowTitleParts();
        // They stand hidden behind the open page, ready to come back; the
        // achievements button too, or the title would lose it after a level.
        ObjectSwitch::SetActive(self->trophiesButton, true);
        PlayScale(ScaleOf(self->tapToPlayImage), true);
        PlayScale(ScaleOf(self->settingsButton), true);
        PlayScale(ScaleOf(self->gameLogo), true);
        PlayScale(self->trophiesButton.Get(), true);
        // The play button has no scale tween here; it is switched off, and OnBackToMenuClick
        // switches it on again.
        ObjectSwitch::SetActive(self->playButton, false);
        ObjectSwitch::SetActive(self->blackPanelTweener, false);
    };
    if (blackPanelTweener)
        blackPanelTweener->Play(shown, true);
    else
        shown();
}

void UI_MainMenu::SleepActivePage() {
    if (activePage) activePage->Sleep(nullptr);
}

void UI_MainMenu::OnLevelSelectionClick() {
    SleepActivePage();
    activePage = levelSelectionPage;
    ObjectSwitch::SetActive(playButton, false);
    ObjectSwitch::SetActive(tapToPlayImage, false);
    PlayScale(ScaleOf(settingsButton), true);
    const engine::Ref<UI_MainMenu> self = this;
    // The page wakes only when the logo's tween has ended, so the two do not overlap.
    PlayScale(ScaleOf(gameLogo), true, [self] {
        if (!self) return;
        if (self->levelSelectionPage) self->levelSelectionPage->Wake();
        ObjectSwitch::SetActive(self->diorama, false);
    });
}

void UI_MainMenu::OnSettingsClick() {
    SleepActivePage();
    activePage = settingsPage;
    // Unlike on the way to the level selection, the button stays active and only stops reacting;
    // OnBackToMenuClick makes it interactable again.
    if (playButton) playButton->SetInteractability(false);
    ObjectSwitch::SetActive(tapToPlayImage, false);
    PlayScale(trophiesButton.Get(), true);
    PlayScale(ScaleOf(settingsButton), true);
    const engine::Ref<UI_MainMenu> self = this;
    PlayScale(ScaleOf(gameLogo), true, [self] {
        if (self && self->settingsPage) self->settingsPage->Wake();
    });
}

void UI_MainMenu::OnBackToMenuClick() {
    // On the title screen no page is active, so going back does nothing there.
    if (!activePage) return;
    const engine::Ref<UI_MainMenu> self = this;
    // Kept apart from activePage so that the callback switches off the page that was closing, even
    // if another has become active meanwhile.
    const engine::Ref<UI_Page> closing = activePage;
    // The title returns only when the page runs this callback. The base UI_Page::Sleep does not
    // run it, so a page closed here has to override Sleep.
    activePage->Sleep([self, closing] {
        if (!self) return;
        ObjectSwitch::SetActive(self->tapToPlayImage, true);
        PlayScale(ScaleOf(self->tapToPlayImage), false);
        PlayScale(ScaleOf(self->gameLogo), false);
        PlayScale(ScaleOf(self->settingsButton), false);
        if (self->infoButtons)
            for (const auto& child : self->infoButtons->Children())
                if (auto* rect = child->GetComponent<engine::RectTransform>()) rect->SetLocalScale(glm::vec3(0.0f));
        ObjectSwitch::SetActive(self->playButton, true);
        if (self->playButton) self->playButton->SetInteractability(true);
        ObjectSwitch::SetActive(closing, false);
        // The title stands over its scenery again, also after the level selection.
        ObjectSwitch::SetActive(self->diorama, true);
        PlayScale(self->trophiesButton.Get(), false);
        // Cleared at the end of the closing, so until then activePage still names the page being
        // closed.
        self->activePage = nullptr;
    });
}

void UI_MainMenu::OnResetProgressClick() {
    if (EventsManager::ProgressReset) EventsManager::ProgressReset.Raise();
    // Vibrates whether or not the event was raised.
    engine::Runtime::Current().Get<engine::Device>().Vibrate();
}

void UI_MainMenu::OnAchievementsClick() {
    PlayServiceManager* play = PlayServiceManager::Instance();
    // Without a service or a signed-in player the tap has no effect.
    if (play && play->IsPlayerSignedIn()) play->ShowAllAchivemenets();
}

} // namespace quillmere
