#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle: the corner with the smallest coordinates and a
// size. Used for interface rectangles, sprite areas in textures, uv areas
// and screen areas (pixels, origin at the bottom left).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static constexpr Rect MinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr glm::vec2 Min() const { return {x, y}; }
    constexpr glm::vec2 Max() const { return {x + width, y + height}; }
    constexpr glm::vec2 Size() const { return {width, height}; }
    constexpr glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included, so a point on the border of two touching rectangles is in both.
    constexpr bool Contains(glm::vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace engine
