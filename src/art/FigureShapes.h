#pragma once

#include <glm/glm.hpp>

#include "art/MeshBuilder.h"

namespace quillmere::art {

// The little figures that walk the paths and ride the rails. Each stands on
// the local ground of `at` and faces +z, the way it walks.
class FigureShapes {
public:
    static void Villager(MeshBuilder& b, const glm::mat4& at, engine::Color coat, engine::Color hat);
    static void Sheep(MeshBuilder& b, const glm::mat4& at);
    static void Boat(MeshBuilder& b, const glm::mat4& at);
    static void Cart(MeshBuilder& b, const glm::mat4& at);
    static void Deer(MeshBuilder& b, const glm::mat4& at);
};

} // namespace quillmere::art
