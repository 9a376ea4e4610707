/*
 * Keeps track of which hex stands on a cell and answers whether another may be put there. Start
 * adopts an authored child hex and, on a start cell, spawns a pawn for it. From Awake to OnDestroy
 * the cell also listens for destroyed pawns, and a matching start cell spawns a replacement and
 * passes it the path through BoardSeams.
 */
#include "board/GridSlot.h"

#include "board/BoardSeams.h"
#include "board/Hexagon.h"
#include "core/EventsManager.h"
#include "core/HexagonData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"

namespace quillmere {

namespace {

// A piece without data counts as not replaceable, so it blocks its cell.
bool HoldsReplaceable(const Hexagon* piece) {
    return piece && piece->Data() && piece->Data()->IsReplaceable();
}

// A pawn template of the type, chosen at random, or null when none resolves.
const engine::Template* PawnTemplate(const HexagonData& type) {
    TemplateRef pawn = type.PathfinderPawnPrefab();
    if (pawn.IsEmpty()) return nullptr;
    const engine::Template* found = pawn.Resolve();
    if (!found) engine::Log::Warning("Pawn template \"" + pawn.name + "\" is not registered");
    return found;
}

} // namespace

// Null empties the cell but leaves m_LastHexData alone, which keeps the departed type available to
// LastHexData.
void GridSlot::SetHex(Hexagon* piece) {
    hex = piece;
    if (!piece) return;
    m_LastHexData = piece->Data();
    piece->m_HeldBy = this;
}

bool GridSlot::IsAvailable() const {
    if (isObstacle) return false;
    Hexagon* piece = Hex();
    return !piece || HoldsReplaceable(piece);
}

bool GridSlot::IsReplaceable() const { return HoldsReplaceable(Hex()); }

void GridSlot::Awake() { EventsManager::PawnDestroyed.Add(this, &GridSlot::OnPawnDestroyed); }

void GridSlot::OnDestroy() { EventsManager::PawnDestroyed.Remove(this, &GridSlot::OnPawnDestroyed); }

void GridSlot::Start() {
    if (Hexagon* piece = GetGameObject().GetComponentInChildren<Hexagon>()) {
        SetHex(piece);
        m_IsBurnable = false;
        if (pathfinderType == PathfinderTypes::Start && piece->Data()) {
            if (const engine::Template* pawn = PawnTemplate(*piece->Data()))
                engine::Runtime::Current().Instantiate(*pawn, &piece->CapParent());
        }
    }
    if (isObstacle) HideObstacleSprite();
}

void GridSlot::OnDisable() {
    if (Hexagon* piece = Hex()) piece->SetEnabled(false);
}

void GridSlot::OnPawnDestroyed(const HexagonData& hexData, const std::vector<GridSlot*>& path,
                               engine::GameObject* /*obj*/) {
    Hexagon* piece = Hex();
    // Types are compared by address, so the event must carry the very HexagonData the cell's piece
    // uses now; an empty cell ignores it.
    if (pathfinderType != PathfinderTypes::Start || !piece || piece->Data() != &hexData) return;
    const engine::Template* pawn = PawnTemplate(hexData);
    if (!pawn) return;
    engine::GameObject& spawned = engine::Runtime::Current().Instantiate(*pawn, &piece->GetTransform());
    // The hand-over is optional; without one the new pawn exists but receives no path here.
    if (auto& handOver = BoardSeams::Current().pawnPathFound) handOver(spawned, hexData, path);
}

void GridSlot::HideObstacleSprite() {
    if (auto* sprite = GetGameObject().GetComponentInChildren<engine::SpriteRenderer>()) sprite->SetEnabled(false);
}

} // namespace quillmere
