#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/BotStep.h"

namespace quillmere {

// The outcome of one bot run of a level. `completed` is true when the level
// ended by itself (no tile fitted any more); false when the bot had to end it
// with the complete-level button or could not place at all.
struct BotResult {
    int world = 0;
    int level = 0;
    std::uint32_t seed = 0;
    int rank = 0;
    bool platinum = false;
    int placements = 0;
    int undos = 0;
    bool completed = false;
    // The run met a visible quest (or the level's quests are all hidden), which opens the next level.
    bool opensNext = false;
    // The level's result reached the save files; when not, why.
    bool saved = true;
    std::string saveProblem;
    // The run's search stopped at its time limit before it had tried all its
    // placements, so another machine may find another run.
    bool outOfTime = false;
    // The run's placements and undos, in order.
    std::vector<BotStep> moves;
    // Empty when the game, playing the moves, ended as the rules' model did;
    // otherwise what differed.
    std::string disagreement;

    // {"world":0,"level":3,"seed":7,"rank":3,"platinum":false,"placements":21,"undos":0,"completed":true,
    // "moves":[...]}, with "saved":false before the moves when the result could not be stored (and no "moves"
    // when there were none) and "outOfTime":true before them when the search ran out of time
    std::string ToJson() const;
};

} // namespace quillmere
