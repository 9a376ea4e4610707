/*
 * Listens to the placement, undo, quest and weather events to drive the tile tray and its undo
 * button. A refresh normally slides the tray out and in, then replaces its buttons with ones for
 * the offered tiles. The undo button's looks go through one colour tweener: a change of
 * availability plays a fade, then loads the segment that OnBeginPlacement plays forward and
 * OnEndPlacement backward. Whatever makes undo unavailable also sets isUndoClicked, which lets the
 * next refresh skip the slide.
 */
#include "ui/UI_TilesHandler.h"

#include "core/EventsManager.h"
#include "core/LevelData.h"
#include "core/TileData.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "level/GameManager.h"
#include "rules/LevelRules.h"
#include "tiles/Tile.h"
#include "ui/Btn_Tile.h"

namespace quillmere {

// Each Add needs its matching Remove in OnDestroy, or an event would call a tray that no longer
// exists.
void UI_TilesHandler::Awake() {
    EventsManager::BeginPlacement.Add(this, &UI_TilesHandler::OnBeginPlacement);
    EventsManager::EndPlacement.Add(this, &UI_TilesHandler::OnEndPlacement);
    EventsManager::TilePlaced.Add(this, &UI_TilesHandler::OnTilePlaced);
    EventsManager::TileRefreshed.Add(this, &UI_TilesHandler::OnTileRefreshed);
    EventsManager::Undo.Add(this, &UI_TilesHandler::OnUndo);
    EventsManager::QuestProgressUpdate.Add(this, &UI_TilesHandler::OnQuestProgressUpdate);
    EventsManager::WeatherUpdate.Add(this, &UI_TilesHandler::OnWeatherUpdate);
    Initialise();
}

void UI_TilesHandler::OnDestroy() {
    EventsManager::BeginPlacement.Remove(this, &UI_TilesHandler::OnBeginPlacement);
    EventsManager::EndPlacement.Remove(this, &UI_TilesHandler::OnEndPlacement);
    EventsManager::TilePlaced.Remove(this, &UI_TilesHandler::OnTilePlaced);
    EventsManager::TileRefreshed.Remove(this, &UI_TilesHandler::OnTileRefreshed);
    EventsManager::Undo.Remove(this, &UI_TilesHandler::OnUndo);
    EventsManager::QuestProgressUpdate.Remove(this, &UI_TilesHandler::OnQuestProgressUpdate);
    EventsManager::WeatherUpdate.Remove(this, &UI_TilesHandler::OnWeatherUpdate);
}

void UI_TilesHandler::Initialise() {
    isFirstRefresh = true;
    pnl_Tiles = GetGameObject().GetComponent<PositionTweener>();
    if (btn_UndoColorTween) btn_Undo = btn_UndoColorTween->GetGameObject().GetComponent<UI_Button>();
    GameManager* game = GameManager::Instance();
    const LevelData* level = game ? game->CurrentLevel() : nullptr;
    // Without a game or a level the tray takes the default mode, and neither tutorial restriction
    // applies.
    mode = level ? level->Mode() : GameModes::DefaultCSV;
    if (mode == GameModes::Tutorial && level) {
        if (level->IsUndoDisabled()) {
            isUndoDisabled = true;
            if (engine::GameObject* undo = UndoObject()) undo->SetActive(false);
        }
        if (level->IsRotationDisabled())
            if (auto* panel = GetGameObject().GetComponent<engine::Image>()) panel->SetSprite(pnl_Tutorial);
    }
    if (btn_Undo) btn_Undo->SetEnabled(false);
    // Puts the tray at the hidden end of its segment, so the first refresh can slide it in.
    if (pnl_Tiles) pnl_Tiles->InterpolateToTarget();
    MakeUndoUnavailable();
    // The first refresh is the tray's entrance, so it must slide.
    isUndoClicked = false;
}

engine::GridLayoutGroup* UI_TilesHandler::Grid() {
    // The search includes inactive children because SetTilesVisibility switches the grid's object
    // off.
    if (!m_Grid) m_Grid = GetGameObject().GetComponentInChildren<engine::GridLayoutGroup>(true);
    return m_Grid.Get();
}

engine::GameObject* UI_TilesHandler::UndoObject() const {
    return btn_UndoColorTween ? &btn_UndoColorTween->GetGameObject() : nullptr;
}

bool UI_TilesHandler::UndoAvailable() const {
    return btn_Undo && btn_Undo->IsActiveAndEnabled();
}

void UI_TilesHandler::SetTilesVisibility(bool visible) {
    if (engine::GridLayoutGroup* grid = Grid()) grid->GetGameObject().SetActive(visible);
    if (visible) {
        if (pnl_Tiles) pnl_Tiles->PlayReversed();
        if (btn_Menu) {
            btn_Menu->GetGameObject().SetActive(true);
            btn_Menu->PlayReversed();
        }
        return;
    }
    if (pnl_Tiles) pnl_Tiles->Play();
    // The first hide belongs to the tray's entrance, so it leaves the menu button alone; later
    // hides fade that button out and then switch it off.
    if (isFirstRefresh) {
        isFirstRefresh = false;
        return;
    }
    if (!btn_Menu) return;
    const engine::Ref<engine::GameObject> menu = &btn_Menu->GetGameObject();
    btn_Menu->Play(
        [menu] {
            if (menu) menu->SetActive(false);
        },
        false, TweenLoopTypes::None);
}

// Hiding and showing in one call replays the slide. After an undo, a completed quest or a weather
// change the flag skips it once, and the buttons are swapped in place.
void UI_TilesHandler::OnTileRefreshed(const std::vector<Tile*>& tiles) {
    if (isUndoClicked) {
        isUndoClicked = false;
    } else {
        SetTilesVisibility(false);
        SetTilesVisibility(true);
    }
    RebuildTiles(tiles);
}

void UI_TilesHandler::RebuildTiles(const std::vector<Tile*>& tiles) {
    engine::GridLayoutGroup* grid = Grid();
    if (!grid) return;
    engine::Runtime& runtime = engine::Runtime::Current();
    // Outside a frame a destroy happens at once, so the buttons are listed first.
    std::vector<engine::Ref<engine::GameObject>> old;
    for (Btn_Tile* button : grid->GetGameObject().GetComponentsInChildren<Btn_Tile>(true))
        old.emplace_back(&button->GetGameObject());
    for (const auto& object : old)
        if (object) runtime.Destroy(*object);
    // A null tile, or one whose prefab does not resolve, gets no button, so the tray can hold
    // fewer buttons than the list has entries.
    for (Tile* tile : tiles) {
        if (!tile) continue;
        const engine::Template* shape = tile->TileData().UIPrefab().Resolve(runtime.Templates());
        if (!shape) continue;
        engine::GameObject& made = runtime.Instantiate(*shape, &grid->GetTransform());
        if (auto* button = made.GetComponentInChildren<Btn_Tile>(true)) button->Init(*tile);
    }
}

void UI_TilesHandler::FadeUndo(engine::Color from, engine::Color to, engine::Color thenFrom, engine::Color thenTo) {
    if (!btn_UndoColorTween) return;
    const engine::Ref<ColorTweener> fade = btn_UndoColorTween;
    fade->SetColors(from, to);
    fade->Play(
        [fade, thenFrom, thenTo] {
            // The next segment is loaded only when this fade has ended, since setting it earlier
            // would change the colours of the running fade.
            if (fade) fade->SetColors(thenFrom, thenTo);
        },
        false, TweenLoopTypes::None);
}

// The fade takes alpha from 1 to 0.4 and leaves the tweener set from 0.4 to 0. Picking up a tile
// then fades the button from 0.4 to 0, and a cancelled placement brings it back to 0.4, still
// disabled.
void UI_TilesHandler::MakeUndoUnavailable() {
    isUndoClicked = true;
    if (btn_Undo) btn_Undo->SetEnabled(false);
    FadeUndo(white, buttonDisabled, buttonDisabled, transparent);
}

void UI_TilesHandler::OnUndo() {
    MakeUndoUnavailable();
}

void UI_TilesHandler::OnQuestProgressUpdate(const Quest& /*quest*/, float progress) {
    // Only a finished quest matters here: 0.5 changes nothing, 1.0 withdraws undo.
    if (progress < 1.0f) return;
    isQuestCompleted = true;
    MakeUndoUnavailable();
}

void UI_TilesHandler::OnWeatherUpdate(const Weather& /*weather*/, std::int32_t /*countdown*/, bool changed) {
    // A plain countdown step leaves undo as it is.
    if (!changed) return;
    isWeatherChanged = true;
    MakeUndoUnavailable();
}

void UI_TilesHandler::OnBeginPlacement() {
    if (!btn_UndoColorTween) return;
    const engine::Ref<engine::GameObject> undo = UndoObject();
    btn_UndoColorTween->Play(
        [undo] {
            if (undo) undo->SetActive(false);
        },
        false, TweenLoopTypes::None);
}

void UI_TilesHandler::OnEndPlacement(bool placed) {
    // After a successful placement OnTilePlaced chooses the fade, so only a cancelled one is
    // played back here. The tweener check also guarantees that UndoObject is not null below.
    if (placed || isUndoDisabled || !btn_UndoColorTween) return;
    UndoObject()->SetActive(true);
    btn_UndoColorTween->Play(nullptr, true, TweenLoopTypes::None);
}

void UI_TilesHandler::OnTilePlaced(const std::vector<GridSlot*>& /*cells*/) {
    if (isUndoDisabled) return;
    if (engine::GameObject* undo = UndoObject()) undo->SetActive(true);
    const bool offered = LevelRules::UndoOffered(isUndoDisabled, isQuestCompleted, isWeatherChanged);
    // The flags are read first and then cleared, so a completed quest or a weather change holds
    // undo back for one placement only. When undo is not offered, the button stays disabled.
    isQuestCompleted = isWeatherChanged = false;
    if (!offered) return;
    if (btn_Undo) btn_Undo->SetEnabled(true);
    FadeUndo(buttonDisabled, white, white, transparent);
}

} // namespace quillmere
