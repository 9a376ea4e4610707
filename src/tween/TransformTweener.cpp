/*
 * Computes the eased vector for the moving, turning and scaling subclasses and finds what they
 * apply it to. InterpolateTween here only stores the value, so a subclass calls it before reading
 * LerpValue.
 */
#include "tween/TransformTweener.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace quillmere {

// Keeps the game object, from which FindTransform fetches the transform at each use; null returns
// to this object's own.
void TransformTweener::SetTargetTransform(engine::Transform* transform) {
    m_Transform = transform ? &transform->GameObjectRef() : nullptr;
}

void TransformTweener::InterpolateTween(const TransformTweenData& tween, float progress) {
    const float clamped = std::clamp(progress, 0.0f, 1.0f);
    m_LerpValue = tween.origin + (tween.target - tween.origin) * clamped;
}

engine::RectTransform* TransformTweener::FindRectTransform() const {
    if (engine::RectTransform* authored = m_RectTransform.Get()) return authored;
    return GetGameObject().GetComponentInChildren<engine::RectTransform>(true);
}

engine::Transform& TransformTweener::FindTransform() const {
    if (engine::GameObject* authored = m_Transform.Get()) return authored->GetTransform();
    return GetTransform();
}

// While a rectangle is found, a transform given to SetTargetTransform has no effect.
engine::Transform& TransformTweener::FindTargetTransform() const {
    if (engine::RectTransform* rect = FindRectTransform()) return rect->GetTransform();
    return FindTransform();
}

} // namespace quillmere
