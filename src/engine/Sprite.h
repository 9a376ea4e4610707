#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/Rect.h"
#include "engine/Texture.h"

namespace engine {

// A named area of a texture, in texture pixels from its lower-left corner.
// The border (left, bottom, right, top, in pixels) keeps its size when a
// sliced image stretches the middle.
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Rect rect;
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec4 border{0.0f};

    // Width over height; 1 for an empty area.
    float Aspect() const { return rect.height > 0.0f ? rect.width / rect.height : 1.0f; }
    // The area as fractions of the texture (the whole texture without one).
    Rect Uv() const {
        if (!texture || texture->size.x <= 0 || texture->size.y <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
        const glm::vec2 size{texture->size};
        return {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
    }
};

} // namespace engine
