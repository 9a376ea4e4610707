#pragma once

#include <string>
#include <vector>

#include "core/Weather.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Ref.h"
#include "rules/GameModes.h"
#include "tween/ColorTweener.h"
#include "tween/PositionTweener.h"
#include "ui/UI_Button.h"

namespace quillmere {

class GridSlot;
class Quest;
class Tile;

// The tile tray at the foot of the game screen: rebuilds the offered tiles at
// every refresh, slides away while a tile is being placed and back after it,
// and offers undo after a placement as LevelRules::UndoOffered says; an undo,
// a completed quest or a weather change makes it unavailable (40 % alpha, no
// taps); while a tile is being placed it fades away.
class UI_TilesHandler : public engine::Component {
public:
    std::string pnl_Tutorial;
    // The tray's menu button: forward fades it out, reversed fades it in.
    engine::Ref<ColorTweener> btn_Menu;
    GameModes mode = GameModes::DefaultCSV;
    // On the tray itself: its segment runs from the shown to the hidden position.
    engine::Ref<PositionTweener> pnl_Tiles;
    engine::Ref<ColorTweener> btn_UndoColorTween;
    engine::Ref<UI_Button> btn_Undo;
    engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color transparent{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color buttonDisabled{1.0f, 1.0f, 1.0f, 0.4f};

    void Awake() override;
    void OnDestroy() override;

    void SetTilesVisibility(bool visible);
    // The undo button can be used now.
    bool UndoAvailable() const;
    engine::GridLayoutGroup* Grid();

    void OnBeginPlacement();
    void OnEndPlacement(bool placed);
    void OnTilePlaced(const std::vector<GridSlot*>& cells);
    void OnTileRefreshed(const std::vector<Tile*>& tiles);
    void OnUndo();
    void OnQuestProgressUpdate(const Quest& quest, float progress);
    void OnWeatherUpdate(const Weather& weather, std::int32_t countdown, bool changed);

    bool IsUndoClicked() const { return isUndoClicked; }
    bool IsQuestCompleted() const { return isQuestCompleted; }

private:
    void Initialise();
    void MakeUndoUnavailable();
    // Plays the undo fade between two colours, leaving the next fade to start from what is on screen.
    void FadeUndo(engine::Color from, engine::Color to, engine::Color thenFrom, engine::Color thenTo);
    void RebuildTiles(const std::vector<Tile*>& tiles);
    engine::GameObject* UndoObject() const;

    engine::Ref<engine::GridLayoutGroup> m_Grid;
    bool isUndoClicked = false;
    // Since the last placement.
    bool isQuestCompleted = false;
    bool isWeatherChanged = false;
    bool isUndoDisabled = false;
    bool isFirstRefresh = false;
};

} // namespace quillmere
