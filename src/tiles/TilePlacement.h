#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "core/Singleton.h"
#include "engine/Ray.h"
#include "engine/RaycastHit.h"
#include "engine/Ref.h"
#include "tiles/PlacementStates.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace quillmere {

class GridSlot;
class Tile;
class TileController;

// Runs the placement of one tile. Picking an offered tile makes its
// controller on the board under the finger; from then on drags move an
// invisible cursor above the board, and the tile glides to the cell the
// cursor looks down on (lifted over hexes already standing there). A still
// finger lets the cursor settle over the centre of that cell. Hexes of
// replaceable types under the tile are hidden while it hovers. Lifting the
// finger places the tile where it fits and cancels it otherwise. The angle
// chosen with the rotate control carries over to the next picked tile.
//
// A tile picked with the mouse is carried under the pointer instead: the
// cell the camera sees under the pointer is the target, and letting go lays
// the tile there (or cancels it when the pointer is off the board). A finger
// keeps the cursor offset so that it never covers the tile it carries.
class TilePlacement : public Singleton<TilePlacement> {
public:
    // How long the cursor must rest before it settles on the hovered cell.
    static constexpr float kSettleSeconds = 0.3f;

    TilePlacement();

    // Authored: world units of cursor movement per viewport unit of drag.
    float horizontalPlacementMovementSpeed = 9.5f;
    float verticalPlacementMovementSpeed = 16.0f;

    PlacementStates PlacementState() const { return m_PlacementState; }
    // The turn, in degrees, given to the next picked tile.
    float TileRotation() const { return m_TileRotation; }
    TileController* CurrentTile() const { return currentTile.Get(); }
    GridSlot* HoveredSlot() const { return hoveredSlot.Get(); }
    glm::vec3 PlacementRayOrigin() const { return placementRayOrigin; }
    // The tile being placed was picked with the mouse and follows the pointer.
    bool MouseCarried() const { return m_MouseCarried; }

    engine::Ref<TileController> currentTile;
    engine::Ref<GridSlot> hoveredSlot;
    // Replaceable cells whose hexes the driver has hidden.
    std::vector<engine::Ref<GridSlot>> prevHoveredSlots;
    engine::Ray rayPosition;
    std::optional<engine::RaycastHit> hit;
    glm::vec2 inputPosition{0.0f};
    glm::vec3 deltaPosition{0.0f};
    glm::vec3 placementRayOrigin{0.0f};
    glm::vec3 prevPlacementRayOrigin{0.0f};
    glm::vec3 VectorUp{0.0f, 1.0f, 0.0f};
    engine::Ref<engine::Camera> mainCamera;
    float timeSinceLastPlacementMovement = 0.0f;
    // Margins of the screen-edge test, in pixels: a tenth of the screen.
    float ScreenWidthOffset = 0.0f;
    float ScreenHeightOffset = 0.0f;

    // The player picked an offered tile; ignored while a tile is being placed.
    void OnTileSelected(const Tile& tile);

    void OnTouchInputPosition(glm::vec2 position) { inputPosition = position; }
    void OnTouchInputUp();
    void OnDragInput(glm::vec2 delta);
    void OnRotateClick(int delta);

    // For keys and game controllers, which carry the tile from cell to cell:
    // the tile glides to the cell (its fit shown as for a drag); placing lays
    // it down only where it fits and keeps carrying it otherwise; cancelling
    // puts it back in the tray.
    void CarryTo(const GridSlot& cell);
    bool PlaceIfFits();
    void Cancel();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void BeginObjectPlacement(engine::GameObject& object);
    void AddInputOffset();
    // The mouse's placement step: the cell under the pointer becomes the target.
    void FollowPointer();
    void Hover(GridSlot& cell);
    bool IsInsideScreen(glm::vec3 position) const;
    // Where the tile would glide: the cell raised above the tallest hex
    // already on the cells under the tile.
    glm::vec3 SnapTarget(const GridSlot& cell);
    void UpdateHoveredSlotsState();
    void Place();
    void CancelPlacement();
    void EndPlacement(bool placed);
    engine::Camera* Camera();

    PlacementStates m_PlacementState = PlacementStates::None;
    float m_TileRotation = 0.0f;
    bool m_MouseCarried = false;
};

} // namespace quillmere
