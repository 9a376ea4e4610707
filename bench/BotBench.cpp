#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

#include "app/BotHome.h"
#include "app/BotPlayer.h"
#include "content/Catalogue.h"
#include "content/ContentLoader.h"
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
    state.counters["placements"] =
        benchmark::Counter(static_cast<double>(placements), benchmark::Counter::kAvgIterations);
    state.SetLabel("world " + std::to_string(world) + " level " + std::to_string(level));
}
BENCHMARK(BM_GreedyRunOfTheLargestLevel)->Unit(benchmark::kMillisecond);

} // namespace
