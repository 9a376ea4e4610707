#pragma once

#include "engine/PostProcessProfile.h"

namespace quillmere::art {

// How the screen looks in each weather: a grey-blue hush for rain, a pale
// cold light for snowfall, a darker and greener gloom for a downpour, a warm bleached glare for a dry spell, and the
// gentle warmth of a fair day for a level without weather; a green-blue wash when the tide comes
// in, a hard white cold under frost.
class WeatherLooks {
public:
    WeatherLooks() = delete;

    enum class Kind { Fair, Rain, Snowfall, Drought, Tide, Frost, Downpour };

    static engine::PostProcessProfile Look(Kind kind);
};

} // namespace quillmere::art
