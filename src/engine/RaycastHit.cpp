/*
 * Walks from the hit collider to its object and on to the transform, passing null along at each
 * step once the collider is gone.
 */
#include "engine/RaycastHit.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"

namespace engine {

GameObject* RaycastHit::GetGameObject() const {
    Collider* hitCollider = collider.Get();
    return hitCollider ? &hitCollider->GetGameObject() : nullptr;
}

Transform* RaycastHit::GetTransform() const {
    GameObject* object = GetGameObject();
    return object ? &object->GetTransform() : nullptr;
}

} // namespace engine
