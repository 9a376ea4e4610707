#include "engine/HexPrismCollider.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Transform.h"

namespace engine {

namespace {

// A unit direction in the x-z plane, the angle turning +x toward +z.
glm::vec3 Planar(float degrees) {
    float radians = glm::radians(degrees);
    return {std::cos(radians), 0.0f, std::sin(radians)};
}

} // namespace

float HexPrismCollider::Apothem() const {
    return m_Circumradius * std::sqrt(3.0f) * 0.5f;
}

Collider::Shape HexPrismCollider::LocalShape() const {
    // Pointy-top corners sit at 30 + 60k degrees (one on +z), so the sides face 0, 60 and 120;
    // flat-top turns both by 30 degrees.
    float turn = m_Orientation == Orientation::PointyTop ? 0.0f : 30.0f;
    Shape shape;
    shape.slabNormals[0] = {0.0f, 1.0f, 0.0f};
    shape.slabExtents[0] = m_Height * 0.5f;
    shape.edges[0] = {0.0f, 1.0f, 0.0f};
    for (int k = 0; k < 3; ++k) {
        glm::vec3 normal = Planar(turn + 60.0f * static_cast<float>(k));
        shape.slabNormals[k + 1] = normal;
        shape.slabExtents[k + 1] = Apothem();
        shape.edges[k + 1] = {-normal.z, 0.0f, normal.x};
    }
    shape.slabCount = 4;
    shape.edgeCount = 4;
    for (int k = 0; k < 6; ++k) {
        glm::vec3 corner = Planar(turn + 30.0f + 60.0f * static_cast<float>(k)) * m_Circumradius;
        shape.corners[k] = corner + glm::vec3(0.0f, m_Height * 0.5f, 0.0f);
        shape.corners[k + 6] = corner - glm::vec3(0.0f, m_Height * 0.5f, 0.0f);
    }
    shape.cornerCount = 12;
    return shape;
}

glm::mat4 HexPrismCollider::ShapeToWorld() const {
    return glm::translate(GetTransform().LocalToWorldMatrix(), m_Center);
}

} // namespace engine
