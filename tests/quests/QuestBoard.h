#pragma once

#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "board/GridSlot.h"
#include "content/BoardLegend.h"
#include "engine/Runtime.h"
#include "rules/Coordinates.h"

namespace quillmere {
class GridManager;
class Hexagon;
class HexagonData;
} // namespace quillmere

namespace quillmere::testing {

// A headless board drawn as text (pointy-topped unless asked otherwise): '.'
// an empty cell, '#' an obstacle, and the legend's characters for cells that
// start with a hex or carry a pathfinder mark. The bottom row's first cell is
// (0, 0, 0); along a row X rises and Y falls, and each row up lowers Z by one.
// Building steps the runtime until the board has been set up, which also
// initialises the weather and the quest evaluation.
class QuestBoard {
public:
    QuestBoard(engine::Runtime& runtime, std::string_view drawing, const BoardLegend& legend = {},
               bool flatCoords = false);

    GridManager& Grid() const { return *m_Grid; }
    GridSlot& At(Coordinates coords) const;
    GridSlot& At(std::int32_t x, std::int32_t y, std::int32_t z) const { return At({x, y, z}); }

    // Puts hexes on cells (without telling anybody).
    std::vector<GridSlot*> SetHexes(const std::vector<std::pair<Coordinates, const HexagonData*>>& hexes);
    // A placement as the level flow handles it: the hexes are set, then the
    // board and the quests are updated with their cells.
    std::vector<GridSlot*> Place(const std::vector<std::pair<Coordinates, const HexagonData*>>& hexes);
    std::vector<GridSlot*> Place(const std::vector<Coordinates>& cells, const HexagonData& type);
    // The same with the hexes drawn over the board's shape: a painted
    // character puts its type on that cell, '.' and '#' put nothing. The cells
    // are placed bottom row first, each row left to right.
    std::vector<GridSlot*> Place(std::string_view painting, const std::map<char, const HexagonData*>& paints);
    // An undo of a placement: its hexes are destroyed, the cells handed back
    // to the board and removed from the quests.
    void Undo(const std::vector<GridSlot*>& cells);

    // Makes a hex piece of a type standing on a cell (as its child).
    static Hexagon& MakeHex(GridSlot& cell, const HexagonData* type);

private:
    engine::Runtime& m_Runtime;
    GridManager* m_Grid = nullptr;
};

} // namespace quillmere::testing
