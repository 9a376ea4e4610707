#pragma once

#include <glm/glm.hpp>

namespace engine {

// A half-line from an origin. The constructor normalises the direction so a
// distance along the ray is a distance in world units; a zero direction stays
// zero and hits nothing.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(glm::vec3 rayOrigin, glm::vec3 rayDirection) : origin(rayOrigin), direction(Normalised(rayDirection)) {}

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

    static glm::vec3 Normalised(glm::vec3 v) {
        float length = glm::length(v);
        return length > 0.0f ? v / length : glm::vec3(0.0f);
    }
};

} // namespace engine
