#pragma once

#include <filesystem>

namespace engine {

// The font the game writes with, looked for among the system's fonts: the
// Quicksand faces first, DejaVu Sans otherwise (both installed with the game).
class FontFiles {
public:
    FontFiles() = delete;

    // Empty when none of them is there.
    static std::filesystem::path Find(const std::filesystem::path& fontRoot = "/usr/share/fonts");
};

} // namespace engine
