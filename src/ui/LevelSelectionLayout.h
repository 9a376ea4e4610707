#pragma once

#include "engine/GameObject.h"
#include "ui/UI_LevelSelection.h"

namespace quillmere {

class WorldDatabase;

// The level selection page: the strip of world pages behind a top bar with
// the world's name, the info button and a way back to the title, the arrows
// at the sides, the lock over a locked world, the world's info card, the
// balloon's flight and the black fade before a level.
class LevelSelectionLayout {
public:
    LevelSelectionLayout() = delete;

    static constexpr float kFlightSeconds = 3.5f;

    // The page's back button (to the title) is returned for the menu to bind.
    static UI_LevelSelection& Build(engine::GameObject& canvas, const WorldDatabase& worlds,
                                    engine::GameObject*& backButton);
};

} // namespace quillmere
