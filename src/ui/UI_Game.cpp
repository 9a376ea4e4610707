/*
 * Drives the level screen from three sources: global events, button clicks and polled keys. Awake
 * subscribes to the events, Start puts the pages and buttons in their opening state and uncovers
 * the screen, and Update then turns key presses into calls to the same handlers the buttons use.
 * The flags menuOpened and levelEnded decide which keys count, so a handler that opens, closes or
 * ends something must keep them current. Steps that leave the level go through CoverThen, which
 * hands them to the black panel's tween as its callback.
 */
#include "ui/UI_Game.h"

#include "core/EventsManager.h"
#include "core/LevelData.h"
#include "core/SceneType.h"
#include "engine/CanvasGroup.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "level/GameManager.h"
#include "level/ScenesManager.h"
#include "rules/GameModes.h"
#include "tiles/CameraManager.h"
#include "tiles/TilePlacement.h"
#include "tween/ScaleTweener.h"
#include "ui/ObjectSwitch.h"
#include "ui/UI_Button.h"

namespace quillmere {

namespace {

const LevelData* CurrentLevel() {
    GameManager* game = GameManager::Instance();
    return game ? game->CurrentLevel() : nullptr;
}

} // namespace

void UI_Game::Awake() {
    EventsManager::LevelCompleted.Add(this, &UI_Game::OnLevelCompleted);
    EventsManager::BeginPlacement.Add(this, &UI_Game::OnBeginPlacement);
    EventsManager::EndPlacement.Add(this, &UI_Game::OnEndPlacement);
}

// Mirrors Awake pair for pair, so the static events keep no listener that points at a destroyed
// screen.
void UI_Game::OnDestroy() {
    EventsManager::LevelCompleted.Remove(this, &UI_Game::OnLevelCompleted);
    EventsManager::BeginPlacement.Remove(this, &UI_Game::OnBeginPlacement);
    EventsManager::EndPlacement.Remove(this, &UI_Game::OnEndPlacement);
}

// Looked up on first use and then kept; a search that finds nothing is repeated on the next call,
// so callers must test for null.
UI_TilesHandler* UI_Game::TilesHandler() {
    if (!m_TilesHandler) m_TilesHandler = GetGameObject().GetComponentInChildren<UI_TilesHandler>(true);
    return m_TilesHandler.Get();
}

ScaleTweener* UI_Game::MenuTweener() const {
    return gameSettingsPage ? gameSettingsPage->GetComponentInChildren<ScaleTweener>(true) : nullptr;
}

void UI_Game::Start() {
    const LevelData* level = CurrentLevel();
    // With no current level, rotation counts as allowed.
    rotationDisabled = level && level->IsRotationDisabled();
    ObjectSwitch::SetActive(endGamePage, false);
    ObjectSwitch::SetActive(endGamePageTutorial, false);
    ObjectSwitch::SetActive(gameSettingsPage, false);
    ObjectSwitch::SetActive(rotateTileButton, true);
    if (rotationDisabled) GreyRotateButton();
    if (ScaleTweener* menu = MenuTweener()) menu->ResetTween(true);
    if (!blackPanelTweener) return;
    // The callback holds its own Ref to the panel's object and tests it, since the object may be
    // gone when the tween ends. It leaves the panel inactive, which is why CoverThen activates it
    // again.
    const engine::Ref<engine::GameObject> black = &blackPanelTweener->GetGameObject();
    blackPanelTweener->Play(
        [black] {
            if (black) black->SetActive(false);
        },
        false, TweenLoopTypes::None);
}

// A level without rotation keeps the button in its place, greyed and deaf to
// taps, so the tray reads the same in every level and says what is off.
void UI_Game::GreyRotateButton() {
    if (!rotateTileButton) return;
    if (auto* button = rotateTileButton->GetComponent<UI_Button>()) button->SetInteractability(false);
    if (auto* look = rotateTileButton->GetComponent<engine::CanvasGroup>()) look->SetAlpha(kDisabledAlpha);
}

void UI_Game::OnLevelCompleted() {
    const LevelData* level = CurrentLevel();
    GameManager* game = GameManager::Instance();
    // All conditions must hold: a tutorial level with two hidden quests, or another mode with
    // three, ends on the usual page.
    const bool allHidden = level && level->Mode() == GameModes::Tutorial && game && game->CurrentHiddenQuest() == 3;
    ObjectSwitch::SetActive(allHidden ? endGamePageTutorial : endGamePage, true);
    ObjectSwitch::SetActive(gamePage, false);
    ObjectSwitch::SetActive(rotateTileButton, false);
    levelEnded = true;
}

void UI_Game::OnBeginPlacement() {
    if (UI_TilesHandler* tray = TilesHandler()) tray->SetTilesVisibility(false);
}

void UI_Game::OnEndPlacement(bool /*placed*/) {
    if (UI_TilesHandler* tray = TilesHandler()) tray->SetTilesVisibility(true);
}

// Keys and shoulder buttons arrive here without passing the greyed button, so the rotationDisabled
// test is what stops them.
void UI_Game::OnRotateButtonClick(std::int32_t delta) {
    if (!rotationDisabled && EventsManager::RotateTileInput) EventsManager::RotateTileInput.Raise(delta);
}

void UI_Game::OnUndoClick() {
    if (EventsManager::Undo) EventsManager::Undo.Raise();
}

void UI_Game::OnGameMenuButtonClick() {
    ObjectSwitch::SetActive(gameSettingsPage, true);
    if (ScaleTweener* menu = MenuTweener()) menu->Play();
    menuOpened = true;
}

void UI_Game::OnCloseMenuSettings() {
    ScaleTweener* menu = MenuTweener();
    // Cleared before the closing tween has run, so the game's keys work again while the page is
    // still animating; the page itself goes inactive in the tween's callback.
    menuOpened = false;
    if (!menu) {
        ObjectSwitch::SetActive(gameSettingsPage, false);
        return;
    }
    const engine::Ref<engine::GameObject> page = gameSettingsPage;
    menu->Play(
        [page] {
            if (page) page->SetActive(false);
        },
        true, TweenLoopTypes::None);
}

// The panel's segment runs from covering to clear, so it is played backwards here, the opposite of
// Start. Without a panel the step runs at once, so leaving the level never depends on the fade.
void UI_Game::CoverThen(std::function<void()> step) {
    if (!blackPanelTweener) {
        step();
        return;
    }
    blackPanelTweener->GetGameObject().SetActive(true);
    blackPanelTweener->Play(std::move(step), true, TweenLoopTypes::None);
}

void UI_Game::OnNextLevelClick() {
    CoverThen([] {
        if (GameManager* game = GameManager::Instance()) game->SelectLevel(game->GetNextLevel());
    });
}

void UI_Game::OnRestartLevelClick() {
    CoverThen([] {
        GameManager* game = GameManager::Instance();
        ScenesManager* scenes = ScenesManager::Instance();
        if (game && scenes) scenes->ChangeScene(game->CurrentLevelIndex());
    });
}

void UI_Game::OnMenuClicked() {
    CoverThen([] {
        if (ScenesManager* scenes = ScenesManager::Instance()) scenes->ChangeScene(SceneType::MENU);
    });
}

void UI_Game::Update() {
    ReadKeys();
}

// Desktop players: right click, R or a controller's right shoulder turns the
// tile (the left shoulder the other way), Z (with or without Ctrl) undoes when
// undo is offered, Escape or Start opens and closes the menu, B closes it. A
// tile being carried takes Escape and B for itself (the focus puts it back).
// The controller's right stick turns the view.
void UI_Game::ReadKeys() {
    using engine::KeyCode;
    const engine::Input& input = engine::Input::Current();
    const TilePlacement* placement = TilePlacement::Instance();
    const bool placing = placement && placement->PlacementState() == PlacementStates::Placing;
    // The carried tile blocks Escape only; Start still toggles the menu while a tile is being
    // placed.
    const bool toggle = (input.GetKeyDown(KeyCode::Escape) && !placing) || input.GetKeyDown(KeyCode::PadStart);
    if (!levelEnded && (toggle || (menuOpened && input.GetKeyDown(KeyCode::PadB)))) {
        if (menuOpened)
            OnCloseMenuSettings();
        else
            OnGameMenuButtonClick();
    }
    // Tested after the toggle, so a press that opens the menu also stops the remaining keys this
    // frame, while one that closes it lets them through.
    if (menuOpened || levelEnded) return;
    if (input.GetKeyDown(KeyCode::R) || input.GetKeyDown(KeyCode::PadRightShoulder) || input.GetMouseButtonDown(1))
        OnRotateButtonClick(-1);
    if (input.GetKeyDown(KeyCode::PadLeftShoulder)) OnRotateButtonClick(1);
    UI_TilesHandler* tray = TilesHandler();
    if (input.GetKeyDown(KeyCode::Z) && tray && tray->UndoAvailable()) OnUndoClick();
    // Scaled by frame time so the turn is the same at any frame rate: a stick held halfway for
    // 1/60 s gives 0.5 * 1.2 / 60 = 0.01 viewport units.
    const float turn = input.RightStick().x;
    if (CameraManager* camera = CameraManager::Instance(); camera && turn != 0.0f)
        camera->OnStickInput(turn * kStickTurnRate * engine::Time::DeltaTime());
}

} // namespace quillmere
