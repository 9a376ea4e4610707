#pragma once

#include <glm/glm.hpp>

#include "engine/Ref.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

// Where a ray met a collider. The collider reads as absent once it is destroyed,
// so a hit may be kept across frames.
struct RaycastHit {
    glm::vec3 point{0.0f};
    // Outward surface normal at the point, unit length.
    glm::vec3 normal{0.0f};
    // From the ray's origin, in world units.
    float distance = 0.0f;
    Ref<Collider> collider;

    Collider* GetCollider() const { return collider.Get(); }
    // Null once the collider is gone.
    GameObject* GetGameObject() const;
    Transform* GetTransform() const;
};

} // namespace engine
