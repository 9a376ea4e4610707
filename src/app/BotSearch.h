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
    struct Found {
        std::vector<BotStep> steps;
        LevelModel level;
        // Placements tried on the model, and the time it took.
        std::int64_t tried = 0;
        double seconds = 0.0;
    };

    // Runs end with the complete-level button after `cap` placements.
    BotSearch(std::vector<int> turns, const BotEstimate& estimate, int cap)
        : m_Turns(std::move(turns)), m_Estimate(estimate), m_Cap(cap) {}

    Found Run(const LevelModel& start, std::chrono::milliseconds budget);

    // Crown first, then rank, then the share of the board filled.
    static double Score(const LevelModel& finished);

private:
    struct Node {
        LevelModel level;
        std::vector<BotStep> steps;
        double value = 0.0;
    };

    // One beam of the width from the start; false when the time ran out.
    bool Beam(const LevelModel& start, std::size_t width, Found& best, bool& any);
    bool TimeLeft() const { return std::chrono::steady_clock::now() < m_Deadline; }

    std::vector<int> m_Turns;
    const BotEstimate& m_Estimate;
    int m_Cap = 0;
    std::chrono::steady_clock::time_point m_Deadline;
    std::int64_t m_Tried = 0;
};

} // namespace quillmere
