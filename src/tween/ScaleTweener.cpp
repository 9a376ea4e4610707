/*
 * Writes the eased vector as a local scale once the base step has stored it.
 */
#include "tween/ScaleTweener.h"

namespace quillmere {

void ScaleTweener::InterpolateTween(const TransformTweenData& tween, float progress) {
    TransformTweener::InterpolateTween(tween, progress);
    FindTargetTransform().SetLocalScale(LerpValue());
}

} // namespace quillmere
