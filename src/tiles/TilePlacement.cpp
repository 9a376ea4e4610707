/*
 * Turns input events into the movement and the ending of one tile's placement. The handlers mostly
 * record pointer, cursor and turn; LateUpdate then casts a ray onto the cells and sends the tile
 * to the cell it hits. Release, PlaceIfFits and Cancel all finish through EndPlacement, which
 * alone sets the state back to None. OnTileSelected fills currentTile, and laying or cancelling
 * the tile empties it, so the steps that follow find no tile to work on.
 */
#include "tiles/TilePlacement.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "board/GridSlot.h"
#include "board/Hexagon.h"
#include "core/EventsManager.h"
#include "core/TemplateRef.h"
#include "core/TileData.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LayerMask.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "tiles/Tile.h"
#include "tiles/TileController.h"
#include "tiles/TileManager.h"

namespace quillmere {

namespace {

// The mask limits the cast to the "GridSlot" layer, so colliders on other layers cannot hide a
// cell from it.
std::optional<engine::RaycastHit> CastOntoCells(const engine::Ray& ray) {
    return engine::Physics::Current().Raycast(ray, engine::LayerMask::GetMask("GridSlot"));
}

GridSlot* CellHit(const std::optional<engine::RaycastHit>& hit) {
    engine::GameObject* object = hit ? hit->GetGameObject() : nullptr;
    return object ? object->GetComponent<GridSlot>() : nullptr;
}

void ShowHex(GridSlot& cell, bool shown) {
    if (Hexagon* hex = cell.Hex()) hex->GetGameObject().SetActive(shown);
}

} // namespace

TilePlacement::TilePlacement() {
    const engine::Screen& screen = engine::Screen::Current();
    // Both margins are measured once here, whereas IsInsideScreen reads the screen's size anew at
    // each test.
    ScreenWidthOffset = static_cast<float>(screen.Width() / 10);
    ScreenHeightOffset = static_cast<float>(screen.Height() / 10);
}

void TilePlacement::Awake() {
    Singleton::Awake();
    EventsManager::TouchInputPosition.Add(this, &TilePlacement::OnTouchInputPosition);
    EventsManager::TouchInputUp.Add(this, &TilePlacement::OnTouchInputUp);
    EventsManager::DragInput.Add(this, &TilePlacement::OnDragInput);
    EventsManager::RotateTileInput.Add(this, &TilePlacement::OnRotateClick);
}

void TilePlacement::OnDestroy() {
    EventsManager::TouchInputPosition.Remove(this, &TilePlacement::OnTouchInputPosition);
    EventsManager::TouchInputUp.Remove(this, &TilePlacement::OnTouchInputUp);
    EventsManager::DragInput.Remove(this, &TilePlacement::OnDragInput);
    EventsManager::RotateTileInput.Remove(this, &TilePlacement::OnRotateClick);
}

void TilePlacement::Start() {
    // The ray points straight down for good; AddInputOffset later moves its origin and leaves the
    // direction alone.
    rayPosition = engine::Ray(placementRayOrigin, -VectorUp);
    mainCamera = engine::Camera::Main();
}

engine::Camera* TilePlacement::Camera() {
    // Looked up again whenever the reference is empty. The result can still be null, so callers
    // have to check it.
    if (!mainCamera) mainCamera = engine::Camera::Main();
    return mainCamera.Get();
}

void TilePlacement::OnTileSelected(const Tile& tile) {
    if (m_PlacementState == PlacementStates::Placing) return;
    engine::Runtime& runtime = engine::Runtime::Current();
    const TemplateRef& prefab = tile.TileData().ControllerPrefab();
    const engine::Template* controller = prefab.Resolve(runtime.Templates());
    engine::GameObject* object = controller ? &runtime.Instantiate(*controller) : nullptr;
    TileController* placing = object ? object->GetComponent<TileController>() : nullptr;
    if (!placing) {
        // Without a controller the placement could never end.
        engine::Log::Error("Tile shape \"" + tile.TileData().TileName() + "\" has no tile controller template \"" +
                           prefab.name + "\"");
        if (object) runtime.DestroyImmediate(*object);
        return;
    }
    // No placement field has changed before this point, so a failed pick leaves the driver ready
    // for the next one.
    m_PlacementState = PlacementStates::Placing;
    // The desktop's mouse button doubles as the first finger; a real finger never holds it.
    m_MouseCarried = engine::Input::Current().GetMouseButton(0);
    currentTile = placing;
    // Has to run before SetTargetPos below, which takes the position chosen here as the tile's
    // first target.
    BeginObjectPlacement(*object);
    placing->Init(tile);
    // The tile belongs where it appeared until it first glides.
    placing->SetTargetPos(object->GetTransform().Position());
    object->GetTransform().RotateAround(object->GetTransform().Position(), VectorUp, m_TileRotation);
    EventsManager::TileSelected.Raise(tile);
}

void TilePlacement::BeginObjectPlacement(engine::GameObject& object) {
    if (engine::Camera* camera = Camera()) {
        // With no cell under the finger the object stays where it was instantiated, and the cursor
        // starts above that spot.
        if (GridSlot* cell = CellHit(CastOntoCells(camera->ScreenPointToRay(inputPosition))))
            object.GetTransform().SetPosition(cell->GetTransform().Position());
    }
    placementRayOrigin = object.GetTransform().Position() + VectorUp;
    EventsManager::BeginPlacement.Raise();
}

void TilePlacement::OnDragInput(glm::vec2 delta) {
    deltaPosition = {horizontalPlacementMovementSpeed * delta.x, 0.0f, verticalPlacementMovementSpeed * delta.y};
    float yaw = 0.0f;
    if (engine::Camera* camera = Camera()) yaw = camera->GetTransform().EulerAngles().y;
    // Applying the camera's yaw alone makes drags follow the view's heading while the cursor keeps
    // its height. At the default speeds a drag of (0.1, 0.05) becomes (0.95, 0, 0.8), and with a
    // yaw of 90 degrees it is added as (0.8, 0, -0.95).
    glm::quat turn = glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f));
    placementRayOrigin += turn * deltaPosition;
}

