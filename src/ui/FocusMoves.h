#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Input;
}

namespace quillmere {

// The focus's moves from the arrows, a controller's pad and its left stick.
// A direction moves once as it is pressed and, held, again and again after a
// pause, as a typed key repeats; directions pressed one after the other that
// show in the same frame each still move, up or down before sideways.
class FocusMoves {
public:
    static constexpr float kRepeatDelay = 0.4f;
    static constexpr float kRepeatInterval = 0.12f;

    // This frame's moves in screen directions (up positive), the time held
    // counted in real seconds, so a paused game repeats as fast.
    std::vector<glm::vec2> Read(const engine::Input& input, float unscaledDeltaTime);

private:
    glm::vec2 m_Held{0.0f};
    float m_HeldFor = 0.0f;
};

} // namespace quillmere
