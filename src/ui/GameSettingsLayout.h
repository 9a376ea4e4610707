#pragma once

#include "engine/GameObject.h"
#include "ui/UI_GameSettings.h"

namespace quillmere {

class UI_Game;

// The in-level menu: a card popping open over the dimmed screen with the
// level's number, the music and sound switches, restart and back-to-menu,
// and a close button; a tap on the dimmed screen closes it too.
class GameSettingsLayout {
public:
    GameSettingsLayout() = delete;

    static UI_GameSettings& Build(engine::GameObject& screen, UI_Game& game);
};

} // namespace quillmere
