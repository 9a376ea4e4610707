/*
 * Stateless decisions on quest reports, the level's end and undo; only Report writes anything,
 * through its reference.
 */
#include "rules/LevelRules.h"

#include <algorithm>

namespace quillmere {

int LevelRules::HiddenAmongThree(const std::vector<bool>& hidden) {
    const auto end = hidden.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(3, hidden.size()));
    return static_cast<int>(std::count(hidden.begin(), end, true));
}

bool LevelRules::Report(float& stored, float progress, bool hidden) {
    // Only a report that lifts the stored value from below 1 can earn a rank.
    if (progress >= 1.0f && stored >= 1.0f) return false;
    stored = progress;
    return !hidden && progress >= 1.0f;
}

bool LevelRules::Crown(float occupiedShare, int rank) {
    return occupiedShare >= 1.0f && rank > 2;
}

bool LevelRules::OpensNext(int rank, int hidden) {
    // Rank 1 with one hidden quest stays closed; rank 2 with one opens.
    return rank != hidden || hidden >= 3;
}

bool LevelRules::UndoOffered(bool undoDisabled, bool metQuest, bool changedWeather) {
    return !undoDisabled && !metQuest && !changedWeather;
}

} // namespace quillmere
