#pragma once

#include "engine/Color.h"
#include "tween/TweenData.h"

namespace quillmere {

// A segment of a light's intensity and colour. Kept as a record for content;
// no tweener plays it yet.
struct LightTweenData : TweenData {
    float originIntensity = 0.0f;
    float targetIntensity = 0.0f;
    engine::Color originColor = engine::Color::White();
    engine::Color targetColor = engine::Color::White();

    LightTweenData() = default;
    LightTweenData(float originIntensity, float targetIntensity, engine::Color originColor, engine::Color targetColor)
        : originIntensity(originIntensity), targetIntensity(targetIntensity), originColor(originColor),
          targetColor(targetColor) {}
};

} // namespace quillmere
