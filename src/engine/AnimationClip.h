#pragma once

#include <string>
#include <vector>

#include "engine/AnimationEvent.h"

namespace engine {

// The timing of one authored animation: its length, whether it loops, and
// its events. What the clip moves is the backend's business; the game only
// reads lengths and receives events.
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    // Kept in time order by the animator.
    std::vector<AnimationEvent> events;
};

} // namespace engine
