/*
 * Turns sideways input into a camera turn that fades out. The input handlers only store a speed
 * and restart the decay clock; LateUpdate does the turning each frame and announces the angle
 * through CameraRotation. UpdateCamera is separate and swaps the projection.
 */
#include "tiles/CameraManager.h"

#include <algorithm>

#include "core/CameraData.h"
#include "core/EventsManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "tiles/TilePlacement.h"

namespace quillmere {

void CameraManager::Awake() {
    Singleton::Awake();
    mainCam = GetGameObject().GetComponent<engine::Camera>();
    EventsManager::DragInput.Add(this, &CameraManager::OnHorizontalDragInput);
}

void CameraManager::OnDestroy() {
    EventsManager::DragInput.Remove(this, &CameraManager::OnHorizontalDragInput);
}

float CameraManager::RelativeRotation() const {
    return GetTransform().LocalEulerAngles().y;
}

void CameraManager::OnHorizontalDragInput(glm::vec2 delta) {
    const TilePlacement* placement = TilePlacement::Instance();
    if (placement && placement->PlacementState() != PlacementStates::None) return;
    OnStickInput(delta.x);
}

void CameraManager::OnStickInput(float deltaX) {
    if (!canRotate) return;
    rotationDecayTime = 0.0f;
    rotating = true;
    // New input replaces the speed rather than adding to it.
    rotationVelocity = rotationRate * deltaX;
}

void CameraManager::LateUpdate() {
    if (!canRotate || !rotating) return;
    rotationDecayTime += engine::Time::DeltaTime();
    float blend = 1.0f;
    if (rotationDecayDuration > 0.0f)
        blend = std::clamp(rotationDecayCurve.Evaluate(rotationDecayTime / rotationDecayDuration), 0.0f, 1.0f);
    // With the default curve and duration, a speed of 10 turns 7.5 degrees in the frame at 0.25
    // seconds. A duration of 0 leaves blend at 1, so nothing turns.
    deltaRotation = rotationVelocity + (0.0f - rotationVelocity) * blend;
    GetTransform().RotateAround(rotationPivot, {0.0f, 1.0f, 0.0f}, deltaRotation);
    if (rotationDecayTime >= kTurnSeconds) rotating = false;
    EventsManager::CameraRotation.Raise(deltaRotation);
}

void CameraManager::UpdateCamera(bool updateWithMain) {
    engine::Camera* camera = mainCam.Get();
    if (!camera) return;
    if (!updateWithMain) {
        // The current projection must be saved before the next line replaces it; the call with
        // true reads it back.
        if (camData) camData->isOrtographic = camera->Orthographic();
        if (camScreenData) camera->SetOrthographic(camScreenData->isOrtographic);
    } else if (camData) {
        camera->SetOrthographic(camData->isOrtographic);
    }
}

} // namespace quillmere
