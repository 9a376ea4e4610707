/*
 * Builds keyed curves and samples them. The constructor and AddKey keep the keys sorted, with
 * distinct times that are never NaN, and Evaluate's binary search depends on that order. The
 * factories go through the same constructor. Evaluate answers times outside the keys itself and
 * hands the rest to EvaluateSegment with the two neighbouring keys.
 */
#include "engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Cubic Hermite between two keys; an infinite tangent on either side makes
// the segment a step that holds the first value, as stepped keys do.
float EvaluateSegment(const Keyframe& from, const Keyframe& to, float time) {
    float span = to.time - from.time;
    if (span <= 0.0f) return to.value;
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    float s = (time - from.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    // Weights of the start value, start tangent, end value and end tangent; halfway, at s = 0.5,
    // they are 0.5, 0.125, 0.5 and -0.125.
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so span scales them to s, which runs from 0 to 1.
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}

} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    // A key without a time could not be placed in order.
    std::erase_if(keys, [](const Keyframe& key) { return std::isnan(key.time); });
    // Stability keeps keys that share a time in input order, so the loop below ends up with the
    // last of them.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    for (const Keyframe& key : keys) {
        if (!m_Keys.empty() && m_Keys.back().time == key.time)
            m_Keys.back() = key;
        else
            m_Keys.push_back(key);
    }
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below; the single key keeps the start value.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, 0.0f}});
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // The slope goes on the two tangents that face each other. From (0, 0) to (2, 4) it is 2, and
    // time 1 gives 0.5 + 2 - 0.5 = 2.
    return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, slope}, Keyframe{timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, 0.0f}});
    return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, 0.0f}, Keyframe{timeEnd, valueEnd, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe{timeStart, value, 0.0f, 0.0f}, Keyframe{timeEnd, value, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0.0f;
    // A NaN time compares false everywhere; it reads as the start.
    if (!(time > m_Keys.front().time)) return m_Keys.front().value;
    // Past this line the time lies strictly between the first and last key, so both next and next
    // - 1 exist.
    if (time >= m_Keys.back().time) return m_Keys.back().value;
    auto next =
        std::upper_bound(m_Keys.begin(), m_Keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    return EvaluateSegment(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(Keyframe key) {
    if (std::isnan(key.time)) return -1;
    auto at =
        std::lower_bound(m_Keys.begin(), m_Keys.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    // Unlike the constructor, this keeps the key already there.
    if (at != m_Keys.end() && at->time == key.time) return -1;
    auto index = at - m_Keys.begin();
    m_Keys.insert(at, key);
    return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(int index) {
    // An index out of range is ignored; a removal moves later keys down by one.
    if (index < 0 || index >= Length()) return;
    m_Keys.erase(m_Keys.begin() + index);
}

} // namespace engine
