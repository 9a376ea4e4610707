#pragma once

#include <cstdint>

#include "core/Weather.h"

namespace quillmere {

// The weather of the level being played: counts placements down, flips the
// weather on and off and steps back on undo, telling the rest of the game
// through WeatherUpdate. With a count-down of c the weather is off for the
// first c placements, turns on with the c-th, off with the 2c-th, and so on.
// The state lives from one Init to the next, kept by the current runtime.
class WeatherManager {
public:
    WeatherManager() = delete;

    // Takes the current level's weather (called by the board's set-up, before
    // GridSetup).
    static void Init();
    // After each placement: one count-down step, reported with whether it flipped.
    static void CheckWeather();
    // An undo (run by the level flow's handler): one step back; the weather
    // itself stays as it is.
    static void StepBack();

    // True while the weather is on. Written only here.
    static bool isWeatherActive();
    // The level's weather; its data is null when the level has none.
    static Weather CurrentWeather();
    static std::int32_t CurrentCountDown();

private:
    // Returns whether the weather flipped; a count-down of 0 or less never flips.
    static bool UpdateCountDown();
    static void RaiseUpdate(bool changed);
};

} // namespace quillmere
