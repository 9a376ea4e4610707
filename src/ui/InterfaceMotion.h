#pragma once

#include <glm/glm.hpp>

#include "engine/AnimationCurve.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "tween/ColorTweener.h"
#include "tween/PositionTweener.h"
#include "tween/RotationTweener.h"
#include "tween/ScaleTweener.h"

namespace quillmere {

// The interface's motions, authored once so every screen moves alike: pops
// that overshoot a little, slides that ease out, quick fades.
class InterfaceMotion {
public:
    InterfaceMotion() = delete;

    static engine::AnimationCurve EaseOut();
    static engine::AnimationCurve Overshoot();

    // Scales from nothing to full size.
    static ScaleTweener& Pop(engine::GameObject& object, float duration = 0.25f);
    // Moves the element's anchored position between two points.
    static PositionTweener& Slide(engine::GameObject& object, glm::vec3 from, glm::vec3 to, float duration = 0.3f);
    // Fades the object's first visual element (or its group alpha) between two colours.
    static ColorTweener& Fade(engine::GameObject& object, engine::Color from, engine::Color to, float duration = 0.2f);
    // A gentle endless rock about the element's z axis.
    static RotationTweener& Wobble(engine::GameObject& object, float degrees = 12.0f, float duration = 0.6f);
};

} // namespace quillmere
