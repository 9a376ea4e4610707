#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/glm.hpp>

namespace engine::sdl {

// An RGBA picture, rows from the top down.
struct Picture {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgba;
};

// Reading the window back and saving it as PNG.
class Screenshot {
public:
    // Reads the current framebuffer (call after drawing, before the swap).
    static Picture ReadFramebuffer(glm::ivec2 size);
    // Encodes as PNG; false (with the reason in the log) when the file cannot be written.
    static bool WritePng(const Picture& picture, const std::filesystem::path& file);
};

} // namespace engine::sdl
