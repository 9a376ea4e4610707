/*
 * Writes a cell's coordinates as text and lists the six cells around it.
 */
#include "rules/Coordinates.h"

namespace quillmere {

std::string Coordinates::ToString() const {
    return "(" + std::to_string(X) + ", " + std::to_string(Y) + ", " + std::to_string(Z) + ")";
}

// Each offset adds up to 0, which keeps X + Y + Z unchanged, and entries three apart lie opposite
// each other.
std::array<Coordinates, 6> Coordinates::Neighbours() const {
    return {Coordinates{X - 1, Y, Z + 1}, Coordinates{X - 1, Y + 1, Z}, Coordinates{X, Y + 1, Z - 1},
            Coordinates{X + 1, Y, Z - 1}, Coordinates{X + 1, Y - 1, Z}, Coordinates{X, Y - 1, Z + 1}};
}

} // namespace quillmere
