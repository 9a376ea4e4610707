#pragma once

#include <string>

#include "engine/Template.h"

namespace quillmere {

// The whole interface of a level on the portrait reference screen, bottom to
// top: the game page (tile tray at the foot, quest panel across the top,
// weather badge under it, menu button), the tutorial's hints, the in-level
// menu, the two end pages, the postcard, and the black panel through which the level fades in and out.
class GameScreenLayout {
public:
    GameScreenLayout() = delete;

    static constexpr const char* TemplateName = "UI_GameScreen";

    // The screen's root carries its own canvas. A frame-rate readout in the
    // lower left corner is for measuring only. The link goes with a shared postcard.
    static engine::Template Screen(bool showFrameRate = false, std::string postcardLink = {});
};

} // namespace quillmere
