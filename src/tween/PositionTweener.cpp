/*
 * Applies the base class's eased vector as a position, choosing anchored or local coordinates anew
 * at each step.
 */
#include "tween/PositionTweener.h"

#include "engine/RectTransform.h"

namespace quillmere {

TransformTweenData& PositionTweener::GetPosition(int tweenIndex) {
    // An index out of range throws; a negative one turns into a huge std::size_t and throws too.
    return MutableTweenDatas().at(static_cast<std::size_t>(tweenIndex));
}

void PositionTweener::InterpolateTween(const TransformTweenData& tween, float progress) {
    TransformTweener::InterpolateTween(tween, progress);
    const glm::vec3 value = LerpValue();
    if (engine::RectTransform* rect = FindRectTransform())
        rect->SetAnchoredPosition({value.x, value.y});
    else
        FindTransform().SetLocalPosition(value);
}

} // namespace quillmere
