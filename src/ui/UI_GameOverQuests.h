#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace quillmere {

class Quest;

// The end page's account of the level's quests: each visible quest with its
// badge and whether it was met, the hidden ones only once they were met, and,
// when the crown was not earned, what it takes.
class UI_GameOverQuests : public engine::Component {
public:
    static constexpr float kRowHeight = 84.0f;
    static constexpr const char* CrownNeeds = "The crown: fill the whole board and meet all three quests";

    // Holds one row per quest shown, top down.
    engine::Ref<engine::GameObject> rowsParent;
    engine::Ref<engine::Text> crownText;

    void Awake() override;
    void OnDestroy() override;

    void OnLevelCompleted();

private:
    void AddRow(const Quest& quest, int index, bool met);
    void ClearRows();
};

} // namespace quillmere
