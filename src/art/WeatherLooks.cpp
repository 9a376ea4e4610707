/*
 * Turns a weather kind into a fresh post-processing profile with fixed tint, saturation, contrast
 * and vignette values, keeping no state between calls.
 */
#include "art/WeatherLooks.h"

namespace quillmere::art {

engine::PostProcessProfile WeatherLooks::Look(Kind kind) {
    engine::PostProcessProfile look;
    // Each case overrides only the fields it names; the rest keep the defaults of
    // PostProcessProfile. Without a default label a compiler can warn when a new Kind has no case
    // here, and such a kind would get the plain default profile.
    switch (kind) {
    // Contrast stays at the profile's default here, unlike in the other cases.
    case Kind::Fair:
        look.tint = engine::Color::FromBytes(255, 250, 242);
        look.saturation = 1.04f;
        look.vignetteIntensity = 0.12f;
        break;
    case Kind::Rain:
        look.tint = engine::Color::FromBytes(214, 224, 240);
        look.saturation = 0.72f;
        look.contrast = 0.94f;
        look.vignetteIntensity = 0.3f;
        break;
    case Kind::Snowfall:
        look.tint = engine::Color::FromBytes(232, 240, 255);
        look.saturation = 0.8f;
        look.contrast = 0.92f;
        look.vignetteIntensity = 0.2f;
        break;
    case Kind::Downpour:
        look.tint = engine::Color::FromBytes(196, 210, 212);
        look.saturation = 0.66f;
        look.contrast = 0.9f;
        look.vignetteIntensity = 0.38f;
        break;
    case Kind::Drought:
        look.tint = engine::Color::FromBytes(255, 236, 204);
        look.saturation = 0.86f;
        look.contrast = 1.06f;
        look.vignetteIntensity = 0.22f;
        break;
    case Kind::Tide:
        look.tint = engine::Color::FromBytes(208, 232, 236);
        look.saturation = 0.9f;
        look.contrast = 0.96f;
        look.vignetteIntensity = 0.26f;
        break;
    case Kind::Frost:
        look.tint = engine::Color::FromBytes(226, 244, 252);
        look.saturation = 0.66f;
        look.contrast = 1.08f;
        look.vignetteIntensity = 0.28f;
        break;
    }
    return look;
}

} // namespace quillmere::art
