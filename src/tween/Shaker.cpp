/*
 * Shakes an object by writing a fresh random offset from its base in LateUpdate, not adding to the
 * previous one. Wake records the rest position and resets both clocks; the shake then ends by
 * itself after the duration, or early through Sleep.
 */
#include "tween/Shaker.h"

#include "engine/Runtime.h"
#include "engine/Time.h"
#include "tween/CurveProgress.h"

namespace quillmere {

void Shaker::Awake() {
    m_OriginPos = LocalPosition();
    if (m_PlayOnAwake) Wake();
}

void Shaker::Wake(float intensity) {
    // Puts the object back first; otherwise the next line would record a shaken position as the
    // rest position.
    if (m_Shaking) Sleep();
    m_OriginPos = LocalPosition();
    m_ShakeTime = 0.0f;
    m_Time = 0.0f;
    m_IntensityMultiplier = intensity;
    m_Shaking = true;
}

void Shaker::Sleep() {
    // Without a running shake the object stays where it is, even if it has been moved since the
    // last one.
    if (!m_Shaking) return;
    SetLocalPosition(m_OriginPos);
    m_Shaking = false;
}

void Shaker::SetFollowTarget(engine::Transform* transform) {
    m_FollowTarget = transform ? &transform->GameObjectRef() : nullptr;
}

void Shaker::LateUpdate() {
    if (!m_Shaking) return;
    const float delta = engine::Time::UnscaledDeltaTime();
    m_Time += delta;
    m_ShakeTime += delta;
    const glm::vec3 base = Base();
    // Both clocks start together, so the delay is part of the duration: with delay 0.2, duration
    // 0.5 and a linear curve, the first offsets are already faded to about 0.6.
    if (m_ShakeTime >= m_ShakeDelay) {
        engine::Random& random = engine::Runtime::Current().GetRandom();
        const float rx = random.Range(-m_Intensity.x, m_Intensity.x);
        const float ry = random.Range(-m_Intensity.y, m_Intensity.y);
        const float fade = 1.0f - CurveProgress::Clamped(m_Curve, m_Time, m_Duration);
        // With intensity 4, multiplier 0.5 and fade 0.5, the offset along that axis lies within 1
        // either way.
        SetLocalPosition(base + glm::vec3(rx * m_IntensityMultiplier * fade, ry * m_IntensityMultiplier * fade, 0.0f));
    }
    if (m_Time < m_Duration) return;
    m_Shaking = false;
    // Overwrites this frame's offset, which need not be zero if the curve ends below 1.
    SetLocalPosition(base);
}

glm::vec3 Shaker::Base() const {
    if (engine::GameObject* target = m_FollowTarget.Get()) return target->GetTransform().Position();
    return m_OriginPos;
}

glm::vec3 Shaker::LocalPosition() {
    // The flag also remembers a failed search, so an object without a rectangle is searched once.
    // SetLocalPosition relies on this having run, which Wake ensures.
    if (!m_RectTransformLooked) {
        m_RectTransform = GetGameObject().GetComponent<engine::RectTransform>();
        m_RectTransformLooked = true;
    }
    if (engine::RectTransform* rect = m_RectTransform.Get()) return rect->LocalPosition();
    return GetTransform().LocalPosition();
}

void Shaker::SetLocalPosition(glm::vec3 position) {
    if (engine::RectTransform* rect = m_RectTransform.Get())
        rect->SetLocalPosition(position);
    else
        GetTransform().SetLocalPosition(position);
}

} // namespace quillmere
