/*
 * Counts this frame's items by look and compares the counts with the last frame's, adding the
 * pixels of looks whose count changed or that vanished.
 */
#include "platform/sdl/ChangedSet.h"

namespace engine::sdl {

PixelRegion ChangedSet::Update(const std::vector<ChangedArea::Item>& now) {
    std::unordered_map<std::uint64_t, Seen> seen;
    seen.reserve(now.size());
    for (const ChangedArea::Item& item : now) {
        Seen& entry = seen[item.look];
        entry.pixels = item.pixels;
        ++entry.count;
    }
    PixelRegion changed;
    for (const auto& [look, entry] : seen) {
        const auto before = m_Last.find(look);
        if (before == m_Last.end() || before->second.count != entry.count) changed.Add(entry.pixels);
    }
    // Looks still present were handled above, changed counts included, so only vanished ones
    // remain.
    for (const auto& [look, entry] : m_Last)
        if (!seen.contains(look)) changed.Add(entry.pixels);
    m_Last = std::move(seen);
    return changed;
}

} // namespace engine::sdl
