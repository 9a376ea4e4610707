#pragma once

#include <cstdint>

namespace engine {
class GameObject;
} // namespace engine

namespace engine::sdl {

class Fingerprint;

// A fingerprint of everything the interface's drawing reads once its layout
// has run: the screen, the root canvases and their order, and under them each
// element's visibility, placement and look. While it stays the same, so do
// the quads the interface lays out, and they need not be laid out again.
class InterfaceLook {
public:
    static std::uint64_t Of();

private:
    static void AddTree(const GameObject& object, Fingerprint& look);
};

} // namespace engine::sdl
