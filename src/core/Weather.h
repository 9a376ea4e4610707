#pragma once

#include <cstdint>

namespace quillmere {

class WeatherData;

// A level's weather. A level without one still has this value, with no data
// and a count-down of 0. The running count-down of a level in play is kept by
// the weather service, not here.
struct Weather {
    const WeatherData* data = nullptr;
    std::int32_t countDown = 0;
};

} // namespace quillmere
