#include "tiles/ShapeFit.h"

#include <glm/glm.hpp>

#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "core/TileData.h"

namespace quillmere {

Coordinates ShapeFit::Turn(Coordinates offset, int turns) {
    int steps = ((turns % 6) + 6) % 6;
    for (int i = 0; i < steps; ++i) offset = {-offset.Z, -offset.X, -offset.Y};
    return offset;
}

bool ShapeFit::FitsAt(const GridManager& grid, const TileData& shape, const Coordinates& pivot, int turns) {
    for (const glm::ivec3& offset : shape.HexOffsets()) {
        GridSlot* cell = grid.SlotAt(pivot + Turn({offset.x, offset.y, offset.z}, turns));
        if (!cell || !cell->IsAvailable()) return false;
    }
    return true;
}

bool ShapeFit::Fits(const GridManager& grid, const TileData& shape, const std::vector<GridSlot*>& cells) {
    for (const GridSlot* cell : cells)
        for (int turns = 0; turns < 6; ++turns)
            if (FitsAt(grid, shape, cell->coords, turns)) return true;
    return false;
}

} // namespace quillmere
