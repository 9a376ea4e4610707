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

// The tile being placed: owns the tile's hex pieces, gives them their types,
// glides to the point it should snap to, turns in steps of 60 degrees, tells
// whether it can be laid down where it belongs, shows the placement preview
// under each hex and finally binds each hex to its cell, raising TilePlaced.
// Where its hexes land and whether they fit is the rules' answer for the
// board: the shape turned by the tile's turns about the cell at the target,
// never what lies under the pieces on screen.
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
    // The rules' fit of the shape at the cell under the target, with the
    // tile's turns: every hex lands on an available cell. False while turning.
    bool CanPlace();
    // The cell each hex lands on at the target, in the order of the hexes;
    // null for a hex off the board (or all of them off a cell).
    std::vector<GridSlot*> LandingCells() const;
    // The tile's turn about the up axis in steps of 60 degrees, 0 to 5.
    int Turns() const;
    // The cells the tile was laid on, in the order of its hexes; empty before.
    const std::vector<GridSlot*>& PlacedCells() const { return m_PlacedCells; }
    // One 60-degree turn; a positive (or zero) delta decreases the angle about
    // the up axis. Dropped while a turn runs.
    void Rotate(float delta);
    // Binds each hex to the cell it lands on and raises TilePlaced. The
    // caller makes sure CanPlace holds; where it does not, nothing is laid
    // (logged).
    void Place();
    void UpdatePlacementPreview();
    // The drop's landing: the tile-drop sound with that volume factor.
    void OnTileDrop(float volumeMultiplier);

    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine RotationUpdate();
    // The tile stays where the fit test put it, at its target: a glide still
    // under way would pull it back along its way, and its end would show the
    // preview again.
    void StopGlide();
    // The board's cell whose centre the target stands over (seen from above), or null.
    const GridSlot* PivotCell() const;

    std::vector<Hexagon*> m_Hexes;
    std::vector<GridSlot*> m_PlacedCells;
    bool m_HexesFound = false;
    engine::Ref<quillmere::RotationTweener> m_RotationTweener;
    engine::Ref<quillmere::PositionTweener> m_PositionTweener;
    const Tile* m_Tile = nullptr;
    bool m_Rotating = false;
    bool m_IsPlaced = false;
};

} // namespace quillmere
