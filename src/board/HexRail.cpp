#include "board/HexRail.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "board/GridSlot.h"
#include "board/HexJointHandler.h"
#include "board/Hexagon.h"
#include "core/EventsManager.h"
#include "engine/GameObject.h"

namespace quillmere {

namespace {

// The cell under a rail's piece, or the cell the piece was found on.
GridSlot* CellUnder(const HexRail& rail, GridSlot& fallback) {
    Hexagon* piece = rail.Hex();
    GridSlot* cell = piece ? piece->GetGridSlotUnderneath() : nullptr;
    return cell ? cell : &fallback;
}

} // namespace

Hexagon* HexRail::Hex() const {
    if (!m_Hex) m_Hex = GetGameObject().GetComponentInParent<Hexagon>();
    return m_Hex.Get();
}

void HexRail::Awake() {
    EventsManager::TilePlaced.Add(this, &HexRail::OnTilePlaced);
    EventsManager::HexTransformed.Add(this, &HexRail::OnHexTransformed);
    EventsManager::Undo.Add(this, &HexRail::OnUndo);
}

void HexRail::Start() {
    if (isRailStart) m_RailIndex = 0;
    // The undo must find the last tile's pieces already destroyed, so this
    // handler has to come after the tile supply's. A rail of the authored
    // board may have been created before the supply added its handler; moving
    // the handler to the end of the slot on the first frame settles that.
    EventsManager::Undo.Remove(this, &HexRail::OnUndo);
    EventsManager::Undo.Add(this, &HexRail::OnUndo);
}

void HexRail::OnDestroy() {
    EventsManager::TilePlaced.Remove(this, &HexRail::OnTilePlaced);
    EventsManager::HexTransformed.Remove(this, &HexRail::OnHexTransformed);
    EventsManager::Undo.Remove(this, &HexRail::OnUndo);
}

void HexRail::OnTilePlaced(const std::vector<GridSlot*>& tileSlots) {
    lastPlacedTile = tileSlots;
    Hexagon* own = Hex();
    if (!own) return;
    for (GridSlot* cell : tileSlots)
        if (cell && cell->Hex() == own) JointRails(false);
}

void HexRail::OnHexTransformed(Hexagon& hex) {
    if (&hex == Hex()) JointRails(false);
}

void HexRail::JointRails(bool isRemoved) {
    Hexagon* own = Hex();
    GridSlot* ownCell = own ? own->GetGridSlotUnderneath() : nullptr;
    if (!ownCell) return;

    // The neighbouring rail furthest along its track, the first in neighbour
    // order on a tie; a rail that already has three links takes no more.
    std::int32_t bestIndex = -1;
    HexRail* chosen = nullptr;
    GridSlot* chosenCell = nullptr;
    for (GridSlot* cell : own->GetNeighbours()) {
        Hexagon* hex = cell->Hex();
        HexRail* rail = hex ? hex->Rail() : nullptr;
        if (!rail || rail->RailIndex() <= bestIndex || rail->LinkedRails().size() > 2) continue;
        bestIndex = rail->RailIndex();
        chosen = rail;
        chosenCell = CellUnder(*rail, *cell);
    }
    if (!chosen) return;

    m_RailIndex = chosen->RailIndex() + 1;
    chosen->LinkRail(this);
    LinkRail(chosen);
    SetJoint(*chosenCell, *ownCell, isRemoved);
    SetJoint(*ownCell, *chosenCell, isRemoved);
}

void HexRail::SetJoint(const GridSlot& start, const GridSlot& target, bool isRemoved) const {
    Hexagon* startHex = start.Hex();
    HexJointHandler* handler = startHex ? startHex->JointHandler() : nullptr;
    if (!handler) return;
    glm::vec3 offset = target.GetTransform().Position() - start.GetTransform().Position();
    if (glm::length(offset) <= 0.0f) return;
    const HexagonData* type = nonJointableData;
    if (!isRemoved) {
        Hexagon* targetHex = target.Hex();
        type = targetHex ? targetHex->Data() : nullptr;
    }
    handler->SetJoint(glm::normalize(offset), type);
}

void HexRail::OnUndo() {
    Hexagon* own = Hex();
    GridSlot* ownCell = own ? own->GetGridSlotUnderneath() : nullptr;
    for (std::size_t i = m_LinkedRails.size(); i-- > 0;) {
        if (m_LinkedRails[i]) continue;
        m_LinkedRails.erase(m_LinkedRails.begin() + static_cast<std::ptrdiff_t>(i));
        if (!ownCell) continue;
        std::vector<GridSlot*> around = own->GetNeighbours();
        for (GridSlot* cell : lastPlacedTile)
            if (cell && std::find(around.begin(), around.end(), cell) != around.end()) SetJoint(*ownCell, *cell, true);
    }
}

} // namespace quillmere
