#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "app/BotStep.h"
#include "rules/LevelModel.h"

namespace quillmere {

class BotEstimate;

// A beam search for the crown over whole runs of a level, played on copies of
// the level's model: every placement of every offered tile and turn is tried
// from each kept level, and the best by the estimate go on. The beam widens
// (1, 2, 4, ...) while the time lasts; the best finished run is kept (crown
// first, then rank, then the filled share), and the search stops at the
// first crown.
class BotSearch {
public:
    // How far a search looks: a count of placements tried on the model, so
    // that it finds the same run on any machine under any load, and a time
    // after which it stops all the same, saying so.
    struct Budget {
        std::int64_t placements = 0;
        std::chrono::milliseconds time{0};
    };
    struct Found {
        std::vector<BotStep> steps;
        LevelModel level;
        // Placements tried on the model, and the time it took.
        std::int64_t tried = 0;
        double seconds = 0.0;
        // The time ran out before the placements did: another machine may find another run.
        bool outOfTime = false;
    };

    // Runs end with the complete-level button after `cap` placements.
    BotSearch(std::vector<int> turns, const BotEstimate& estimate, int cap)
        : m_Turns(std::move(turns)), m_Estimate(estimate), m_Cap(cap) {}

    Found Run(const LevelModel& start, Budget budget);

    // Crown first, then rank, then the share of the board filled.
    static double Score(const LevelModel& finished);

private:
    struct Node {
        LevelModel level;
        std::vector<BotStep> steps;
        double value = 0.0;
    };

    // One beam of the width from the start; false when the budget ran out.
    bool Beam(const LevelModel& start, std::size_t width, Found& best, bool& any);
    // Whether another placement may be tried; notes when the time ran out first.
    bool BudgetLeft();

    std::vector<int> m_Turns;
    const BotEstimate& m_Estimate;
    int m_Cap = 0;
    std::int64_t m_Placements = 0;
    std::chrono::steady_clock::time_point m_Deadline;
    std::int64_t m_Tried = 0;
    bool m_OutOfTime = false;
};

} // namespace quillmere
