#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Touch.h"

namespace engine {
class Camera;
}

namespace quillmere {

// Reads the first touch every frame and raises the input events: where the
// finger is, when it goes down and up, and, while it is held, how far it
// moved since the previous frame in viewport units. The frame a touch begins
// only records its starting point; the frame it ends raises no drag.
class InputManager : public engine::Component {
public:
    // Screen pixels; keeps its last value while no finger is down.
    glm::vec2 inputPosition{0.0f};
    glm::vec2 prevInputPosition{0.0f};
    // Viewport units (0 to 1 across the screen).
    glm::vec2 dragInputPosition{0.0f};
    glm::vec2 prevDragInputPosition{0.0f};
    // The first touch is moving or resting (neither beginning nor ending).
    bool holdingInput = false;
    // The level's switch, read on the first frame; turning is blocked by the tray.
    bool rotationDisabled = false;
    engine::Touch firstTouch;
    engine::Ref<engine::Camera> cam;

    void Awake() override;
    void Start() override;
    void Update() override;
};

} // namespace quillmere
