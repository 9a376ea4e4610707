#include "platform/sdl/PixelRegion.h"

#include <algorithm>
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
    // Before the newest rectangle came no two were worth joining, so only
    // pairs with it (or with what it was joined into) are looked at, unless
    // the limit is passed.
    std::size_t fresh = m_Rects.size() - 1;
    const auto growth = [&](std::size_t a, std::size_t b) {
        return static_cast<long long>(m_Rects[a].United(m_Rects[b]).Area()) - m_Rects[a].Area() - m_Rects[b].Area();
    };
    while (m_Rects.size() > 1) {
        const bool over = static_cast<int>(m_Rects.size()) > MostRects;
        std::size_t bestA = 0, bestB = 0;
        long long bestGrowth = 0;
        bool any = false;
        for (std::size_t a = 0; a < m_Rects.size(); ++a) {
            if (!over && a != fresh) continue;
            for (std::size_t b = over ? a + 1 : 0; b < m_Rects.size(); ++b) {
                if (b == a) continue;
                const long long grows = growth(a, b);
                if (!any || grows < bestGrowth) {
                    any = true;
                    bestGrowth = grows;
                    bestA = std::min(a, b);
                    bestB = std::max(a, b);
                }
            }
        }
        // A join is worth it when it adds fewer pixels than a pass of its own costs, about 32 x 32 of them.
        if (!over && bestGrowth > 1024) return;
        m_Rects[bestA] = m_Rects[bestA].United(m_Rects[bestB]);
        m_Rects.erase(m_Rects.begin() + static_cast<std::ptrdiff_t>(bestB));
        fresh = bestA;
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
