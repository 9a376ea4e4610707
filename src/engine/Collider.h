#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/Bounds.h"
#include "engine/Component.h"
#include "engine/Ray.h"
#include "engine/RaycastHit.h"

namespace engine {

// Base of the convex colliders. A collider is seen by ray casts and trigger
// tests while it is enabled on an active object: it joins the runtime's
// Physics when enabled and leaves it when disabled. Its layer is its object's.
//
// Each kind describes its solid in a "shape space" of its own, as the
// intersection of a few slabs |dot(p, n)| <= extent, plus the solid's corners
// and edge directions; ShapeToWorld places that space in the world (the
// object's full transform, scale included). Rays are then exact for every
// kind, and overlaps are exact separating-axis tests between the two solids.
// A collider squashed flat (zero scale on an axis) has no volume and is hit by
// nothing.
class Collider : public Component {
public:
    static constexpr int kMaxSlabs = 4;
    static constexpr int kMaxCorners = 12;
    static constexpr int kMaxEdges = 4;

    // The solid in shape space.
    struct Shape {
        std::array<glm::vec3, kMaxSlabs> slabNormals{};
        std::array<float, kMaxSlabs> slabExtents{};
        int slabCount = 0;
        std::array<glm::vec3, kMaxCorners> corners{};
        int cornerCount = 0;
        std::array<glm::vec3, kMaxEdges> edges{};
        int edgeCount = 0;
    };

    // The solid in world space, for overlap tests: corners, face normals (one
    // per slab) and edge directions.
    struct Hull {
        std::array<glm::vec3, kMaxCorners> corners{};
        int cornerCount = 0;
        std::array<glm::vec3, kMaxSlabs> faceNormals{};
        int faceCount = 0;
        std::array<glm::vec3, kMaxEdges> edges{};
        int edgeCount = 0;

        // The world-space box around the corners.
        Bounds CornerBounds() const;
    };

    struct Sphere {
        glm::vec3 centre{0.0f};
        float radius = 0.0f;
    };

    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool isTrigger) { m_IsTrigger = isTrigger; }
    int Layer() const;

    // The world-space box around the solid.
    Bounds GetBounds() const;
    // A world-space sphere that holds the solid, cheap to find, for quick rejections.
    Sphere BoundingSphere() const;
    // The entry point of the ray into this solid within maxDistance. A ray that
    // starts inside the solid does not hit it.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;
    // The solid in world space; empty when it has no volume.
    std::optional<Hull> WorldHull() const;
    // True when the two solids share volume; touching faces do not count.
    bool Overlaps(const Collider& other) const;
    static bool HullsOverlap(const Hull& a, const Hull& b);

    // Joining and leaving the physics world; final so no kind can forget it.
    void OnEnable() final;
    void OnDisable() final;

protected:
    virtual Shape LocalShape() const = 0;
    // Of a sphere about the shape-space origin that holds the solid; lets rays
    // pass by without building the shape.
    virtual float ShapeRadius() const = 0;
    virtual glm::mat4 ShapeToWorld() const = 0;

private:
    friend class Physics;

    Sphere SphereOf(const glm::mat4& shapeToWorld) const;

    bool m_IsTrigger = false;
    // Given by Physics while registered; names the collider in its contact pairs.
    std::uint64_t m_PhysicsId = 0;
};

} // namespace engine
