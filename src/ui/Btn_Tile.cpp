/*
 * Keeps a tray tile's picture in step with the board view and turns presses into rotate or pick-up
 * requests. Three events drive the picture: a camera turn adds its delta to the pivot, a rotate
 * input starts a short timed turn, and the end of a placement recomputes the angle from scratch.
 * LateUpdate advances the timed turn and then levels the icons. Pressing down blocks camera
 * rotation, and the tap and release handlers allow it again.
 */
#include "ui/Btn_Tile.h"

#include <algorithm>

#include "core/EventsManager.h"
#include "core/HexagonData.h"
#include "core/LevelData.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "level/GameManager.h"
#include "tiles/CameraManager.h"
#include "tiles/Tile.h"
#include "tiles/TilePlacement.h"

namespace quillmere {

void Btn_Tile::Awake() {
    EventsManager::EndPlacement.Add(this, &Btn_Tile::OnEndPlacement);
    EventsManager::CameraRotation.Add(this, &Btn_Tile::OnCameraRotation);
    EventsManager::RotateTileInput.Add(this, &Btn_Tile::OnRotateTileInput);
}

void Btn_Tile::OnDestroy() {
    EventsManager::EndPlacement.Remove(this, &Btn_Tile::OnEndPlacement);
    EventsManager::CameraRotation.Remove(this, &Btn_Tile::OnCameraRotation);
    EventsManager::RotateTileInput.Remove(this, &Btn_Tile::OnRotateTileInput);
}

const std::vector<engine::Ref<engine::Image>>& Btn_Tile::HexImages() {
    // While hexesObj is unset the search is not marked as done, so a later call tries again.
    if (!m_HexImagesFound && hexesObj) {
        for (engine::Image* image : hexesObj->GetComponentsInChildren<engine::Image>(true))
            m_HexImages.emplace_back(image);
        m_HexImagesFound = true;
    }
    return m_HexImages;
}

void Btn_Tile::Init(const quillmere::Tile& tile) {
    m_Tile = &tile;
    GameManager* game = GameManager::Instance();
    const LevelData* level = game ? game->CurrentLevel() : nullptr;
    rotationDisabled = level && level->IsRotationDisabled();
    const auto& images = HexImages();
    const auto& hexes = tile.HexagonDatas();
    // Hexes and images are paired by position, and the shorter list sets the limit.
    for (std::size_t i = 0; i < hexes.size() && i < images.size(); ++i)
        if (images[i] && hexes[i]) images[i]->SetSprite(hexes[i]->Sprite());
    ResetOrientation();
}

// The tile as it would lie on the board, seen through the orbited camera.
void Btn_Tile::ResetOrientation() {
    if (!pivot) return;
    const CameraManager* camera = CameraManager::Instance();
    const TilePlacement* placement = TilePlacement::Instance();
    // With the camera at 90 and the tile at 60 the pivot shows 30; a missing manager counts as 0.
    const float degrees = (camera ? camera->RelativeRotation() : 0.0f) - (placement ? placement->TileRotation() : 0.0f);
    engine::Transform& turned = pivot->GetTransform();
    const glm::vec3 euler = turned.LocalEulerAngles();
    turned.SetLocalEulerAngles({euler.x, euler.y, degrees});
}

void Btn_Tile::OnEndPlacement(bool /*placed*/) {
    ResetOrientation();
}

void Btn_Tile::OnCameraRotation(float delta) {
    // During a timed turn LateUpdate writes the whole rotation from fixed end points, so a delta
    // added here would be overwritten.
    if (rotating || !pivot) return;
    pivot->GetTransform().Rotate({0.0f, 0.0f, delta});
}

// Tiles hidden with the tray keep still; the end of the placement turns them anew.
void Btn_Tile::OnRotateTileInput(std::int32_t direction) {
    if (!pivot || !IsActiveAndEnabled()) return;
    originRotation = pivot->GetTransform().Rotation();
    // Multiplying on the right turns the pivot about its own z axis; direction -1 gives -60
    // degrees.
    targetRotation = originRotation * glm::angleAxis(glm::radians(static_cast<float>(direction) * kStepDegrees),
                                                     glm::vec3(0.0f, 0.0f, 1.0f));
    rotationTime = 0.0f;
    rotating = true;
}

void Btn_Tile::LateUpdate() {
    if (rotating && pivot) {
        rotationTime += engine::Time::DeltaTime();
        // After 0.02 of the 0.05 seconds t is 0.4, which is 24 degrees of a 60 degree step. The
        // cap at 1 stops a long frame from overshooting.
        const float t = std::min(rotationTime / rotationDuration, 1.0f);
        pivot->GetTransform().SetRotation(glm::normalize(glm::slerp(originRotation, targetRotation, t)));
        // Cleared only after the pose for t = 1 has been written, so the turn ends exactly on its
        // target.
        if (rotationTime >= rotationDuration) rotating = false;
    }
    // Must follow the turn above, so the icons cancel this frame's angle and not the last one.
    KeepIconsUpright();
    UI_Button::LateUpdate();
}

// The hexes move round with the tile, but each icon stays the right way up,
// however far the board has been turned.
void Btn_Tile::KeepIconsUpright() {
    if (!pivot) return;
    const float turned = pivot->GetTransform().LocalEulerAngles().z;
    for (const engine::Ref<engine::Image>& image : HexImages())
        if (image) image->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -turned});
}

void Btn_Tile::AllowCameraRotation(bool allowed) {
    if (CameraManager* camera = CameraManager::Instance()) camera->SetRotationState(allowed);
}

// A drag that starts on the tray must not orbit the camera.
void Btn_Tile::OnPointerDown(const engine::PointerEventData& eventData) {
    UI_Button::OnPointerDown(eventData);
    AllowCameraRotation(false);
}

// A press that slid away before it became a long tap taps nothing, and must
// not leave the camera held.
void Btn_Tile::OnPointerUp(const engine::PointerEventData& eventData) {
    UI_Button::OnPointerUp(eventData);
    AllowCameraRotation(true);
}

void Btn_Tile::Activate() {
    if (Interactable()) LongTap();
}

void Btn_Tile::ShortTap() {
    UI_Button::ShortTap();
    // The tile is not turned directly: this button listens to the same event, so it turns together
    // with the other visible tray tiles.
    if (!rotationDisabled && EventsManager::RotateTileInput) EventsManager::RotateTileInput.Raise(-1);
    AllowCameraRotation(true);
}

void Btn_Tile::LongTap() {
    UI_Button::LongTap();
    holding = false;
    TilePlacement* placement = TilePlacement::Instance();
    // Returning here leaves the camera blocked until OnPointerUp allows it again.
    if (!placement || !m_Tile || placement->PlacementState() == PlacementStates::Placing) return;
    placement->OnTileSelected(*m_Tile);
    const engine::Input& input = engine::Input::Current();
    // Without a finger on the screen, as with a mouse, the position where the press began is used.
    const glm::vec2 touch = input.TouchCount() > 0 ? input.GetTouch(0).position : onTapStartPosition;
    if (EventsManager::TouchInputPosition) EventsManager::TouchInputPosition.Raise(touch);
    AllowCameraRotation(true);
}

} // namespace quillmere
