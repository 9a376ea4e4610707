#pragma once

#include "engine/Template.h"

namespace quillmere {

// The whole interface of a level on the portrait reference screen, bottom to
// top: the game page (tile tray at the foot, quest panel across the top,
// weather badge under it, menu button), the in-level menu, the two end pages,
// and the black panel through which the level fades in and out.
class GameScreenLayout {
public:
    GameScreenLayout() = delete;

    static constexpr const char* TemplateName = "UI_GameScreen";

    // The screen's root carries its own canvas. A frame-rate readout in the
    // lower left corner is for measuring only.
    static engine::Template Screen(bool showFrameRate = false);
};

} // namespace quillmere
