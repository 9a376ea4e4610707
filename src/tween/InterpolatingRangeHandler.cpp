/*
 * Moves a value from its present setting to a target, one step per Update. Direct and eased
 * changes both go through SetRange, so subclasses hear of them alike.
 */
#include "tween/InterpolatingRangeHandler.h"

#include "engine/Time.h"
#include "tween/CurveProgress.h"

namespace quillmere {

void InterpolatingRangeHandler::SetRange(float progress) {
    m_Range = progress;
    OnRangeSet();
}

// A call during a running interpolation replaces it, and the earlier callback is dropped without
// being run.
void InterpolatingRangeHandler::InterpolateRange(float target, Callback onInterpolationEnd) {
    m_OnInterpolationEnd = std::move(onInterpolationEnd);
    m_Interpolating = true;
    m_Time = 0.0f;
    originRange = m_Range;
    targetRange = target;
}

void InterpolatingRangeHandler::Update() {
    if (!m_Interpolating) return;
    m_Time += engine::Time::DeltaTime();
    const float progress = CurveProgress::Clamped(m_Curve, m_Time, m_Duration);
    SetRange(originRange + (targetRange - originRange) * progress);
    if (m_Time < m_Duration) return;
    // Finished before the callback runs, so the callback may start the next interpolation.
    m_Interpolating = false;
    Callback onEnd = std::move(m_OnInterpolationEnd);
    // Emptied before the call, because the callback may store a new one through InterpolateRange,
    // which clearing afterwards would erase.
    m_OnInterpolationEnd = nullptr;
    if (onEnd) onEnd();
}

} // namespace quillmere
