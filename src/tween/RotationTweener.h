#pragma once

#include "tween/TransformTweener.h"

namespace quillmere {

// Turns the target's local Euler angles in degrees, component by component,
// so a turn from 0 to 300 sweeps through 300 degrees.
class RotationTweener : public TransformTweener {
public:
    // Writes the first segment; later segments keep their authored values.
    void SetRotations(glm::vec3 origin, glm::vec3 target) { SetFirstTween(origin, target); }

protected:
    void InterpolateTween(const TransformTweenData& tween, float progress) override;
};

} // namespace quillmere
