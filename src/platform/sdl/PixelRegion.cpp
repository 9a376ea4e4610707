#include "platform/sdl/PixelRegion.h"

#include <cmath>

namespace engine::sdl {

PixelRect PixelRect::United(const PixelRect& other) const {
    if (other.Empty()) return *this;
    if (Empty()) return other;
    return {glm::min(min, other.min), glm::max(max, other.max)};
}

PixelRect PixelRect::Clipped(glm::ivec2 size) const {
    const PixelRect clipped{glm::clamp(min, glm::ivec2(0), size), glm::clamp(max, glm::ivec2(0), size)};
    return clipped.Empty() ? PixelRect{} : clipped;
}

PixelRect PixelRect::Around(glm::vec2 low, glm::vec2 high) {
    // A pixel is drawn when its centre falls inside; one more on each side
    // covers the filtering of edges.
    return {glm::ivec2(glm::floor(low)) - 1, glm::ivec2(glm::ceil(high)) + 1};
}

void PixelRegion::Add(const PixelRect& rect) {
    if (rect.Empty()) return;
    m_Rects.push_back(rect);
    Merge();
}

void PixelRegion::Add(const PixelRegion& region) {
    for (const PixelRect& rect : region.m_Rects) Add(rect);
}

void PixelRegion::Merge() {
    // Two rectangles become one when the one around both is not much larger
    // than the two apart; past the limit, the pair that grows least is joined.
    bool merged = true;
    while (merged) {
        merged = false;
        std::size_t bestA = 0, bestB = 0;
        bool any = false;
        long long bestGrowth = 0;
        for (std::size_t a = 0; a < m_Rects.size(); ++a)
            for (std::size_t b = a + 1; b < m_Rects.size(); ++b) {
                const long long growth = static_cast<long long>(m_Rects[a].United(m_Rects[b]).Area()) -
                                         m_Rects[a].Area() - m_Rects[b].Area();
                if (!any || growth < bestGrowth) {
                    any = true;
                    bestGrowth = growth;
                    bestA = a;
                    bestB = b;
                }
            }
        // A join is worth it when it adds fewer pixels than a pass of its own costs, about 32 x 32 of them.
        if (any && (bestGrowth <= 1024 || static_cast<int>(m_Rects.size()) > MostRects)) {
            m_Rects[bestA] = m_Rects[bestA].United(m_Rects[bestB]);
            m_Rects.erase(m_Rects.begin() + static_cast<std::ptrdiff_t>(bestB));
            merged = true;
        }
    }
}

PixelRegion PixelRegion::Scaled(glm::vec2 factor, glm::ivec2 size) const {
    PixelRegion scaled;
    for (const PixelRect& rect : m_Rects)
        scaled.Add(PixelRect::Around(glm::vec2(rect.min) * factor, glm::vec2(rect.max) * factor).Clipped(size));
    return scaled;
}

PixelRegion PixelRegion::Clipped(glm::ivec2 size) const {
    PixelRegion clipped;
    for (const PixelRect& rect : m_Rects) clipped.Add(rect.Clipped(size));
    return clipped;
}

bool PixelRegion::Covers(glm::ivec2 size) const {
    for (const PixelRect& rect : m_Rects)
        if (rect.min.x <= 0 && rect.min.y <= 0 && rect.max.x >= size.x && rect.max.y >= size.y) return true;
    return false;
}

int PixelRegion::Area() const {
    int area = 0;
    for (const PixelRect& rect : m_Rects) area += rect.Area();
    return area;
}

} // namespace engine::sdl
