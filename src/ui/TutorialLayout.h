#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "ui/UI_Tutorial.h"

namespace quillmere {

class LevelData;

// The tutorial's hints on the reference screen: for each action a card with
// one sentence, and a pulsing ring over the place the action happens. The
// hints never take a touch, so the game under them plays as usual.
class TutorialLayout {
public:
    TutorialLayout() = delete;

    static std::string HintName(UI_Tutorial::TutorialEventType type);
    static engine::Template Hint(UI_Tutorial::TutorialEventType type);
    // The hints a level lists, in its order; names that are not actions are skipped.
    static std::vector<UI_Tutorial::TutorialEvent> HintsOf(const std::vector<std::string>& actions);

    // The tutorial over the game page, with the hints of the level being
    // entered (none when no level is being entered).
    static UI_Tutorial& Build(engine::GameObject& screen, const LevelData* level);
};

} // namespace quillmere
