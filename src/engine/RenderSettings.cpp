/*
 * Filters incoming values, keeping the previous setting when one cannot be used.
 */
#include "engine/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace engine {

void RenderSettings::SetRenderScale(float scale) {
    if (std::isnan(scale)) return;
    m_RenderScale = std::clamp(scale, MinRenderScale, MaxRenderScale);
}

void RenderSettings::SetSunDirection(glm::vec3 direction) {
    float length = glm::length(direction);
    // Written as a negation so that a NaN length is rejected too.
    if (!(length > 0.0f) || std::isinf(length)) return;
    m_SunDirection = direction / length;
}

} // namespace engine
