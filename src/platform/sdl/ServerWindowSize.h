#pragma once

#include <optional>

#include <glm/glm.hpp>

struct SDL_Window;

namespace engine::sdl {

// The window's size as the display server has it. SDL takes a change of
// full screen as done when it asks for it; without a window manager to carry
// it out the window keeps its old size, and only the server knows.
class ServerWindowSize {
public:
    ServerWindowSize() = delete;

    // In screen points; empty where the server cannot be asked (not X11).
    static std::optional<glm::ivec2> Of(SDL_Window* window);
};

} // namespace engine::sdl
