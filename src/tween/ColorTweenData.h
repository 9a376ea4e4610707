/*
 * Adds the two end colours of a segment to the duration, curve and end callbacks handed to its
 * base.
 */
#pragma once

#include "engine/Color.h"
#include "tween/TweenData.h"

namespace quillmere {

// A segment between two colours.
struct ColorTweenData : TweenData {
    engine::Color origin = engine::Color::White();
    engine::Color target = engine::Color::White();

    ColorTweenData() = default;
    // Leaves the base part default-constructed. In the initialisers the inner names are the
    // parameters, which hide the members.
    ColorTweenData(engine::Color origin, engine::Color target) : origin(origin), target(target) {}
    ColorTweenData(float duration, engine::AnimationCurve curve, engine::Color origin, engine::Color target,
                   CallbackList onTweenEndAction = {})
        : TweenData(duration, std::move(curve), std::move(onTweenEndAction)), origin(origin), target(target) {}
};

} // namespace quillmere
