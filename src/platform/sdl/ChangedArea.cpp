/*
 * Compares this frame's ordered items with the last frame's by trimming the equal run at both
 * ends, then collects the pixels of what differs in between and stores the new list for the next
 * call.
 */
#include "platform/sdl/ChangedArea.h"

namespace engine::sdl {

namespace {

bool Same(const ChangedArea::Item& a, const ChangedArea::Item& b) {
    return a.look == b.look && a.pixels == b.pixels;
}

} // namespace

PixelRegion ChangedArea::Update(std::vector<Item> now) {
    std::size_t head = 0;
    while (head < now.size() && head < m_Last.size() && Same(now[head], m_Last[head])) ++head;
    std::size_t tail = 0;
    // Subtracting head keeps an item from being matched from both ends: going from A, A to A gives
    // head 1 and tail 0.
    while (tail < now.size() - head && tail < m_Last.size() - head &&
           Same(now[now.size() - 1 - tail], m_Last[m_Last.size() - 1 - tail]))
        ++tail;
    PixelRegion changed;
    const std::size_t nowEnd = now.size() - tail;
    const std::size_t lastEnd = m_Last.size() - tail;
    const bool paired = nowEnd - head == lastEnd - head;
    for (std::size_t i = head; i < nowEnd; ++i) {
        if (paired && Same(now[i], m_Last[i])) continue;
        changed.Add(now[i].pixels);
        if (paired) changed.Add(m_Last[i].pixels);
    }
    // With A, B becoming A, X, B, the old middle is empty and only X is added.
    if (!paired)
        for (std::size_t i = head; i < lastEnd; ++i) changed.Add(m_Last[i].pixels);
    m_Last = std::move(now);
    return changed;
}

} // namespace engine::sdl
