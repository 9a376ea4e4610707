#pragma once

#include <vector>

#include "rules/BoardModel.h"

namespace quillmere {

class GridManager;
class GridSlot;
class HexagonDatabase;

// The live board read into the rules' model: the cells in walk order, the
// hex on each, and the board's lists in their order, so the rules answer for
// the board the player sees.
class GridModel {
public:
    GridModel() = delete;

    // The hex types that may be covered are those of `types`, or, without a
    // database, those found on the board.
    static BoardModel Of(const GridManager& grid, const HexagonDatabase* types = nullptr);
    // The cells' numbers in the model, in the order given; -1 for a cell the board does not have.
    static std::vector<int> Numbers(const GridManager& grid, const std::vector<GridSlot*>& cells);
};

} // namespace quillmere
