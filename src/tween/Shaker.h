#pragma once

#include <glm/glm.hpp>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"

namespace quillmere {

// Jiggles its object around its rest position (or around a followed
// transform) in real time: after an authored delay, every frame a new random
// offset within the intensity, faded by the curve over the duration, until it
// rests exactly on its base.
class Shaker : public engine::Component {
public:
    bool PlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { m_PlayOnAwake = playOnAwake; }
    // The largest offset along x and along y.
    glm::vec2 Intensity() const { return m_Intensity; }
    void SetIntensity(glm::vec2 intensity) { m_Intensity = intensity; }
    float Duration() const { return m_Duration; }
    void SetDuration(float duration) { m_Duration = duration; }
    float ShakeDelay() const { return m_ShakeDelay; }
    void SetShakeDelay(float shakeDelay) { m_ShakeDelay = shakeDelay; }
    // Fades the offsets over the shake: 0 full offset, 1 none.
    const engine::AnimationCurve& Curve() const { return m_Curve; }
    void SetCurve(engine::AnimationCurve curve) { m_Curve = std::move(curve); }

    bool Shaking() const { return m_Shaking; }
    glm::vec3 OriginPos() const { return m_OriginPos; }
    float IntensityMultiplier() const { return m_IntensityMultiplier; }

    void Wake() { Wake(1.0f); }
    // Starts a shake with the offsets multiplied; a shake already running
    // first returns to the rest position, so repeated wakes never drift.
    void Wake(float intensity);
    // Stops a shake and returns to the rest position.
    void Sleep();
    // Shakes around this transform's world position instead (null: the rest position).
    void SetFollowTarget(engine::Transform* transform);

    void Awake() override;
    void LateUpdate() override;

private:
    glm::vec3 LocalPosition();
    void SetLocalPosition(glm::vec3 position);
    glm::vec3 Base() const;

    bool m_PlayOnAwake = false;
    glm::vec2 m_Intensity{0.0f};
    float m_Duration = 0.5f;
    float m_Time = 0.0f;
    float m_ShakeDelay = 0.0f;
    float m_ShakeTime = 0.0f;
    engine::AnimationCurve m_Curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float m_IntensityMultiplier = 1.0f;
    glm::vec3 m_OriginPos{0.0f};
    bool m_Shaking = false;
    engine::Ref<engine::GameObject> m_FollowTarget;
    engine::Ref<engine::RectTransform> m_RectTransform;
    bool m_RectTransformLooked = false;
};

} // namespace quillmere
