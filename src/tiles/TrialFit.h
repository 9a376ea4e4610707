#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace quillmere {

class GridSlot;
class Tile;

// The fit test done with a real tile: a hidden instance of the tile's
// controller is set on each cell in turn (raised by `offset`) and turned six
// times, asking at each stop whether it can be placed. The game uses the
// geometric ShapeFit, which gives the same answers far faster; this one stays
// as its reference.
class TrialFit {
public:
    static bool Fits(const Tile& tile, const std::vector<GridSlot*>& cells, glm::vec3 offset);
};

} // namespace quillmere
