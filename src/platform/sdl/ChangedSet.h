#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/sdl/ChangedArea.h"

namespace engine::sdl {

// Tells which pixels of a picture whose things may be drawn in any order (a
// depth picture, where the nearest wins whatever came first) may look
// different from the last frame. Things are compared as a set: only those that
// appeared or went away count, with the pixels they cover, however the others
// were reordered.
class ChangedSet {
public:
    // The pixels to draw again since the last call (empty when nothing changed); keeps `now` for the next.
    PixelRegion Update(const std::vector<ChangedArea::Item>& now);
    // Forgets the last frame: the next call reports everything it is given.
    void Forget() { m_Last.clear(); }

private:
    struct Seen {
        PixelRect pixels;
        int count = 0;
    };
    // Things by look; a look always covers the same pixels.
    std::unordered_map<std::uint64_t, Seen> m_Last;
};

} // namespace engine::sdl
