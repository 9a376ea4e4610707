#pragma once

#include "engine/GameObject.h"
#include "ui/UI_GameOver.h"

namespace quillmere {

// The end page: a card in the middle of the dimmed screen with the result
// caption, the star panels, the crown between its two reinforcements, and
// the menu, restart and next-level buttons along its foot. The tutorial's
// page has no caption. The buttons' taps are bound by the screen that holds the page.
class GameOverLayout {
public:
    GameOverLayout() = delete;

    static UI_GameOver& Build(engine::GameObject& screen, bool withCaption);
};

} // namespace quillmere
