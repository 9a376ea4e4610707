#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "board/GridManager.h"
#include "core/Singleton.h"
#include "core/TemplateRef.h"
#include "engine/Ref.h"
#include "rules/GameModes.h"
#include "rules/SupplyModel.h"
#include "rules/TileSelectionType.h"
#include "tiles/TilePoolItem.h"

namespace quillmere {

class GridSlot;
class HexagonDatabase;
class LevelData;
class TileController;
class TileData;
class TileDatabase;
struct Weather;

// The tile supply: reads the level's tile list into a pool and, after every
// placement, draws the offered set anew (by weight, in sequence, always the
// first tiles, or, in a puzzle, the list's tiles one after the other). After
// each draw it checks that some offered tile still fits on the board; when
// none does and no tile of the pool would either, the level is complete. It
// also swaps hex types in the offered tiles (weather, permanent transforms)
// and takes the last tile back when the level flow undoes a placement.
//
// Its handler of TilePlaced runs after the level flow's, so a draw sees the
// board, quests and weather already updated for that placement.
class TileManager : public Singleton<TileManager> {
public:
    // Number of offered tiles a puzzle level shows at once.
    static constexpr std::int32_t kPuzzleSlots = 3;

    // How far above a cell a tile is set when laid there by hand.
    glm::vec3 offset{0.0f, 0.5f, 0.0f};
    // The offered set; empty slots are null.
    std::vector<Tile*> activeTiles;
    std::int32_t activeTileNumber = 3;
    bool spaceChecked = false;
    bool isFirstShuffle = false;
    GameModes levelMode = GameModes::DefaultCSV;
    TileSelectionType selectionType = TileSelectionType::REFRESH;
    std::int32_t currentPooledTile = 0;
    std::vector<TilePoolItem> tilePoolParsed;
    // Authored.
    const TileDatabase* tileDatabase = nullptr;
    const HexagonDatabase* hexDatabase = nullptr;
    TemplateRef VFX_Undo;
    // The tile placed last, written by the placement driver; empty after an undo.
    engine::Ref<TileController> previousTile;
    // The offered set the player saw before the latest placement; a redraw
    // of the whole pool after that placement leaves it alone.
    std::vector<Tile*> previousActiveTiles;

    // Starts a level: modes, pool, first draw (which never ends the level).
    void Init(GameModes mode, TileSelectionType type);
    void Parse();
    // Draws a new offered set; with a shape given, the weighted draw puts a
    // tile of that shape in slot 0.
    void RefreshTiles(const TileData* poolData = nullptr);

    // The cells a tile may be tried on: the available ones, then the replaceable ones.
    std::vector<GridSlot*> GetAvailableSlots() const;
    // Whether the tile fits on some of the cells, turned some way.
    bool CanPlaceRefreshedTile(const Tile& tile, const std::vector<GridSlot*>& cells) const;

    // What taking the last tile back freed: its cells, and the hexes it
    // covered, to be given back to them.
    struct TakenBack {
        std::vector<GridSlot*> cells;
        std::vector<GridManager::CoveredHex> covered;
    };
    // Whether there is a last tile to take back (none after an undo or once the level is over).
    bool CanTakeBack() const;
    // The supply's part of an undo: its offer goes back to what it was before
    // the last placement, and the last tile leaves the board.
    TakenBack TakeBackLast();

    void OnTilePlaced(const std::vector<GridSlot*>& cells);
    void OnTileSelected(const Tile& tile);

    void OnEnable() override;
    void OnDisable() override;

    // The seed of the supply's own dice, drawn from the game's generator when the level starts.
    std::uint32_t SupplySeed() const { return m_Model.Seed(); }
    // The supply's rules and state, which decide every draw.
    const SupplyModel& Model() const { return m_Model; }

private:
    SupplyContext Context(const BoardModel& board) const;
    // Shows the model's offer in the offered sets and its hex types on the pool's tiles, then raises its events.
    void Publish(const std::vector<SupplyModel::Event>& events);
    int PoolIndexOf(const Tile* tile) const;
    Tile* PoolTile(int index) const;
    const LevelData* CurrentLevel() const;

    SupplyModel m_Model;
};

} // namespace quillmere
