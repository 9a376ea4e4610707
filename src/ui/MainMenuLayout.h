#pragma once

#include <string>

#include "engine/GameObject.h"
#include "ui/UI_MainMenu.h"

namespace engine {
class Runtime;
}

namespace quillmere {

class WorldDatabase;

// The menu scene's interface: the title screen over its diorama, the level
// selection, the settings with their credits and links, the achievements
// screen and the black fade, with the touch reader the swipes come from.
class MainMenuLayout {
public:
    MainMenuLayout() = delete;

    struct Addresses {
        std::string website;
        std::string social;
    };

    static UI_MainMenu& Build(engine::Runtime& runtime, const WorldDatabase& worlds, const Addresses& addresses);
};

} // namespace quillmere
