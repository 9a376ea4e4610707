#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

namespace quillmere {

class GridSlot;
class Hexagon;
class PositionTweener;
class RotationTweener;
class Tile;

// The tile being placed (and the hidden trial tiles of the fit test): owns
// the tile's hex pieces, gives them their types, glides to the point it
// should snap to, turns in steps of 60 degrees, tells whether it can be laid
// down where it belongs, shows the placement preview under each hex and
// finally binds each hex to the cell under it, raising TilePlaced.
class TileController : public engine::Component {
public:
    // Authored: moves the pivot that carries the hexes (the drop on placement).
    engine::Ref<quillmere::PositionTweener> hexagonsPivotTweener;
    // Where the tile belongs; the fit test is made there.
    glm::vec3 targetPos{0.0f};
    // The facing every hex keeps while the tile turns.
    glm::vec3 worldForward{0.0f, 0.0f, 1.0f};
    // A hex this tile covered on a replaceable cell, that cell, and whether
    // the board listed the cell as available then.
    struct CoveredHex {
        engine::Ref<GridSlot> cell;
        engine::Ref<Hexagon> hex;
        bool listedAvailable = false;
    };
    // Hexes this tile covered on replaceable cells and hid, in the order of its hexes.
    std::vector<CoveredHex> replaceableHex;

    bool Rotating() const { return m_Rotating; }
    bool isPlaced() const { return m_IsPlaced; }
    // The hex pieces below the tile, in the template's order: the order of the
    // tile's hex types and of the cells in TilePlaced.
    const std::vector<Hexagon*>& Hexes();
    quillmere::RotationTweener* RotationTweener();
    quillmere::PositionTweener* PositionTweener();
    // The tile it was initialised with, or null.
    const Tile* GetTile() const { return m_Tile; }

    void Init(const Tile& tile);
    void SetTargetPos(glm::vec3 pos) { targetPos = pos; }
    // Glides to a new target; ignored for the current target and once placed.
    void SnapPosition(glm::vec3 pos);
    // Every hex stands over an available cell, judged at the target; false while turning.
    bool CanPlace();
    // One 60-degree turn; a positive (or zero) delta decreases the angle about
    // the up axis. Dropped while a turn runs.
    void Rotate(float delta);
    // Binds each hex to the cell under it and raises TilePlaced. The caller
    // makes sure CanPlace holds.
    void Place();
    void UpdatePlacementPreview();
    // The drop's landing: the tile-drop sound with that volume factor.
    void OnTileDrop(float volumeMultiplier);

    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine RotationUpdate();

    std::vector<Hexagon*> m_Hexes;
    bool m_HexesFound = false;
    engine::Ref<quillmere::RotationTweener> m_RotationTweener;
    engine::Ref<quillmere::PositionTweener> m_PositionTweener;
    const Tile* m_Tile = nullptr;
    bool m_Rotating = false;
    bool m_IsPlaced = false;
};

} // namespace quillmere
