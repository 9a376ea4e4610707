/*
 * Converts cell coordinates into world positions and gives a cell's corner radius.
 */
#include "board/HexLayout.h"

#include <cmath>

namespace quillmere {

namespace {
const float kHalfRootThree = std::sqrt(3.0f) * 0.5f;
}

glm::vec3 HexLayout::ToWorld(const Coordinates& c) const {
    if (flat) {
        return {spacing * kHalfRootThree * static_cast<float>(c.X), 0.0f,
                spacing * 0.5f * static_cast<float>(c.Y - c.Z)};
    }
    // A step of +1 in X and -1 in Y changes X - Y by 2, and half of that is one spacing.
    return {spacing * 0.5f * static_cast<float>(c.X - c.Y), 0.0f, -spacing * kHalfRootThree * static_cast<float>(c.Z)};
}

float HexLayout::CellCircumradius() const { return spacing / std::sqrt(3.0f); }

} // namespace quillmere
