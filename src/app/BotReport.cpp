/*
 * Plays every level of a content folder with three strategies, writes one summary line for each
 * and counts the levels that fail. Run gathers the results of a level, the two Of functions
 * condense them into figures and the Describe functions turn those into text. Only the greedy runs
 * decide whether a level can be passed and finished, but a difference between game and model in a
 * run of any strategy fails it too.
 */
#include "app/BotReport.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "app/BotHome.h"
#include "app/BotPlayer.h"
#include "content/Catalogue.h"
#include "content/ContentLoader.h"
#include "core/LevelData.h"
#include "core/WorldData.h"

namespace quillmere {

namespace {

std::string Share(int count, int runs) {
    return std::to_string(count) + "/" + std::to_string(runs);
}

} // namespace

BotLevelReport BotLevelReport::Of(int world, int level, std::string name, const std::vector<BotResult>& results) {
    BotLevelReport report;
    report.world = world;
    report.level = level;
    report.name = std::move(name);
    report.runs = static_cast<int>(results.size());
    // Without results the figures stay at zero; going on would read the last element of an empty
    // list and divide by zero.
    if (results.empty()) return report;
    std::vector<int> ranks;
    int placements = 0;
    for (const BotResult& result : results) {
        ranks.push_back(result.rank);
        placements += result.placements;
        if (result.platinum) ++report.crowns;
        // Counts ranks of 3 and above, so the crowned runs are included only through their rank,
        // not through the crown.
        if (result.rank >= 3) ++report.threeStars;
        if (result.opensNext) ++report.opening;
        if (result.completed) ++report.finished;
    }
    // Both the best and the middle rank are read by position, so the list has to be in order.
    std::sort(ranks.begin(), ranks.end());
    report.bestRank = ranks.back();
    // Four ranks 0, 1, 2, 3 give index 1 and so the median 1, the lower middle one; five ranks
    // give index 2, the true middle.
    report.medianRank = ranks[(ranks.size() - 1) / 2];
    report.meanPlacements = static_cast<double>(placements) / static_cast<double>(results.size());
    return report;
}

// The closing remark appears only for a level that does not pass. A level that no run gets past
// and none finishes is given the first reason alone.
std::string BotLevelReport::Describe() const {
    char placements[32];
    std::snprintf(placements, sizeof placements, "%.1f", meanPlacements);
    return "bot world " + std::to_string(world) + " level " + std::to_string(level) + " " + name + ": best " +
           std::to_string(bestRank) + ", median " + std::to_string(medianRank) + ", three stars " +
           Share(threeStars, runs) + ", crown " + Share(crowns, runs) + ", opens " + Share(opening, runs) +
           ", finished " + Share(finished, runs) + ", placements " + placements +
           (Passes()       ? ""
            : opening == 0 ? " (no run gets past it)"
                           : " (no run finishes it)");
}

// An empty list leaves the best and mean at zero, and the mean is divided only when there are
// runs.
BotBestReport BotBestReport::Of(const std::vector<BotResult>& results) {
    BotBestReport report;
    report.runs = static_cast<int>(results.size());
    int ranks = 0;
    for (const BotResult& result : results) {
        report.bestRank = std::max(report.bestRank, result.rank);
        ranks += result.rank;
        if (result.platinum) ++report.crowns;
    }
    if (!results.empty()) report.meanRank = static_cast<double>(ranks) / static_cast<double>(results.size());
    return report;
}

// A single run of rank 3 with a crown reads "search best 3, mean 3.00, crown 1/1".
std::string BotBestReport::Describe(const std::string& strategy) const {
    char mean[32];
    std::snprintf(mean, sizeof mean, "%.2f", meanRank);
    return strategy + " best " + std::to_string(bestRank) + ", mean " + mean + ", crown " + Share(crowns, runs);
}

int BotReport::Run(const std::filesystem::path& contentFolder, int runs, BotSearch::Budget budget, std::ostream& out) {
    ContentLoadResult content = ContentLoader::Load(contentFolder);
    // Content that cannot be loaded returns 1, so the caller sees a failure although no level was
    // played.
    if (!content.catalogue) return 1;
    BotHome home;
    BotPlayer player(*content.catalogue, contentFolder);
    int failing = 0;
    const auto& worlds = content.catalogue->Worlds().Worlds();
    for (std::size_t w = 0; w < worlds.size(); ++w) {
        const auto& levels = worlds[w]->Levels();
        for (std::size_t l = 0; l < levels.size(); ++l) {
            // Empty places in a world's list are passed over and do not count as failing.
            if (!levels[l]) continue;
            const int w32 = static_cast<int>(w), l32 = static_cast<int>(l);
            std::vector<BotResult> greedy, random;
            // Seeds start at 1, so 20 runs use 1 to 20. Greedy and random share each seed and so
            // start from the same game, which makes their figures comparable.
            for (int run = 1; run <= runs; ++run) {
                const auto seed = static_cast<std::uint32_t>(run);
                greedy.push_back(player.Play(w32, l32, seed, BotPlanner::Strategy::Greedy));
                random.push_back(player.Play(w32, l32, seed, BotPlanner::Strategy::Random));
            }
            // Held in a list of one so that BotBestReport can condense it like the others. With
            // seed 1 it plans from the same start as the first greedy run and replaces that plan
            // only with one that scores higher.
            const std::vector<BotResult> search{player.Play(w32, l32, 1, BotPlanner::Strategy::Search, budget)};
            const BotLevelReport report = BotLevelReport::Of(w32, l32, levels[l]->RecordName(), greedy);
            out << report.Describe() << "; " << BotBestReport::Of(random).Describe("random") << "; "
                << BotBestReport::Of(search).Describe("search") << '\n'
                << std::flush;
            // Not the level's fault, but its search columns would differ on another machine.
            if (search.front().outOfTime)
                out << "bot world " << w << " level " << l << ": the search stopped at its time limit of "
                    << budget.time.count() << " ms before it had tried " << budget.placements << " placements\n";
            // Every differing run is written out before the level is judged, so the output shows
            // all the seeds concerned.
            bool agrees = true;
            const std::vector<const std::vector<BotResult>*> all{&greedy, &random, &search};
            for (const std::vector<BotResult>* results : all) {
                for (const BotResult& result : *results) {
                    if (result.disagreement.empty()) continue;
                    out << "bot world " << w << " level " << l << " seed " << result.seed
                        << ": the game and the rules differ: " << result.disagreement << '\n';
                    agrees = false;
                }
            }
            // Skipping the check below keeps a level from being counted twice: three differing
            // runs on a level no run finishes still add one.
            if (!agrees) {
                ++failing;
                continue;
            }
            // With zero runs there are no greedy results, so nothing opens or finishes and the
            // level counts as failing.
            if (!report.Passes()) ++failing;
        }
    }
    return failing;
}

} // namespace quillmere
