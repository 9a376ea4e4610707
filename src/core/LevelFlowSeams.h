#pragma once

#include <functional>

namespace quillmere {

class LevelData;
class Quest;
class WorldData;

// What the services below the level flow read of it: the world and level
// being played and the stored progress of its quests. One set per runtime
// (`Runtime::Get<LevelFlowSeams>()`). The level flow points the hooks at
// itself when it wakes; until then there is no level (no quests, no weather),
// every quest reads as never stored (-1) and none is complete. Tests may
// point them at a level of their own.
struct LevelFlowSeams {
    std::function<const WorldData*()> currentWorld;
    std::function<const LevelData*()> currentLevel;
    // The level flow's `GetQuestProgress`: a completed quest reads 1 or more.
    std::function<float(const Quest&)> getQuestProgress;
    // The level flow's `AllQuestsCompleted`.
    std::function<bool()> allQuestsCompleted;

    const WorldData* CurrentWorld() const { return currentWorld ? currentWorld() : nullptr; }
    const LevelData* CurrentLevel() const { return currentLevel ? currentLevel() : nullptr; }
    float GetQuestProgress(const Quest& quest) const { return getQuestProgress ? getQuestProgress(quest) : -1.0f; }
    bool AllQuestsCompleted() const { return allQuestsCompleted && allQuestsCompleted(); }

    // The current runtime's hooks.
    static LevelFlowSeams& Current();
};

} // namespace quillmere
