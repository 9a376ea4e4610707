#pragma once

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "ui/UI_Quests.h"

namespace quillmere {

// The quest panel across the top of the game screen: the quest buttons in a
// centred row, the completion message under them, the tooltip opening below
// with its pointer toward the tapped button, and the complete-level button in
// the upper right corner. The page covers the screen so that its invisible
// cancel button catches taps outside the tooltip.
class QuestPanelLayout {
public:
    QuestPanelLayout() = delete;

    static constexpr float kButtonSize = 220.0f;
    static constexpr float kButtonSpacing = 36.0f;

    // The tile tray's grid is hidden while a tooltip is open.
    static UI_Quests& Build(engine::GameObject& screen, engine::GameObject* tilesGrid);

    static engine::Template QuestButton();
    static engine::Template HexLegend();
};

} // namespace quillmere
