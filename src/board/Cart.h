#pragma once

#include <optional>
#include <vector>

#include "board/Pawn.h"
#include "engine/RaycastHit.h"
#include "engine/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace quillmere {

class HexRail;

// A pawn that rides the linked rails: from its start hex it takes a random
// ride along the links without entering a cell twice, and at the ride's end
// it turns round and takes a new ride from where it stands. When an undo
// takes away the hex under it, it goes back to the hex it started on.
class Cart : public Pawn {
public:
    static constexpr int kMaxDraws = 101;
    static constexpr float kRespawnHidden = 0.5f;

    // The hex the cart started on, where it comes back to.
    Hexagon* Mine() const { return mine.Get(); }
    // The rail of the hex the current ride started from.
    HexRail* StartRail() const;

    // A random ride from origin's cell along the rails' links: each step
    // draws links of the current cell's rail until one leads to a cell not
    // yet on the ride; the ride ends at a rail without links or after the
    // 101st draw of one step.
    static Path CreateCartPath(const Hexagon& origin);

    void OnTileRemoved();
    // A standing cart takes a new ride from the cell underneath, when there is
    // one to take; a riding cart rides on.
    void SetOff();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Turns round and sets off on a new ride from the cell underneath, or
    // goes back to the start when that cell has lost its hex.
    void OnPathEndReached() override;

private:
    // Straight down from one unit above the cart, against the cells.
    std::optional<engine::RaycastHit> CastDown() const;
    GridSlot* CellBelow();
    engine::Routine Respawn();
    void SwitchOffStartCollider(Hexagon& start);

    engine::Ref<Hexagon> mine;
    std::optional<engine::RaycastHit> hit;
    bool m_Respawning = false;
};

} // namespace quillmere