void TilePlacement::LateUpdate() {
    if (m_PlacementState == PlacementStates::None) return;
    if (m_MouseCarried) {
        FollowPointer();
        return;
    }
    AddInputOffset();
    hit = CastOntoCells(rayPosition);
    GridSlot* cell = CellHit(hit);
    // A miss keeps the last hoveredSlot, so the cursor can still settle back on it; FollowPointer
    // clears it instead.
    if (!cell) return;
    hoveredSlot = cell;
    // A cell beyond the screen margins still counts as hovered, but the tile is not sent to it.
    if (!IsInsideScreen(cell->GetTransform().Position())) return;
    Hover(*cell);
}

void TilePlacement::FollowPointer() {
    engine::Camera* camera = Camera();
    if (!camera) return;
    hit = CastOntoCells(camera->ScreenPointToRay(inputPosition));
    GridSlot* cell = CellHit(hit);
    // Off the board the tile waits where it was; a release there cancels it.
    hoveredSlot = cell;
    if (!cell) return;
    // Keeps the cursor above the target, because PlaceIfFits compares the two before it lays the
    // tile.
    placementRayOrigin = cell->GetTransform().Position() + VectorUp;
    Hover(*cell);
}

void TilePlacement::Hover(GridSlot& cell) {
    if (m_PlacementState == PlacementStates::Placing) {
        if (TileController* placing = currentTile.Get()) placing->SnapPosition(SnapTarget(cell));
    }
    UpdateHoveredSlotsState();
}

void TilePlacement::AddInputOffset() {
    // The cursor counts as still only when it equals last frame's position exactly, so the
    // smallest drag restarts the wait. With frames of 0.125 s it jumps to the cell's centre on the
    // third still frame (0.375 >= 0.3). The jumped position is stored as the previous one, so the
    // jump itself does not count as movement.
    if (placementRayOrigin == prevPlacementRayOrigin) {
        timeSinceLastPlacementMovement += engine::Time::DeltaTime();
        if (timeSinceLastPlacementMovement >= kSettleSeconds && hoveredSlot)
            placementRayOrigin = hoveredSlot->GetTransform().Position() + VectorUp;
    } else {
        timeSinceLastPlacementMovement = 0.0f;
    }
    prevPlacementRayOrigin = placementRayOrigin;
    rayPosition.origin = placementRayOrigin;
}

bool TilePlacement::IsInsideScreen(glm::vec3 position) const {
    const engine::Camera* camera = mainCamera.Get();
    if (!camera) return true;
    glm::vec3 point = camera->WorldToScreenPoint(position);
    const engine::Screen& screen = engine::Screen::Current();
    float width = static_cast<float>(screen.Width()), height = static_cast<float>(screen.Height());
    // The top bound lies inside the screen and the other three outside it: a 1000 by 2000 screen
    // accepts x from -100 to 1100 and y from -200 to 1800.
    return point.x >= -ScreenWidthOffset && point.x <= width + ScreenWidthOffset && point.y >= -ScreenHeightOffset &&
           point.y <= height - ScreenHeightOffset;
}

