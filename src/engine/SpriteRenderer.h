#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

// Draws a sprite, by name, as a flat quad in the scene at its object's
// transform (the quad lies in the object's x-y plane, centred on it). It is
// visible while enabled and active; switching it off hides it.
class SpriteRenderer : public Component {
public:
    bool IsVisible() const { return IsActiveAndEnabled(); }

    std::string sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    // In world units before the transform's scale.
    glm::vec2 size{1.0f, 1.0f};
    // Higher orders are drawn over lower ones.
    int sortingOrder = 0;
};

} // namespace engine
