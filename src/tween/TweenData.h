#pragma once

#include "engine/AnimationCurve.h"
#include "tween/CallbackList.h"
#include "tween/CurveProgress.h"

namespace quillmere {

// One segment of a tweener: how long it lasts, the curve that turns its
// normalised time into a progress, and the callbacks run every time it
// finishes. Only its kinds (origin and target of some value) are made.
struct TweenData {
    float duration = 1.0f;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    CallbackList onTweenEndAction;

    const CallbackList& OnTweenEndAction() const { return onTweenEndAction; }

    // The curve at time / duration. A segment without length is at its end.
    float GetProgress(float time) const { return CurveProgress::At(curve, time, duration); }

protected:
    TweenData() = default;
    TweenData(float duration, engine::AnimationCurve curve, CallbackList onTweenEndAction)
        : duration(duration), curve(std::move(curve)), onTweenEndAction(std::move(onTweenEndAction)) {}
};

} // namespace quillmere
