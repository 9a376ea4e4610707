#pragma once

namespace engine {

// One key of an AnimationCurve: the value at a time and the slopes with which
// the curve arrives at (inTangent) and leaves (outTangent) the key.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

} // namespace engine
