/*
 * Draws rides over linked rails and starts a new one when a ride ends or the hex below is gone.
 * Start remembers the home hex and hands over the first path; from then on OnPathEndReached looks
 * at the cell below and sets the next. Respawn moves the cart home and goes through that same
 * method. CellBelow reads the stored hit, so CastDown has to run before it.
 */
#include "board/Cart.h"

#include <algorithm>

#include "board/GridSlot.h"
#include "board/HexRail.h"
#include "board/Hexagon.h"
#include "core/EventsManager.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/MeshRenderer.h"
#include "engine/Physics.h"
#include "engine/Ray.h"
#include "engine/Runtime.h"

namespace quillmere {

namespace {

bool IsWithin(const engine::GameObject& object, const engine::GameObject& root) {
    for (const engine::GameObject* node = &object; node; node = node->Parent())
        if (node == &root) return true;
    return false;
}

} // namespace

HexRail* Cart::StartRail() const {
    Hexagon* start = StartHex();
    return start ? start->Rail() : nullptr;
}

void Cart::Start() {
    mine = StartHex();
    Hexagon* start = StartHex();
    if (!start) return;
    if (const HexagonData* type = start->Data()) OnPathFound(*type, std::make_shared<Path>(CreateCartPath(*start)));
    SwitchOffStartCollider(*start);
}

void Cart::SwitchOffStartCollider(Hexagon& start) {
    // The cart may still stand below its start hex; its own colliders stay.
    for (engine::BoxCollider* box : start.GetGameObject().GetComponentsInChildren<engine::BoxCollider>()) {
        if (IsWithin(box->GetGameObject(), GetGameObject())) continue;
        // Deactivates the collider's whole object, and only for the first box found that does not
        // belong to the cart.
        box->GetGameObject().SetActive(false);
        return;
    }
}

void Cart::OnEnable() {
    EventsManager::TileRemoved.Add(this, &Cart::OnTileRemoved);
}

void Cart::OnDisable() {
    EventsManager::TileRemoved.Remove(this, &Cart::OnTileRemoved);
}

Pawn::Path Cart::CreateCartPath(const Hexagon& origin) {
    Path ride;
    GridSlot* current = origin.GetGridSlotUnderneath();
    if (!current) return ride;
    ride.push_back(current);
    engine::Random& random = engine::Runtime::Current().GetRandom();
    int draws = 0;
    while (true) {
        Hexagon* hex = current->Hex();
        HexRail* rail = hex ? hex->Rail() : nullptr;
        if (!rail || rail->LinkedRails().empty()) break;
        const auto& links = rail->LinkedRails();
        HexRail* drawn = links[static_cast<std::size_t>(random.Range(0, static_cast<int>(links.size())))].Get();
        // Tested before the drawn link is used, so with kMaxDraws at 101 a step has 100 usable
        // draws. A link back to a visited cell costs a draw too: on a ride A, B where B links only
        // to A, 100 draws are rejected and the 101st ends the ride at B.
        if (++draws == kMaxDraws) break;
        Hexagon* piece = drawn ? drawn->Hex() : nullptr;
        GridSlot* cell = piece ? piece->GetGridSlotUnderneath() : nullptr;
        if (!cell || std::find(ride.begin(), ride.end(), cell) != ride.end()) continue;
        ride.push_back(cell);
        current = cell;
        draws = 0;
    }
    return ride;
}

void Cart::OnPathEndReached() {
    // Emptied first, so that the early returns below leave the cart without a path rather than
    // with the finished one.
    SharedPath()->clear();
    SetPathIndex(0);
    hit = CastDown();
    GridSlot* cell = CellBelow();
    // Without a cell underneath the cart stands from then on.
    if (!cell) return;
    Hexagon* under = cell->Hex();
    if (!under) {
        // The ride led onto a cell that an undo emptied on the way: back to the start.
        if (!m_Respawning) StartCoroutine(Respawn());
        return;
    }
    SetStartHex(under);
    GetTransform().SetForward(-GetTransform().Forward());
    SetPath(std::make_shared<Path>(CreateCartPath(*under)));
}

void Cart::SetOff() {
    if (IsMoving() || m_Respawning) return;
    OnPathEndReached();
    SetNextInterpolation();
}

std::optional<engine::RaycastHit> Cart::CastDown() const {
    glm::vec3 position = GetTransform().Position();
    engine::Ray ray({position.x, position.y + 1.0f, position.z}, {0.0f, -1.0f, 0.0f});
    return engine::Physics::Current().Raycast(ray, engine::LayerMask::GetMask("GridSlot"));
}

GridSlot* Cart::CellBelow() {
    engine::GameObject* object = hit ? hit->GetGameObject() : nullptr;
    return object ? object->GetComponent<GridSlot>() : nullptr;
}

void Cart::OnTileRemoved() {
    hit = CastDown();
    GridSlot* cell = CellBelow();
    // The event does not say which tile went, so the cart checks its own cell; with no cell below,
    // or one that still has its hex, nothing happens.
    if (cell && !cell->Hex()) StartCoroutine(Respawn());
}

engine::Routine Cart::Respawn() {
    engine::Ref<engine::MeshRenderer> look = GetGameObject().GetComponentInChildren<engine::MeshRenderer>();
    if (look) look->SetEnabled(false);
    SharedPath()->clear();
    if (Hexagon* home = mine.Get()) {
        GetTransform().SetPosition(home->GetTransform().Position());
        ResetInterpolation(-home->GetTransform().Forward());
        // The flag covers only this call, not the hidden wait after it. If the home cell has no
        // hex either, OnPathEndReached then returns instead of starting another Respawn.
        m_Respawning = true;
        OnPathEndReached();
        m_Respawning = false;
    }
    co_await engine::WaitForSeconds{kRespawnHidden};
    if (look) look->SetEnabled(true);
}

} // namespace quillmere
