#pragma once

#include <vector>

#include "board/SlotSet.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class MeshRenderer;
class Transform;
} // namespace engine

namespace quillmere {

class GridSlot;
class HexagonData;

// One hex piece: a scene object showing one terrain type that, once placed,
// stands on one board cell. This holds what the board needs of it: its type,
// the base mesh that carries its cap (and a pawn on a start cell), and the
// cell underneath.
class Hexagon : public engine::Component {
public:
    const HexagonData* Data() const { return data; }
    // Changes the piece's type; the cell holding the piece remembers it, so the
    // type can still be read there after the piece is gone.
    void SetData(const HexagonData* hexData);

    // The base mesh; its transform carries the cap. Null when not authored.
    engine::MeshRenderer* HexCapMesh() const { return hexMesh.Get(); }
    // The transform that carries the cap: the base mesh's, or the piece's own.
    engine::Transform& CapParent() const;

    // The cell under the piece: a ray cast straight down from 10 units above it
    // against the "GridSlot" layer, else the cell on the piece or its nearest
    // ancestor.
    GridSlot* GetGridSlotUnderneath() const;

    // The existing cells around the cell underneath, in the fixed clockwise
    // order; none when the piece stands on no cell.
    std::vector<GridSlot*> GetNeighbours() const;
    // Some neighbour cell holds a hex of one of the types; with no list at
    // all, any neighbour hex will do. An empty list never matches.
    bool HasNeighbourOfType(const std::vector<const HexagonData*>* adjacentTypes) const;
    // Every neighbour cell outside center holds a hex of one of the types.
    // Cells missing at the border do not count against the piece.
    bool HasAllNeighbourOfType(const std::vector<const HexagonData*>& surroundedTypes, const SlotSet& center) const;
    // At the border (fewer than six neighbour cells) or beside an obstacle.
    // Empty neighbour cells do not make an edge.
    bool IsOnEdge() const;

    // Authored for starting hexes.
    const HexagonData* data = nullptr;
    engine::Ref<engine::MeshRenderer> hexMesh;

private:
    friend class GridSlot;
    // The cell that holds this piece, told by GridSlot::SetHex.
    engine::Ref<GridSlot> m_HeldBy;
};

} // namespace quillmere
