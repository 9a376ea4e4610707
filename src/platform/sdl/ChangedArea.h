#pragma once

#include <cstdint>
#include <vector>

#include "platform/sdl/PixelRegion.h"

namespace engine::sdl {

// Tells which pixels a layer of drawn things (triangles, quads, meshes, in
// drawing order) may show differently from the last frame. Each thing comes
// with a fingerprint of how it looks and the pixels it covers. Things before
// the first change and after the last draw as they did; between them, when
// as many things are drawn as before, those that kept their look did too, else
// all of them count as changed. Only the pixels of what changed, where it was
// and where it is, need drawing again, with everything clipped to them.
class ChangedArea {
public:
    struct Item {
        std::uint64_t look = 0;
        PixelRect pixels;
    };

    // The pixels to draw again since the last call (empty when nothing changed); keeps `now` for the next.
    PixelRegion Update(std::vector<Item> now);

private:
    std::vector<Item> m_Last;
};

} // namespace engine::sdl
