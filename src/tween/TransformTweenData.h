#pragma once

#include <glm/glm.hpp>

#include "tween/TweenData.h"

namespace quillmere {

// A segment between two vectors: positions, Euler angles in degrees, scales
// or (x and y only) grid spacings.
struct TransformTweenData : TweenData {
    glm::vec3 origin{0.0f};
    glm::vec3 target{0.0f};

    TransformTweenData() = default;
    TransformTweenData(float duration, engine::AnimationCurve curve, glm::vec3 origin, glm::vec3 target,
                       CallbackList onTweenEndAction = {})
        : TweenData(duration, std::move(curve), std::move(onTweenEndAction)), origin(origin), target(target) {}
};

} // namespace quillmere
