#pragma once

#include <algorithm>

#include "engine/AnimationCurve.h"

namespace quillmere {

// How far along an authored curve a timed motion is.
class CurveProgress {
public:
    // The curve at time / duration; a motion without length is at its end.
    static float At(const engine::AnimationCurve& curve, float time, float duration) {
        return curve.Evaluate(duration > 0.0f ? time / duration : 1.0f);
    }
    // The same, held within [0, 1] so overshooting curves stop at the ends.
    static float Clamped(const engine::AnimationCurve& curve, float time, float duration) {
        return std::clamp(At(curve, time, duration), 0.0f, 1.0f);
    }
};

} // namespace quillmere
