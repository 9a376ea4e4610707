#pragma once

#include <memory>

#include "tiles/Tile.h"

namespace quillmere {

// One line of a tile list: the tile and the upper end of its slice of [0, 1]
// in the weighted draw (the previous line's weight is the lower end).
struct TilePoolItem {
    std::unique_ptr<Tile> tile;
    float weight = 0.0f;
};

} // namespace quillmere
