#pragma once

#include "tween/TransformTweener.h"

namespace quillmere {

// Moves an interface element's anchored position (x and y), or else a
// transform's local position (all three components).
class PositionTweener : public TransformTweener {
public:
    // Writes the first segment; later segments keep their authored values.
    void SetPositions(glm::vec3 origin, glm::vec3 target) { SetFirstTween(origin, target); }
    // The segment itself, so its origin and target can be read and changed.
    TransformTweenData& GetPosition(int tweenIndex);

protected:
    void InterpolateTween(const TransformTweenData& tween, float progress) override;
};

} // namespace quillmere
