#pragma once

#include <cstdint>

#include "core/Weather.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "tween/ScaleTweener.h"

namespace quillmere {

class Tile;

// The weather panel of the game screen: the weather's icon, a highlight while
// it is on, the placements left until it changes, and a tooltip explaining
// it. It follows the weather only through WeatherUpdate, and steps aside
// (fading out) while a quest tooltip is open.
class UI_Weather : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> highlight;
    // Carries a position and a colour tweener that bounce and flash the number.
    engine::Ref<engine::Text> countdownText;
    // An invisible full-screen button whose tap closes the tooltip.
    engine::Ref<engine::GameObject> cancelTooltipButton;
    engine::Ref<ScaleTweener> tooltipPanel;
    engine::Ref<engine::Text> tooltipTitle;
    engine::Ref<engine::Text> tooltipDescription;
    engine::Ref<engine::Image> hexDefault;
    engine::Ref<engine::Image> hexTransformed;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Bound to the panel's own button and to the cancel button.
    void OnWeatherPanelClick();
    void SleepTooltip();

    void OnWeatherUpdate(const Weather& newWeather, std::int32_t countdown, bool changed);
    void OnTileSelected(const Tile& tile);
    void OnQuestTooltipUpdate(bool shown);
    void OnLevelCompleted();

    bool WeatherOn() const { return weatherOn; }
    std::int32_t CountDown() const { return countDown; }
    bool TooltipOpen() const;

private:
    void WakeTooltip();
    bool HasWeather() const { return weather.data != nullptr; }

    Weather weather;
    std::int32_t countDown = 0;
    bool weatherOn = false;
};

} // namespace quillmere
