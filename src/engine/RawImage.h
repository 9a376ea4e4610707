#pragma once

#include <memory>
#include <string>

#include "engine/Graphic.h"
#include "engine/Rect.h"
#include "engine/Texture.h"

namespace engine {

// Draws a whole texture, or the part of it given by the uv rectangle, in its rectangle.
class RawImage : public Graphic {
public:
    std::shared_ptr<const Texture> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    // Takes the registry's texture of that name; false (and no texture) when there is none.
    bool SetTexture(const std::string& name);
    void SetTexture(std::shared_ptr<const Texture> newTexture) { texture = std::move(newTexture); }
};

} // namespace engine
