#include "board/Hexagon.h"

#include <optional>

#include "board/GridSlot.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/MeshRenderer.h"
#include "engine/Physics.h"
#include "engine/Ray.h"

namespace quillmere {

void Hexagon::SetData(const HexagonData* hexData) {
    data = hexData;
    if (GridSlot* cell = m_HeldBy.Get(); cell && cell->Hex() == this) cell->m_LastHexData = hexData;
}

engine::Transform& Hexagon::CapParent() const {
    if (engine::MeshRenderer* mesh = hexMesh.Get()) return mesh->GetTransform();
    return GetTransform();
}

GridSlot* Hexagon::GetGridSlotUnderneath() const {
    glm::vec3 position = GetTransform().Position();
    engine::Ray ray({position.x, position.y + 10.0f, position.z}, {0.0f, -1.0f, 0.0f});
    if (std::optional<engine::RaycastHit> hit = engine::Physics::Current().Raycast(ray, engine::LayerMask::GetMask("GridSlot"))) {
        engine::GameObject* object = hit->GetGameObject();
        return object ? object->GetComponent<GridSlot>() : nullptr;
    }
    return GetGameObject().GetComponentInParent<GridSlot>();
}

} // namespace quillmere
