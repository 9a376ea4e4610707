#pragma once

#include <cstdint>
#include <string>

namespace quillmere {

// How the games service describes an achievement to the player.
struct AchievementDefinition {
    std::string id;
    std::string name;
    std::string description;
    // 0 for an achievement unlocked outright; else the steps it takes.
    std::int32_t totalSteps = 0;

    bool IsIncremental() const { return totalSteps > 0; }
};

} // namespace quillmere
