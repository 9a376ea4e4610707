/*
 * Takes a snapshot of the live grid for the rules. Of copies each cell's coordinates, flags and
 * hex type into a BoardModel, gathers the replaceable types, and then hands over the available and
 * replaceable lists as cell numbers obtained through Numbers.
 */
#include "board/GridModel.h"

#include <algorithm>

#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "board/Hexagon.h"
#include "core/HexagonData.h"
#include "core/HexagonDatabase.h"

namespace quillmere {

namespace {

// Null and repeated types are skipped, so callers may pass whatever a cell or the database yields.
void AddReplaceable(std::vector<HexType>& types, const HexagonData* type) {
    if (type && type->IsReplaceable() && std::find(types.begin(), types.end(), type) == types.end())
        types.push_back(type);
}

} // namespace

std::vector<int> GridModel::Numbers(const GridManager& grid, const std::vector<GridSlot*>& cells) {
    std::vector<int> numbers;
    numbers.reserve(cells.size());
    for (const GridSlot* cell : cells) numbers.push_back(grid.NumberOf(cell));
    return numbers;
}

BoardModel GridModel::Of(const GridManager& grid, const HexagonDatabase* types) {
    std::vector<BoardModel::CellStart> cells;
    std::vector<HexType> replaceable;
    if (types)
        for (const HexagonData* type : types->HexDatas()) AddReplaceable(replaceable, type);
    for (const GridSlot* cell : grid.Cells()) {
        const Hexagon* hex = cell->Hex();
        cells.push_back({cell->coords, cell->IsObstable(), cell->PathfinderType(), hex ? hex->Data() : nullptr});
        if (!types && hex) AddReplaceable(replaceable, hex->Data());
    }
    BoardModel board(cells, std::move(replaceable));
    // A cell unknown to the grid is numbered -1; dropping it keeps the order of the rest, so {4,
    // -1, 7} becomes {4, 7}.
    auto known = [](const std::vector<int>& numbers) {
        std::vector<int> kept;
        for (int n : numbers)
            if (n >= 0) kept.push_back(n);
        return kept;
    };
    board.SetLists(known(Numbers(grid, grid.AvailableSlots())), known(Numbers(grid, grid.ReplaceableSlots())));
    return board;
}

} // namespace quillmere
