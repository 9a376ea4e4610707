#pragma once

#include <initializer_list>
#include <vector>

#include "engine/Keyframe.h"

namespace engine {

// An authored curve: keys sorted by time, cubic Hermite segments between
// them, flat outside them (before the first key the first value, past the
// last key the last value). Tweens feed it normalised time, so their curves
// run from 0 at time 0 to 1 at time 1.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are sorted, of keys sharing a time the last one
    // wins, and keys whose time is not a number are dropped.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line through the two points (held flat outside them).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-shaped ease between the two points: both tangents flat.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The same value from timeStart to timeEnd.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // The curve's value at a time; 0 for a curve without keys.
    float Evaluate(float time) const;

    // Inserts a key in time order and returns its index; -1 (and no change)
    // when a key already sits at that time or the time is not a number.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    void RemoveKey(int index);

    const std::vector<Keyframe>& Keys() const { return m_Keys; }
    int Length() const { return static_cast<int>(m_Keys.size()); }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    std::vector<Keyframe> m_Keys;
};

} // namespace engine
