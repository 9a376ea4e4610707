#pragma once

#include <glm/glm.hpp>

#include "rules/Coordinates.h"

namespace quillmere {

// Where cells of a regular lattice stand in the world (the board's x-z plane).
// Pointy-topped lattices are laid out in rows: +X-Y steps right. Flat-topped
// ones in columns: +Y-Z steps up (+z). `spacing` is the distance between the
// centres of neighbouring cells.
struct HexLayout {
    bool flat = false;
    float spacing = 1.0f;

    glm::vec3 ToWorld(const Coordinates& coords) const;
    // Centre to corner of the hexagon that fills one cell.
    float CellCircumradius() const;
};

} // namespace quillmere
