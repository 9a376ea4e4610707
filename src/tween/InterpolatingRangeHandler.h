#pragma once

#include <functional>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"

namespace quillmere {

// Eases a value, normally in [0, 1], toward a new target over an authored
// duration and curve, and tells subclasses whenever it changes (OnRangeSet).
// A new interpolation starts from the value shown at that moment.
class InterpolatingRangeHandler : public engine::Component {
public:
    using Callback = std::function<void()>;

    float Duration() const { return m_Duration; }
    void SetDuration(float duration) { m_Duration = duration; }
    const engine::AnimationCurve& Curve() const { return m_Curve; }
    void SetCurve(engine::AnimationCurve curve) { m_Curve = std::move(curve); }

    float Range() const { return m_Range; }
    bool Interpolating() const { return m_Interpolating; }

    // Shows the value at once.
    void SetRange(float progress);
    // Eases from the current value to the target; the callback runs once, on
    // the frame the value lands.
    void InterpolateRange(float targetRange, Callback onInterpolationEnd = nullptr);

    void Update() override;

protected:
    virtual void OnRangeSet() {}

    float originRange = 0.0f;
    float targetRange = 0.0f;

private:
    float m_Range = 0.0f;
    Callback m_OnInterpolationEnd;
    float m_Duration = 1.0f;
    engine::AnimationCurve m_Curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float m_Time = 0.0f;
    bool m_Interpolating = false;
};

} // namespace quillmere
