#include "engine/HexPrismCollider.h"

#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Transform.h"

namespace engine {

namespace {

// Unit directions in the x-z plane every 30 degrees, the angle turning +x toward +z.
struct PlanarDirections {
    std::array<glm::vec3, 12> at{};
    PlanarDirections() {
        for (int i = 0; i < 12; ++i) {
            float radians = glm::radians(30.0f * static_cast<float>(i));
            at[i] = {std::cos(radians), 0.0f, std::sin(radians)};
        }
    }
};

const PlanarDirections& Directions() {
    static const PlanarDirections directions;
    return directions;
}

} // namespace

float HexPrismCollider::Apothem() const {
    return m_Circumradius * std::sqrt(3.0f) * 0.5f;
}

Collider::Shape HexPrismCollider::LocalShape() const {
    // Pointy-top corners sit at 30 + 60k degrees (one on +z), so the sides face 0, 60 and 120;
    // flat-top turns both by 30 degrees. Directions are indexed in steps of 30 degrees.
    const auto& planar = Directions().at;
    int turn = m_Orientation == Orientation::PointyTop ? 0 : 1;
    Shape shape;
    shape.slabNormals[0] = {0.0f, 1.0f, 0.0f};
    shape.slabExtents[0] = m_Height * 0.5f;
    shape.edges[0] = {0.0f, 1.0f, 0.0f};
    for (int k = 0; k < 3; ++k) {
        glm::vec3 normal = planar[turn + 2 * k];
        shape.slabNormals[k + 1] = normal;
        shape.slabExtents[k + 1] = Apothem();
        shape.edges[k + 1] = {-normal.z, 0.0f, normal.x};
    }
    shape.slabCount = 4;
    shape.edgeCount = 4;
    const glm::vec3 halfHeight(0.0f, m_Height * 0.5f, 0.0f);
    for (int k = 0; k < 6; ++k) {
        glm::vec3 corner = planar[(turn + 1 + 2 * k) % 12] * m_Circumradius;
        shape.corners[k] = corner + halfHeight;
        shape.corners[k + 6] = corner - halfHeight;
    }
    shape.cornerCount = 12;
    return shape;
}

float HexPrismCollider::ShapeRadius() const {
    return std::sqrt(m_Circumradius * m_Circumradius + m_Height * m_Height * 0.25f);
}

glm::mat4 HexPrismCollider::ShapeToWorld() const {
    return glm::translate(GetTransform().LocalToWorldMatrix(), m_Center);
}

} // namespace engine
