#pragma once

#include <cstdint>
#include <string>

namespace quillmere {

// One of the player's achievements as the games service lists it.
struct Achievement {
    std::string id;
    bool completed = false;
    // Steps reached, for an incremental achievement.
    std::int32_t currentSteps = 0;
};

} // namespace quillmere
