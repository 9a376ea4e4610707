#pragma once

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "tween/TransformTweenData.h"
#include "tween/Tweener.h"

namespace quillmere {

// Base of the kinds that move, turn or scale. The target is looked up at every
// interpolation, never kept: the authored interface rectangle, else the first
// one on the object or below it (so a plain object moves an interface child),
// else the authored transform, else the object's own transform.
class TransformTweener : public Tweener<TransformTweenData> {
public:
    void SetRectTransform(engine::RectTransform* rectTransform) { m_RectTransform = rectTransform; }
    // The transform of another object to animate in place of this one's.
    void SetTargetTransform(engine::Transform* transform);
    // The value shown last.
    glm::vec3 LerpValue() const { return m_LerpValue; }

protected:
    // Computes the value at the progress, clamped to [0, 1]; the kinds then apply it.
    void InterpolateTween(const TransformTweenData& tween, float progress) override;

    engine::RectTransform* FindRectTransform() const;
    engine::Transform& FindTransform() const;
    // The interface rectangle's transform, else the plain target transform.
    engine::Transform& FindTargetTransform() const;

private:
    engine::Ref<engine::RectTransform> m_RectTransform;
    engine::Ref<engine::GameObject> m_Transform;
    glm::vec3 m_LerpValue{0.0f};
};

} // namespace quillmere
