#pragma once

#include "tween/TweenData.h"

namespace quillmere {

// A segment between two numbers: a camera size or a line width.
struct FloatTweenData : TweenData {
    float origin = 0.0f;
    float target = 0.0f;

    FloatTweenData() = default;
    FloatTweenData(float origin, float target) : origin(origin), target(target) {}
    FloatTweenData(float duration, engine::AnimationCurve curve, float origin, float target,
                   CallbackList onTweenEndAction = {})
        : TweenData(duration, std::move(curve), std::move(onTweenEndAction)), origin(origin), target(target) {}
};

} // namespace quillmere
