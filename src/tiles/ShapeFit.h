#pragma once

#include <vector>

#include "rules/Coordinates.h"

namespace quillmere {

class GridManager;
class GridSlot;
class TileData;

// Whether a tile shape can be laid down around some cell of the live board:
// the rules' fit answers on the board's kept model (with its pivot on one of
// the cells and turned by some multiple of 60 degrees, every one of its hexes
// lands on a cell of the board that is available).
// The tile being placed asks the same rules (TileController::CanPlace).
class ShapeFit {
public:
    static bool Fits(const GridManager& grid, const TileData& shape, const std::vector<GridSlot*>& cells);
    // With the pivot on that cell, turned by `turns` steps.
    static bool FitsAt(const GridManager& grid, const TileData& shape, const Coordinates& pivot, int turns);
    // An offset turned about the pivot by steps of 60 degrees; a positive step
    // turns like a positive angle about the up axis (+z toward +x).
    static Coordinates Turn(Coordinates offset, int turns);
    // The shape's hex offsets from its pivot, in the order of its hexes.
    static std::vector<Coordinates> Offsets(const TileData& shape);
};

} // namespace quillmere
