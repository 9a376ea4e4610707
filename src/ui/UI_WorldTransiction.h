#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/RawImage.h"
#include "engine/Ref.h"

namespace engine {
struct Template;
}

namespace quillmere {

// Dresses the balloon's flight with a world's pictures: its balloon, its sky
// and its terrain, and the world's effect over the sky.
class UI_WorldTransiction : public engine::Component {
public:
    engine::Ref<engine::Image> img_Balloon;
    engine::Ref<engine::Image> img_Sky;
    engine::Ref<engine::RawImage> img_Terrain;

    // An effect instanced by an earlier call stays where it is.
    void Init(const std::string& balloonSprite, const std::string& skySprite, const std::string& terrainTexture,
              const engine::Template* effect);
};

} // namespace quillmere
