#pragma once

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {

// What a pointer event handler learns about the pointer. Positions are
// screen pixels, origin at the bottom left.
struct PointerEventData {
    // The touch's finger id (0 for a pointer fed by hand).
    int pointerId = 0;
    glm::vec2 position{0.0f};
    // Where the pointer went down.
    glm::vec2 pressPosition{0.0f};
    // Movement since the previous frame.
    glm::vec2 delta{0.0f};
    // The element that took the press; it gets the release wherever that happens.
    Ref<GameObject> pointerPress;
    // The pressed element that will hear when the pointer leaves it, until it has.
    Ref<GameObject> pointerEnter;
    // The topmost element under the pointer now, if any.
    Ref<GameObject> pointerCurrent;
};

} // namespace engine
