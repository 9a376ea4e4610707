#pragma once

#include <string>

#include "core/ContentRecord.h"
#include "core/TemplateRef.h"

namespace quillmere {

class HexagonData;

// One kind of weather: while it is on, offered tiles carry `hexWeatherOn`
// where they would carry `hexWeatherOff`. Icons, the post-processing profile
// and the clip are named engine assets.
class WeatherData : public ContentRecord {
public:
    using ContentRecord::ContentRecord;

    const std::string& Name() const { return name; }
    const std::string& Description() const { return description; }
    const std::string& WeatherOnIcon() const { return weatherOnIcon; }
    const std::string& WeatherOffIcon() const { return weatherOffIcon; }
    const HexagonData* HexWeatherOff() const { return hexWeatherOff; }
    const HexagonData* HexWeatherOn() const { return hexWeatherOn; }
    const std::string& WeatherVolume() const { return weatherVolume; }
    const TemplateRef& WeatherVFX() const { return weatherVFX; }
    const std::string& WeatherClip() const { return weatherClip; }

    std::string name;
    std::string description;
    std::string weatherOnIcon;
    std::string weatherOffIcon;
    const HexagonData* hexWeatherOff = nullptr;
    const HexagonData* hexWeatherOn = nullptr;
    std::string weatherVolume;
    TemplateRef weatherVFX;
    std::string weatherClip;
};

} // namespace quillmere
