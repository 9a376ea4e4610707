#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine::sdl {

// A rectangle of pixels, from `min` (included) to `max` (left out).
struct PixelRect {
    glm::ivec2 min{0};
    glm::ivec2 max{0};

    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    int Area() const { return Empty() ? 0 : (max.x - min.x) * (max.y - min.y); }
    bool operator==(const PixelRect&) const = default;
    // The smallest rectangle holding both (an empty one adds nothing).
    PixelRect United(const PixelRect& other) const;
    PixelRect Clipped(glm::ivec2 size) const;
    // The pixels a shape spanning these points (in pixels) may touch.
    static PixelRect Around(glm::vec2 low, glm::vec2 high);
    static PixelRect Whole(glm::ivec2 size) { return {glm::ivec2(0), size}; }
};

// A few rectangles of pixels to draw again. Rectangles that overlap, or lie
// so close that one around both costs little more, become one, and there are
// never more than a few dozen: each costs a pass over its pixels, and small
// things strewn over the picture (falling snow) would otherwise make one
// rectangle over all of it.
class PixelRegion {
public:
    static constexpr int MostRects = 32;

    void Add(const PixelRect& rect);
    void Add(const PixelRegion& region);
    // Every rectangle scaled (from one picture's size to another's) and kept inside `size`.
    PixelRegion Scaled(glm::vec2 factor, glm::ivec2 size) const;
    PixelRegion Clipped(glm::ivec2 size) const;

    bool Empty() const { return m_Rects.empty(); }
    const std::vector<PixelRect>& Rects() const { return m_Rects; }
    // Whether it covers the whole of a picture of that size.
    bool Covers(glm::ivec2 size) const;
    int Area() const;

private:
    void Merge();

    std::vector<PixelRect> m_Rects;
};

} // namespace engine::sdl
