#pragma once

#include <chrono>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/BotResult.h"
#include "app/BotSearch.h"

namespace quillmere {

// What a number of seeded greedy bot runs showed of one level.
struct BotLevelReport {
    int world = 0;
    int level = 0;
    std::string name;
    int runs = 0;
    int bestRank = 0;
    // The middle rank of the runs (the lower of the two middle ones for an even count).
    int medianRank = 0;
    int crowns = 0;
    int threeStars = 0;
    // Runs that met a visible quest, which opens the next level.
    int opening = 0;
    // Runs in which the level ended by itself.
    int finished = 0;
    double meanPlacements = 0.0;

    // A level no run gets past or none finishes is a fault of the level.
    bool Passes() const { return opening > 0 && finished > 0; }
    static BotLevelReport Of(int world, int level, std::string name, const std::vector<BotResult>& results);
    // "bot world 0 level 3 w0_l3: best 3, median 3, three stars 20/20, crown 12/20, opens 20/20, finished 20/20,
    // placements 14.3"
    std::string Describe() const;
};

// The best a strategy's runs of one level reached, and the rank they reach on
// average, which tells how much a level asks of a player without a plan.
struct BotBestReport {
    int runs = 0;
    int bestRank = 0;
    double meanRank = 0.0;
    int crowns = 0;

    static BotBestReport Of(const std::vector<BotResult>& results);
    // "random best 2, mean 1.35, crown 0/20"
    std::string Describe(const std::string& strategy) const;
};

// The bot's part of the content check: every level of a content folder
// played by seeded greedy and random runs (seeds 1 to N) and one search run
// (seed 1), one report line per level. A run whose game ends otherwise than
// its model fails the level.
class BotReport {
public:
    // The number of levels that do not pass; the lines go to `out`.
    static int Run(const std::filesystem::path& contentFolder, int runs, BotSearch::Budget budget, std::ostream& out);
};

} // namespace quillmere
