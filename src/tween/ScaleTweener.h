#pragma once

#include "tween/TransformTweener.h"

namespace quillmere {

// Scales the target's local scale.
class ScaleTweener : public TransformTweener {
public:
    // Writes the first segment; later segments keep their authored values.
    void SetScale(glm::vec3 origin, glm::vec3 target) { SetFirstTween(origin, target); }

protected:
    void InterpolateTween(const TransformTweenData& tween, float progress) override;
};

} // namespace quillmere
