/*
 * A plain colour value with constexpr constants, conversion from bytes and interpolation. No
 * function here clamps components; Lerp limits only its factor before handing over to
 * LerpUnclamped.
 */
#pragma once

#include <algorithm>

namespace engine {

// A linear RGBA colour with components in [0, 1].
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    // From 0-255 components, as designers write them.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // Division only, with no gamma curve: 255, 128, 0 becomes 1, about 0.502, 0, with alpha 1
        // by default.
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f};
    }

    // Unclamped interpolation, so overshooting curves overshoot colours too.
    static constexpr Color LerpUnclamped(Color from, Color to, float t) {
        // From 0 to 1 with t = 1.5 a component reaches 1.5, outside the usual range.
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    static constexpr Color Lerp(Color from, Color to, float t) {
        return LerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f));
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Compares the floats exactly, so computed colours that differ by rounding are unequal.
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

} // namespace engine
