/*
 * Walks the bus's static slots through one private visitor, so that counting handlers and emptying
 * slots share a single list of events. Each slot has its own Event type, so the slots cannot sit
 * in an ordinary array; the visitor is handed them one after another instead. The names live in a
 * separate table that is matched to the walk by position alone. A new event therefore needs four
 * matching edits: its declaration, kEventCount, a visit line and a name, the last two at the same
 * position.
 */
#include "core/EventsManager.h"

namespace quillmere {

// Calls visit once per slot, in the order the header declares them. The visitor must accept any
// Event instantiation, which is why the callers pass lambdas with an auto parameter. The template
// is defined in this source file, so code elsewhere cannot instantiate it.
template <class Visitor>
void EventsManager::VisitSlots(Visitor&& visit) {
    visit(TileRefreshed);
    visit(GridSetup);
    visit(LevelCompleted);
    visit(WeatherUpdate);
    visit(WorldUnlocked);
    visit(Undo);
    visit(TileRemoved);
    visit(TouchInputDown);
    visit(TouchInputUp);
    visit(TouchInputPosition);
    visit(RotateGridInput);
    visit(WorldSelected);
    visit(CameraRotation);
    visit(LevelButtonClick);
    visit(QuestButtonClick);
    visit(RotateTileInput);
    visit(DragInput);
    visit(QuestTooltipUpdate);
    visit(WeatherTooltipUpdate);
    visit(TileSelected);
    visit(BeginPlacement);
    visit(EndPlacement);
    visit(TilePlaced);
    visit(HexTransformed);
    visit(QuestProgressUpdate);
    visit(PathFound);
    visit(GameOverStarsDisplayed);
    visit(PawnDestroyed);
    visit(ProgressReset);
    visit(VolumeSet);
    // This slot has index 30 in the walk and so must be the 31st entry in the names table; a line
    // inserted above it shifts the index of each slot that follows.
    visit(SFX_ButtonClick);
    visit(SFX_WorldUnlock);
    visit(SFX_TileRotate);
    visit(SFX_LevelCleared);
    visit(SFX_QuestCompleted);
    visit(SFX_CrownObtained);
    visit(SFX_Share);
    visit(SFX_StarGained);
}

// The table is built at compile time and returned by reference, so the result stays valid for the
// whole run. Too many names would not compile, but too few would leave empty views at the end, and
// a swapped pair would compile unnoticed.
const std::array<std::string_view, EventsManager::kEventCount>& EventsManager::EventNames() {
    static constexpr std::array<std::string_view, kEventCount> names{"TileRefreshed",
                                                                     "GridSetup",
                                                                     "LevelCompleted",
                                                                     "WeatherUpdate",
                                                                     "WorldUnlocked",
                                                                     "Undo",
                                                                     "TileRemoved",
                                                                     "TouchInputDown",
                                                                     "TouchInputUp",
                                                                     "TouchInputPosition",
                                                                     "RotateGridInput",
                                                                     "WorldSelected",
                                                                     "CameraRotation",
                                                                     "LevelButtonClick",
                                                                     "QuestButtonClick",
                                                                     "RotateTileInput",
                                                                     "DragInput",
                                                                     "QuestTooltipUpdate",
                                                                     "WeatherTooltipUpdate",
                                                                     "TileSelected",
                                                                     "BeginPlacement",
                                                                     "EndPlacement",
                                                                     "TilePlaced",
                                                                     "HexTransformed",
                                                                     "QuestProgressUpdate",
                                                                     "PathFound",
                                                                     "GameOverStarsDisplayed",
                                                                     "PawnDestroyed",
                                                                     "ProgressReset",
                                                                     "VolumeSet",
                                                                     "SFX_ButtonClick",
                                                                     "SFX_WorldUnlock",
                                                                     "SFX_TileRotate",
                                                                     "SFX_LevelCleared",
                                                                     "SFX_QuestCompleted",
                                                                     "SFX_CrownObtained",
                                                                     "SFX_Share",
                                                                     "SFX_StarGained"};
    return names;
}

// Entry i belongs to the name at entry i of EventNames: entry 5, for example, is Undo in both.
std::array<std::size_t, EventsManager::kEventCount> EventsManager::HandlerCounts() {
    std::array<std::size_t, kEventCount> counts{};
    std::size_t index = 0;
    // The index advances once per visit with no bounds check, so the walk must not visit more than
    // kEventCount slots. Count leaves out removed handlers but still includes those whose receiver
    // has been destroyed, which a raise would skip. A handler added twice counts as two.
    VisitSlots([&](const auto& slot) { counts[index++] = slot.Count(); });
    return counts;
}

// The slots are static and outlive each test, so handlers left by one case would still run in the
// next. Receivers that live on past this call have to add their handlers again.
void EventsManager::ClearAllForTests() {
    VisitSlots([](auto& slot) { slot.Clear(); });
}

} // namespace quillmere
