#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "art/Image.h"
#include "engine/Color.h"
#include "engine/Mesh.h"

namespace quillmere::art {

// A small CPU renderer for looking at the meshes without a window: an
// orthographic view fitted to what is drawn, lit like the game (a warm sun
// and a sky-to-ground ambient), back faces culled so a face wound the wrong
// way shows as a hole. Used by tests and contact sheets.
class MeshPreview {
public:
    struct Item {
        const engine::Mesh* mesh = nullptr;
        glm::mat4 model{1.0f};
        engine::Color tint = engine::Color::White();
    };

    // Seen from the yaw (clockwise from +z, around the up axis) and the pitch
    // above the horizon, both in degrees.
    static Image Render(const std::vector<Item>& items, glm::ivec2 size, float yawDegrees = 200.0f,
                        float pitchDegrees = 40.0f, engine::Color background = engine::Color::Clear());
};

} // namespace quillmere::art
