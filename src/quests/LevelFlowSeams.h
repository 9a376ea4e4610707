#pragma once

#include <functional>

namespace quillmere {

class LevelData;
class Quest;

// What the quest evaluation, the weather and the tile supply read of the
// level flow: the level being played and the stored progress of its quests.
// One set per runtime (`Runtime::Get<LevelFlowSeams>()`). The hooks start out
// asking the level flow's service (`GameManager`); without that service there
// is no level (no quests, no weather) and every quest reads as never stored
// (-1). Tests may point them at a level of their own.
struct LevelFlowSeams {
    LevelFlowSeams();

    std::function<const LevelData*()> currentLevel;
    // The level flow's `GetQuestProgress`: a completed quest reads 1 or more.
    std::function<float(const Quest&)> getQuestProgress;

    const LevelData* CurrentLevel() const { return currentLevel ? currentLevel() : nullptr; }
    float GetQuestProgress(const Quest& quest) const { return getQuestProgress ? getQuestProgress(quest) : -1.0f; }

    // The current runtime's hooks.
    static LevelFlowSeams& Current();
};

} // namespace quillmere
