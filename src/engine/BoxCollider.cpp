/*
 * Describes a box as one fixed unit cube plus a matrix, so centre, size and the object's transform
 * all live in ShapeToWorld and the cube is built once for all boxes.
 */
#include "engine/BoxCollider.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Transform.h"

namespace engine {

namespace {

// The unit cube [-0.5, 0.5]^3; ShapeToWorld stretches it to Size.
Collider::Shape UnitCube() {
    Collider::Shape shape;
    const glm::vec3 axes[3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
    for (int i = 0; i < 3; ++i) {
        shape.slabNormals[i] = axes[i];
        shape.slabExtents[i] = 0.5f;
        shape.edges[i] = axes[i];
    }
    shape.slabCount = 3;
    shape.edgeCount = 3;
    // Bits 0, 1 and 2 of i pick the sign on x, y and z: corner 5 is (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i)
        shape.corners[i] = {(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
    shape.cornerCount = 8;
    return shape;
}

} // namespace

Collider::Shape BoxCollider::LocalShape() const {
    static const Shape cube = UnitCube();
    return cube;
}

float BoxCollider::ShapeRadius() const {
    // Centre to corner of the unscaled cube, about 0.866.
    return std::sqrt(3.0f) * 0.5f;
}

glm::mat4 BoxCollider::ShapeToWorld() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), m_Center);
    // Applied right to left: stretch, shift to the centre, then the object's transform.
    return GetTransform().LocalToWorldMatrix() * glm::scale(local, m_Size);
}

} // namespace engine
