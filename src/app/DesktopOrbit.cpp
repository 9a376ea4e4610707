/*
 * Turns mouse drags into orbit steps once per frame, remembering the last turning speed to coast
 * on after release.
 */
#include "app/DesktopOrbit.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace quillmere {

void DesktopOrbit::LateUpdate() {
    const engine::Input& input = engine::Input::Current();
    const glm::vec2 mouse = input.MousePosition();
    // Keeps the division below from meeting a zero frame time.
    const float delta = std::max(engine::Time::UnscaledDeltaTime(), 1e-4f);
    float turn = 0.0f;
    if (input.GetMouseButton(0)) {
        // The first frame of a press only records the mouse, so the camera does not jump.
        if (m_Dragging) {
            const float width = static_cast<float>(std::max(1, engine::Screen::Current().Width()));
            // With the default setting, 100 pixels on a 1000 pixel wide screen turn 22 degrees.
            turn = (mouse.x - m_LastMouse.x) / width * degreesPerScreen;
            m_Velocity = turn / delta;
        }
        m_Dragging = true;
        m_SinceRelease = 0.0f;
    } else if (m_Dragging || m_SinceRelease < decaySeconds) {
        m_Dragging = false;
        m_SinceRelease += delta;
        const float left = std::clamp(1.0f - m_SinceRelease / decaySeconds, 0.0f, 1.0f);
        // The squared factor leaves a quarter of the speed halfway through the decay.
        turn = m_Velocity * left * left * delta;
    }
    m_LastMouse = mouse;
    if (turn != 0.0f) GetTransform().RotateAround(pivot, {0.0f, 1.0f, 0.0f}, turn);
}

} // namespace quillmere
