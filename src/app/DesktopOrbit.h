#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace quillmere {

// Lets the desktop player turn the camera about the board with the mouse:
// dragging sideways with the left button orbits it about the board's centre
// and around the world's up axis, and the turn eases out for a moment after
// the button is let go. Used while the level scene has no camera service of
// its own.
class DesktopOrbit : public engine::Component {
public:
    glm::vec3 pivot{0.0f};
    // Degrees per screen width of drag.
    float degreesPerScreen = 220.0f;
    // Seconds over which the turn eases out after release.
    float decaySeconds = 0.8f;

    void LateUpdate() override;

private:
    glm::vec2 m_LastMouse{0.0f};
    bool m_Dragging = false;
    float m_Velocity = 0.0f;
    float m_SinceRelease = 0.0f;
};

} // namespace quillmere
