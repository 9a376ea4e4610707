/*
 * Applies the eased vector as Euler angles; the base call comes first because it stores what
 * LerpValue returns.
 */
#include "tween/RotationTweener.h"

namespace quillmere {

void RotationTweener::InterpolateTween(const TransformTweenData& tween, float progress) {
    TransformTweener::InterpolateTween(tween, progress);
    FindTargetTransform().SetLocalEulerAngles(LerpValue());
}

} // namespace quillmere
