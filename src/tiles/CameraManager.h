#pragma once

#include <glm/glm.hpp>

#include "core/Singleton.h"
#include "engine/AnimationCurve.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
}

namespace quillmere {

class CameraData;

// Orbits the camera about a point of the board with sideways drags and keeps
// it turning for a second after the finger lets go, slowing along a curve;
// switches the projection for the postcard picture. A placement in progress
// or a pressed tray button keeps drags from turning it.
class CameraManager : public Singleton<CameraManager> {
public:
    // The turn after the last drag always stops after this long, whatever the
    // curve's duration.
    static constexpr float kTurnSeconds = 1.0f;

    // Authored.
    glm::vec3 rotationPivot{0.0f};
    // Degrees per viewport unit of sideways drag, per frame.
    float rotationRate = 100.0f;
    float rotationDecayDuration = 1.0f;
    // From full speed (0) to standstill (1) over the decay.
    engine::AnimationCurve rotationDecayCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    CameraData* camData = nullptr;
    CameraData* camScreenData = nullptr;

    engine::Ref<engine::Camera> mainCam;
    float rotationVelocity = 0.0f;
    float rotationDecayTime = 0.0f;
    bool rotating = false;
    bool canRotate = true;
    float deltaRotation = 0.0f;

    glm::vec3 Pivot() const { return rotationPivot; }
    // The camera's local angle about the up axis, in degrees.
    float RelativeRotation() const;
    void SetRotationState(bool state) { canRotate = state; }
    // false: remember the projection and switch to the postcard's; true: switch back.
    void UpdateCamera(bool updateWithMain);

    void OnHorizontalDragInput(glm::vec2 delta);
    // A controller's right stick: turns as a drag of that many viewport units
    // does, during a placement too, since the stick never moves the tile.
    void OnStickInput(float deltaX);

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

} // namespace quillmere
