#pragma once

#include <string>

#include "engine/Color.h"

namespace engine {

// A screen look: colour grading and vignette, shared between volumes through
// shared_ptr. The neutral values (white tint, saturation and contrast 1,
// vignette 0) leave the picture unchanged.
struct PostProcessProfile {
    std::string name;
    // Multiplies the picture's colour.
    Color tint = Color::White();
    // 0 grey, 1 unchanged, above 1 more vivid.
    float saturation = 1.0f;
    // 0 flat grey, 1 unchanged, above 1 harder.
    float contrast = 1.0f;
    // 0 none, 1 darkest corners.
    float vignetteIntensity = 0.0f;
};

} // namespace engine