glm::vec3 TilePlacement::SnapTarget(const GridSlot& cell) {
    float h = 0.0f;
    if (TileController* placing = currentTile.Get()) {
        // Takes the tallest standing hex under any part of the tile, so heights of 0.2 and 0.5
        // raise the target by 1.0. Over empty cells h stays 0 and the target is the cell's own
        // position.
        for (Hexagon* hex : placing->Hexes()) {
            GridSlot* under = hex->GetGridSlotUnderneath();
            if (Hexagon* standing = under ? under->Hex() : nullptr) h = std::max(h, standing->Height());
        }
    }
    return cell.GetTransform().Position() + VectorUp * (2.0f * h);
}

void TilePlacement::UpdateHoveredSlotsState() {
    if (m_PlacementState != PlacementStates::Placing) return;
    // Everything hidden last time is shown before the current cells are hidden, so a cell the tile
    // has left gets its hex back and one still covered ends up hidden again.
    for (const engine::Ref<GridSlot>& cell : prevHoveredSlots)
        if (cell && cell->IsReplaceable()) ShowHex(*cell, true);
    prevHoveredSlots.clear();
    TileController* placing = currentTile.Get();
    if (!placing) return;
    for (GridSlot* cell : placing->LandingCells()) {
        if (!cell || !cell->IsReplaceable()) continue;
        ShowHex(*cell, false);
        prevHoveredSlots.emplace_back(cell);
    }
}

void TilePlacement::OnTouchInputUp() {
    TileController* placing = currentTile.Get();
    if (m_PlacementState != PlacementStates::Placing || !placing) return;
    // The pointer may have moved in the frame it let go: the tile goes where it is now.
    if (m_MouseCarried) FollowPointer();
    // A tile that fits but never hovered a cell is not laid down: cancelled,
    // so the end of the placement never reports a tile that is not there.
    EndPlacement(placing->CanPlace() && hoveredSlot);
}

void TilePlacement::EndPlacement(bool placed) {
    if (placed)
        Place();
    else
        CancelPlacement();
    // Raised while the state is still Placing, so a listener that picks another tile from here is
    // refused by OnTileSelected.
    EventsManager::EndPlacement.Raise(placed);
    // Needs the state to be Placing, or it returns at once. With currentTile emptied it shows the
    // hidden hexes and hides no new ones.
    UpdateHoveredSlotsState();
    m_PlacementState = PlacementStates::None;
    m_MouseCarried = false;
}

void TilePlacement::CarryTo(const GridSlot& cell) {
    if (m_PlacementState != PlacementStates::Placing) return;
    // Only the cursor moves here; the next LateUpdate finds the cell below it and starts the
    // glide.
    placementRayOrigin = cell.GetTransform().Position() + VectorUp;
}

bool TilePlacement::PlaceIfFits() {
    TileController* placing = currentTile.Get();
    if (m_PlacementState != PlacementStates::Placing || !placing || !hoveredSlot) return false;
    // The cell the tile was sent to, not one it passes on its way there.
    const glm::vec3 sent = placementRayOrigin - VectorUp;
    // Until LateUpdate has cast from the new cursor position, hoveredSlot is still the earlier
    // cell. A tile sent to x 2, z 3 while x 1, z 3 is hovered is 1 unit off, so the call returns
    // false and the placement goes on.
    if (glm::distance(glm::vec2(sent.x, sent.z), glm::vec2(hoveredSlot->GetTransform().Position().x,
                                                           hoveredSlot->GetTransform().Position().z)) > 0.01f)
        return false;
    if (!placing->CanPlace()) return false;
    EndPlacement(true);
    return true;
}

void TilePlacement::Cancel() {
    if (m_PlacementState == PlacementStates::Placing) EndPlacement(false);
}

void TilePlacement::Place() {
    // A laid tile resets the turn, so the angle reaches the next pick only after a cancelled
    // placement.
    m_TileRotation = 0.0f;
    TileController* placing = currentTile.Get();
    if (!placing || !hoveredSlot || !placing->CanPlace()) return;
    placing->Place();
    if (TileManager* supply = TileManager::Instance()) supply->previousTile = placing;
    currentTile = nullptr;
}

void TilePlacement::CancelPlacement() {
    if (TileController* placing = currentTile.Get()) engine::Runtime::Current().Destroy(placing->GetGameObject());
    // Emptied at once, so the update of hidden hexes in EndPlacement no longer sees the cancelled
    // tile.
    currentTile = nullptr;
}

void TilePlacement::OnRotateClick(int delta) {
    if (TileController* placing = currentTile.Get()) placing->Rotate(static_cast<float>(delta));
    // Runs without a tile too, which turns the next pick. Two steps of 1 take the angle from 0 to
    // -120 degrees; it is not wrapped, so six give -360, the same facing as 0.
    m_TileRotation -= static_cast<float>(delta) * 60.0f;
}

} // namespace quillmere
