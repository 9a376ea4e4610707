#pragma once

#include <glm/glm.hpp>

namespace engine {

// Where content sits in its rectangle: a row (upper, middle, lower) and a column.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The alignment as fractions: x from the left edge, y from the top edge.
constexpr glm::vec2 AlignmentFromTopLeft(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

} // namespace engine
