#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace quillmere {

class GridSlot;
class Hexagon;
class HexagonData;

// The rail on a rail hex. When its hex is placed (or re-dressed by a
// terraform) it links itself to the neighbouring rail that is furthest along
// its track, and both ends of the link get a joint toward each other so the
// joint view draws a connected track. Links are kept on both sides; an undo
// drops the links to the rails it destroyed.
class HexRail : public engine::Component {
public:
    // Authored: the first rail of a track (its index is 0).
    bool isRailStart = false;
    // Authored: a type none of the rail's joinable types lists; sent to a
    // joint handler to take a joint away.
    const HexagonData* nonJointableData = nullptr;

    // Position along the track: one more than the rail it linked to.
    std::int32_t RailIndex() const { return m_RailIndex; }
    // The rails this one is linked to, in the order the links were made (a
    // rail linked twice is listed twice). Destroyed rails read as empty.
    const std::vector<engine::Ref<HexRail>>& LinkedRails() const { return m_LinkedRails; }
    // The piece on the rail's object or its nearest ancestor.
    Hexagon* Hex() const;
    // The cells of the last tile placed on the board.
    const std::vector<GridSlot*>& LastPlacedTile() const { return lastPlacedTile; }

    void LinkRail(HexRail* link) { m_LinkedRails.emplace_back(link); }

    void OnTilePlaced(const std::vector<GridSlot*>& tileSlots);
    void OnHexTransformed(Hexagon& hex);
    // Runs after the tile supply's undo has destroyed the last tile's pieces.
    void OnUndo();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void JointRails(bool isRemoved);
    // Tells start's joint handler about the neighbour at target.
    void SetJoint(const GridSlot& start, const GridSlot& target, bool isRemoved) const;

    std::int32_t m_RailIndex = 0;
    std::vector<engine::Ref<HexRail>> m_LinkedRails;
    mutable engine::Ref<Hexagon> m_Hex;
    std::vector<GridSlot*> lastPlacedTile;
};

} // namespace quillmere
