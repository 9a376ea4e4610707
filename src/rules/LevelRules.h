#pragma once

#include <vector>

namespace quillmere {

// The level's own rules over plain values, so that the level model, the
// game's level flow and the tray decide alike: what a quest's report earns,
// what the end of a level earns and when undo is offered.
class LevelRules {
public:
    LevelRules() = delete;

    // The hidden quests among a level's three quest positions, from each
    // quest's hidden flag in order: what a tutorial counts as met from the start.
    static int HiddenAmongThree(const std::vector<bool>& hidden);
    // Keeps a quest's new progress in `stored` and tells whether the rank
    // rises: a met quest counts once, and a hidden quest never raises it.
    static bool Report(float& stored, float progress, bool hidden);
    // The crown: a full board and a rank above 2.
    static bool Crown(float occupiedShare, int rank);
    // A met visible quest opens the next level; hidden quests alone (a rank
    // equal to their count) open it only when all three are hidden.
    static bool OpensNext(int rank, int hidden);
    // Undo is offered after a placement, unless the level has no undo or the
    // placement met a quest or changed the weather.
    static bool UndoOffered(bool undoDisabled, bool metQuest, bool changedWeather);
};

} // namespace quillmere
