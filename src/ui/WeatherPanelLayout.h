#pragma once

#include "engine/GameObject.h"
#include "ui/UI_Weather.h"

namespace quillmere {

// The weather panel of the game screen: a round badge in the upper left,
// under the quests, with the count below the icon, and its tooltip opening
// beneath it. The invisible cancel button covers the screen under the panel,
// so it must be built after everything it should cover.
class WeatherPanelLayout {
public:
    WeatherPanelLayout() = delete;

    static UI_Weather& Build(engine::GameObject& screen);
};

} // namespace quillmere
