#pragma once

#include <glm/glm.hpp>

#include "engine/Color.h"

namespace engine {

// One live particle of a ParticleSystem, in world space; a backend draws it as
// a camera-facing quad of its size and colour.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    Color color = Color::White();
};

} // namespace engine
