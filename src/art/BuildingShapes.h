#pragma once

#include <glm/glm.hpp>

#include "art/MeshBuilder.h"

namespace quillmere::art {

// Small built things of the village and the ways, standing on the local ground
// of the placement `at`; fronts face +z.
class BuildingShapes {
public:
    static void House(MeshBuilder& b, const glm::mat4& at, glm::vec3 size, engine::Color roof);
    static void Fence(MeshBuilder& b, const glm::mat4& at, float length, int posts);
    static void Lantern(MeshBuilder& b, const glm::mat4& at);
    static void Flag(MeshBuilder& b, const glm::mat4& at, engine::Color cloth);
    static void Signal(MeshBuilder& b, const glm::mat4& at);
    static void Well(MeshBuilder& b, const glm::mat4& at);
    static void Stones(MeshBuilder& b, const glm::mat4& at, float radius, int count);
    // A tapering tower in red and white bands, a glowing lamp room and a red cap.
    static void Lighthouse(MeshBuilder& b, const glm::mat4& at, float height);
};

} // namespace quillmere::art
