/*
 * Measures the bot on the shipped level with the most cells: a whole greedy run, the same kind of
 * run decided on the model alone, a planned run replayed through the game, and the rate at which a
 * search tries placements. Each benchmark loads the content itself and stops with an error if that
 * fails, then picks its level through LargestLevel before the timed loop starts.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <limits>
#include <optional>

#include "app/BotEstimate.h"
#include "app/BotHome.h"
#include "app/BotPlayer.h"
#include "app/BotSearch.h"
#include "content/Catalogue.h"
#include "content/ContentLoader.h"
#include "content/LevelModelBuilder.h"
#include "core/LevelData.h"
#include "core/WorldData.h"

using namespace quillmere;

namespace {

const std::filesystem::path kData = std::filesystem::path(QUILLMERE_SOURCE_DIR) / "data";

// The shipped level with the most cells to play.
std::pair<int, int> LargestLevel(const Catalogue& catalogue) {
    std::pair<int, int> largest{0, 0};
    std::size_t most = 0;
    const auto& worlds = catalogue.Worlds().Worlds();
    for (std::size_t w = 0; w < worlds.size(); ++w) {
        for (std::size_t l = 0; l < worlds[w]->Levels().size(); ++l) {
            const LevelData* level = worlds[w]->Levels()[l];
            const LevelBoard* board = level ? catalogue.BoardOf(*level) : nullptr;
            // A level without a board is passed over, and on equal size the earlier level stays:
            // with boards of 40, 61 and 61 cells the second is chosen. If no level has a board the
            // result remains {0, 0}.
            if (!board || board->cells.size() <= most) continue;
            most = board->cells.size();
            largest = {static_cast<int>(w), static_cast<int>(l)};
        }
    }
    return largest;
}

// One whole greedy run of the largest shipped level, from the menu to the
// level's end, in a runtime of its own.
void BM_GreedyRunOfTheLargestLevel(benchmark::State& state) {
    ContentLoadResult content = ContentLoader::Load(kData);
    if (!content.Ok()) {
        state.SkipWithError("the shipped content does not load");
        return;
    }
    const auto [world, level] = LargestLevel(*content.catalogue);
    BotHome home;
    BotPlayer player(*content.catalogue, kData);
    std::uint32_t seed = 1;
    int placements = 0;
    for (auto _ : state) {
        const BotResult result = player.Play(world, level, seed++, BotPlanner::Strategy::Greedy);
        placements += result.placements;
        benchmark::DoNotOptimize(result.rank);
    }
    // kAvgIterations divides the sum by the number of iterations: runs of 40, 42 and 44 placements
    // are reported as 42.
    state.counters["placements"] =
        benchmark::Counter(static_cast<double>(placements), benchmark::Counter::kAvgIterations);
    state.SetLabel("world " + std::to_string(world) + " level " + std::to_string(level));
}
BENCHMARK(BM_GreedyRunOfTheLargestLevel)->Unit(benchmark::kMillisecond);

// Both indexes must be in range and the level pointer there must be set; a pair from LargestLevel
// meets this once any level has a board.
const LevelData& LevelAt(const Catalogue& catalogue, std::pair<int, int> at) {
    return *catalogue.Worlds()
                .Worlds()[static_cast<std::size_t>(at.first)]
                ->Levels()[static_cast<std::size_t>(at.second)];
}

// The same kind of run decided on the rules' model alone, with no scene: the
// planning the bot does before it plays its moves through the game.
void BM_GreedyRunOfTheLargestLevelOnTheModel(benchmark::State& state) {
    ContentLoadResult content = ContentLoader::Load(kData);
    if (!content.Ok()) {
        state.SkipWithError("the shipped content does not load");
        return;
    }
    const auto at = LargestLevel(*content.catalogue);
    const LevelData& level = LevelAt(*content.catalogue, at);
    std::uint32_t seed = 1;
    int placements = 0;
    for (auto _ : state) {
        // Planning plays on the model, whose placements are read afterwards, so each iteration
        // builds and starts a new one, and that setup is part of the measured time. Build and Plan
        // get the same seed, which moves on only after both have read it.
        std::optional<LevelModel> model = LevelModelBuilder::Build(*content.catalogue, level, seed);
        model->Start();
        const std::vector<BotStep> steps =
            BotPlayer::Plan(*model, level, BotPlanner::Strategy::Greedy, seed++, BotPlayer::kDefaultBudget);
        placements += model->Placements();
        benchmark::DoNotOptimize(steps.size());
    }
    state.counters["placements"] =
        benchmark::Counter(static_cast<double>(placements), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GreedyRunOfTheLargestLevelOnTheModel)->Unit(benchmark::kMillisecond);

// A greedy run's moves played through the game's services alone (menu, level
// entry, every placement by touch), without the planning.
void BM_GreedyRunOfTheLargestLevelThroughTheServices(benchmark::State& state) {
    ContentLoadResult content = ContentLoader::Load(kData);
    if (!content.Ok()) {
        state.SkipWithError("the shipped content does not load");
        return;
    }
    const auto [world, level] = LargestLevel(*content.catalogue);
    BotHome home;
    BotPlayer player(*content.catalogue, kData);
    // The run is planned once, before timing. Replay is given the same world, level and seed 1,
    // since the moves were chosen for that run and may not fit another.
    const BotResult planned = player.Play(world, level, 1, BotPlanner::Strategy::Greedy);
    for (auto _ : state) {
        const BotResult result = player.Replay(world, level, 1, planned.moves);
        benchmark::DoNotOptimize(result.rank);
    }
    // Each iteration replays the same moves, so the count needs no averaging.
    state.counters["placements"] = static_cast<double>(planned.placements);
}
BENCHMARK(BM_GreedyRunOfTheLargestLevelThroughTheServices)->Unit(benchmark::kMillisecond);

// How many placements a search tries on the model in a second of the largest level.
void BM_SearchPlacementsOfTheLargestLevel(benchmark::State& state) {
    ContentLoadResult content = ContentLoader::Load(kData);
    if (!content.Ok()) {
        state.SkipWithError("the shipped content does not load");
        return;
    }
    const LevelData& level = LevelAt(*content.catalogue, LargestLevel(*content.catalogue));
    std::optional<LevelModel> model = LevelModelBuilder::Build(*content.catalogue, level, 1);
    model->Start();
    const BotEstimate estimate(level.Mode() == GameModes::Tutorial);
    std::int64_t tried = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        BotSearch search({0, 1, 2, 3, 4, 5}, estimate, 3 * model->Board().GridSize());
        // The count limit is the largest 64-bit value, so the one-second limit is what ends the
        // search.
        const BotSearch::Found found =
            search.Run(*model, {std::numeric_limits<std::int64_t>::max(), std::chrono::milliseconds(1000)});
        tried += found.tried;
        seconds += found.seconds;
    }
    // Tries and seconds are both summed over the iterations: 50000 tries in 2 seconds give 25000.
    // The check keeps a zero time from being a divisor.
    state.counters["placements_per_second"] = seconds > 0.0 ? static_cast<double>(tried) / seconds : 0.0;
}
// The iterations are fixed at two, as each runs for about a second.
BENCHMARK(BM_SearchPlacementsOfTheLargestLevel)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
