/*
 * Works out the screen look to apply by moving from the neutral settings towards the profile's in
 * proportion to the weight.
 */
#include "engine/PostProcessVolume.h"

#include <algorithm>
#include <cmath>

namespace engine {

void PostProcessVolume::SetWeight(float weight) {
    // NaN is caught first because clamp cannot order it.
    m_Weight = std::isnan(weight) ? 0.0f : std::clamp(weight, 0.0f, 1.0f);
}

PostProcessProfile PostProcessVolume::Effective() const {
    PostProcessProfile neutral;
    if (!m_Profile || !IsActiveAndEnabled()) return neutral;
    // Saturation 2 at weight 0.25 gives 1 + (2 - 1) * 0.25 = 1.25.
    auto blend = [this](float from, float to) { return from + (to - from) * m_Weight; };
    PostProcessProfile result;
    result.name = m_Profile->name;
    result.tint = Color::Lerp(neutral.tint, m_Profile->tint, m_Weight);
    result.saturation = blend(neutral.saturation, m_Profile->saturation);
    result.contrast = blend(neutral.contrast, m_Profile->contrast);
    result.vignetteIntensity = blend(neutral.vignetteIntensity, m_Profile->vignetteIntensity);
    return result;
}

} // namespace engine
