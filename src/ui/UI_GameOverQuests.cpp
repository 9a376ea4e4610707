/*
 * Rebuilds the end page's quest list each time a level completes. OnLevelCompleted clears the old
 * rows, reads each quest's progress from the game manager, and has AddRow build one row of
 * pictures and labels per quest to show. It also sets the line about the crown, which is blank
 * once the crown is earned.
 */
#include "ui/UI_GameOverQuests.h"

#include <vector>

#include "core/EventsManager.h"
#include "core/LevelData.h"
#include "core/Quest.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "level/GameManager.h"
#include "ui/InterfaceBuilder.h"

namespace quillmere {

namespace {

using B = InterfaceBuilder;

} // namespace

void UI_GameOverQuests::Awake() {
    EventsManager::LevelCompleted.Add(this, &UI_GameOverQuests::OnLevelCompleted);
}

void UI_GameOverQuests::OnDestroy() {
    EventsManager::LevelCompleted.Remove(this, &UI_GameOverQuests::OnLevelCompleted);
}

// The level flow heard the end first (it lives from the menu on), so the
// progress and the crown read here are the level's final ones.
void UI_GameOverQuests::OnLevelCompleted() {
    // Done before the checks, so rows from an earlier result do not stay when there is no level to
    // list.
    ClearRows();
    const GameManager* game = GameManager::Instance();
    const LevelData* level = game ? game->CurrentLevel() : nullptr;
    if (!level || !rowsParent) {
        engine::Log::Error("The end page's quest list has no level or no rows to fill");
        return;
    }
    int index = 0;
    for (const Quest& quest : level->Quests()) {
        const bool met = game->GetQuestProgress(quest) >= 1.0f;
        // An unmet hidden quest is left out, so its existence is not given away. The index
        // advances only for rows added, which keeps the list free of gaps.
        if (quest.IsHidden() && !met) continue;
        AddRow(quest, index++, met);
    }
    if (crownText) crownText->text = game->IsPlatinum() ? std::string() : CrownNeeds;
}

// Needs rowsParent to be set, which OnLevelCompleted has checked. Nothing in a row is a raycast
// target, so the list takes no taps.
void UI_GameOverQuests::AddRow(const Quest& quest, int index, bool met) {
    // The row's centre, measured down from the parent's top edge: index 0 sits half a row height
    // down, index 1 one and a half. The row is drawn 8 units shorter than its step, which leaves
    // the gap between neighbours.
    const float y = -(static_cast<float>(index) + 0.5f) * kRowHeight;
    engine::GameObject& row =
        B::Element(*rowsParent, "row_" + quest.QuestName(), {{0.5f, 1.0f}, {0.0f, y}, {720.0f, kRowHeight - 8.0f}});
    B::Picture(row, met ? B::kAccent.WithAlpha(0.22f) : B::kInk.WithAlpha(0.06f), "UI_Pill").raycastTarget = false;
    B::Picture(row, "img_Badge", {{0.0f, 0.5f}, {50.0f, 0.0f}, {68.0f, 68.0f}}, engine::Color::White(),
               quest.QuestIcon())
        .raycastTarget = false;
    const std::string name = quest.IsHidden() ? quest.QuestName() + " (hidden)" : quest.QuestName();
    B::Label(row, "txt_Quest", {{0.0f, 0.5f}, {100.0f, 0.0f}, {390.0f, 70.0f}, {0.0f, 0.5f}}, name, 36.0f,
             engine::Alignment::MiddleLeft)
        .raycastTarget = false;
    B::Label(row, "txt_State", {{1.0f, 0.5f}, {-150.0f, 0.0f}, {150.0f, 60.0f}}, met ? "Met" : "Not met", 32.0f,
             engine::Alignment::MiddleRight, met ? B::kInk : B::kInk.WithAlpha(0.55f))
        .raycastTarget = false;
    B::Picture(row, "img_State", {{1.0f, 0.5f}, {-40.0f, 0.0f}, {52.0f, 52.0f}},
               met ? B::kButton : B::kInk.WithAlpha(0.3f), met ? "UI_Check" : "UI_Close")
        .raycastTarget = false;
}

void UI_GameOverQuests::ClearRows() {
    if (!rowsParent) return;
    // Outside a frame a destroy happens at once, so the rows are listed first.
    std::vector<engine::Ref<engine::GameObject>> rows;
    // Destroying a row can change the child list, so walking that list directly while destroying
    // would break the loop.
    for (const auto& child : rowsParent->Children()) rows.emplace_back(child.get());
    engine::Runtime& runtime = engine::Runtime::Current();
    for (const auto& row : rows)
        if (row) runtime.DestroyImmediate(*row);
}

} // namespace quillmere
