#pragma once

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "engine/Folders.h"

namespace quillmere::testing {

// A folder of its own under the system's temporary one, made the game's home
// for saves and preferences, so a test never touches the player's.
inline std::filesystem::path EnterTemporaryHome(const std::string& prefix) {
    std::filesystem::path home =
        std::filesystem::temp_directory_path() / (prefix + std::to_string(std::random_device{}()));
    engine::Folders::SetHome(home);
    return home;
}

// Gives the game its usual home back and removes the temporary one.
inline void LeaveTemporaryHome(const std::filesystem::path& home) {
    engine::Folders::SetHome(std::nullopt);
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
}

} // namespace quillmere::testing
