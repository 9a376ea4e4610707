#pragma once

#include <glm/glm.hpp>

namespace engine {

// What a finger did in the current frame.
enum class TouchPhase {
    Began,      // went down this frame
    Moved,      // held and moved since the previous frame
    Stationary, // held without moving
    Ended,      // lifted this frame
    Canceled,   // taken away by the system (a call, focus lost) this frame
};

// One finger on the screen during the current frame. Positions are screen
// pixels, origin at the bottom left.
struct Touch {
    glm::vec2 position{0.0f};
    // Movement since the previous frame; zero in the frame it began.
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
    // Stays the same for the whole contact.
    int fingerId = 0;
};

} // namespace engine
