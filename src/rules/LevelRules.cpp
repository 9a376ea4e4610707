#include "rules/LevelRules.h"

namespace quillmere {

bool LevelRules::Report(float& stored, float progress, bool hidden) {
    if (progress >= 1.0f && stored >= 1.0f) return false;
    stored = progress;
    return !hidden && progress >= 1.0f;
}

bool LevelRules::Crown(float occupiedShare, int rank) {
    return occupiedShare >= 1.0f && rank > 2;
}

bool LevelRules::OpensNext(int rank, int hidden) {
    return rank != hidden || hidden >= 3;
}

bool LevelRules::UndoOffered(bool undoDisabled, bool metQuest, bool changedWeather) {
    return !undoDisabled && !metQuest && !changedWeather;
}

} // namespace quillmere
