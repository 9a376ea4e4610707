/*
 * Translates live cells and tile shapes into the coordinates and cell numbers of the board rules,
 * which then give every answer on the grid's kept model.
 */
#include "tiles/ShapeFit.h"

#include <glm/glm.hpp>

#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "core/TileData.h"
#include "rules/BoardRules.h"

namespace quillmere {

std::vector<Coordinates> ShapeFit::Offsets(const TileData& shape) {
    std::vector<Coordinates> offsets;
    for (const glm::ivec3& offset : shape.HexOffsets()) offsets.push_back({offset.x, offset.y, offset.z});
    return offsets;
}

Coordinates ShapeFit::Turn(Coordinates offset, int turns) {
    return BoardRules::Turn(offset, turns);
}

bool ShapeFit::FitsAt(const GridManager& grid, const TileData& shape, const Coordinates& pivot, int turns) {
    return BoardRules::FitsAt(grid.Model(), Offsets(shape), pivot, turns);
}

bool ShapeFit::Fits(const GridManager& grid, const TileData& shape, const std::vector<GridSlot*>& cells) {
    std::vector<int> pivots;
    pivots.reserve(cells.size());
    // A cell whose number is below 0 is dropped, so the rules receive only numbers from 0 up; if
    // none is left, they get an empty pivot list.
    for (const GridSlot* cell : cells)
        if (const int number = grid.NumberOf(cell); number >= 0) pivots.push_back(number);
    return BoardRules::Fits(grid.Model(), Offsets(shape), pivots);
}

} // namespace quillmere
