#include "board/Hexagon.h"

#include <algorithm>
#include <optional>

#include "board/GridManager.h"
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
    if (std::optional<engine::RaycastHit> hit =
            engine::Physics::Current().Raycast(ray, engine::LayerMask::GetMask("GridSlot"))) {
        engine::GameObject* object = hit->GetGameObject();
        return object ? object->GetComponent<GridSlot>() : nullptr;
    }
    return GetGameObject().GetComponentInParent<GridSlot>();
}

std::vector<GridSlot*> Hexagon::GetNeighbours() const {
    GridSlot* cell = GetGridSlotUnderneath();
    GridManager* grid = GridManager::Instance();
    if (!cell || !grid) return {};
    return grid->GetNeighbors(cell->coords);
}

namespace {

bool IsOneOf(const HexagonData* type, const std::vector<const HexagonData*>& types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

} // namespace

bool Hexagon::HasNeighbourOfType(const std::vector<const HexagonData*>* adjacentTypes) const {
    for (GridSlot* cell : GetNeighbours()) {
        const Hexagon* neighbour = cell->Hex();
        if (!neighbour) continue;
        if (!adjacentTypes || IsOneOf(neighbour->Data(), *adjacentTypes)) return true;
    }
    return false;
}

bool Hexagon::HasAllNeighbourOfType(const std::vector<const HexagonData*>& surroundedTypes,
                                    const SlotSet& center) const {
    for (GridSlot* cell : GetNeighbours()) {
        if (center.Contains(cell)) continue;
        const Hexagon* neighbour = cell->Hex();
        if (!neighbour || !IsOneOf(neighbour->Data(), surroundedTypes)) return false;
    }
    return true;
}

bool Hexagon::IsOnEdge() const {
    std::vector<GridSlot*> neighbours = GetNeighbours();
    if (neighbours.size() < 6) return true;
    return std::any_of(neighbours.begin(), neighbours.end(), [](const GridSlot* cell) { return cell->IsObstable(); });
}

} // namespace quillmere
