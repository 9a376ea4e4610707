#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/BoardDrawing.h"
#include "content/Catalogue.h"
#include "content/ContentCheck.h"
#include "content/ContentLoader.h"
#include "core/EventsManager.h"
#include "core/LevelData.h"

using namespace quillmere;

namespace {

const std::filesystem::path kData = std::filesystem::path(QUILLMERE_SOURCE_DIR) / "data";

// A pointy-topped board of `span` rows of `span` empty cells.
std::string SquareBoard(int span) {
    std::string drawn;
    for (int row = 0; row < span; ++row) {
        drawn += row % 2 ? " ." : ".";
        for (int cell = 1; cell < span; ++cell) drawn += " .";
        drawn += '\n';
    }
    return drawn;
}

// What `quillmere check` does for one level, on the shipped first level's
// rules with a square board of the given span; the largest span is the
// largest board a level may have.
void BM_CheckLevelOnASquareBoard(benchmark::State& state) {
    ContentLoadResult content = ContentLoader::Load(kData);
    if (!content.Ok()) {
        state.SkipWithError("the shipped content does not load");
        return;
    }
    Catalogue& catalogue = *content.catalogue;
    const LevelData& level = catalogue.Levels().front();
    std::vector<ContentProblem> problems;
    const BoardLegend legend{{'.', {}}};
    catalogue.boardOfLevel[&level] = &catalogue.boards.emplace_back(
        BoardDrawing::Read(SquareBoard(static_cast<int>(state.range(0))), false, legend, {"bench", 1, 1}, problems));
    if (!problems.empty()) {
        state.SkipWithError(problems.front().ToString().c_str());
        return;
    }
    for (auto _ : state) {
        EventsManager::ClearAllForTests();
        const LevelCheck check = ContentCheck::CheckLevel(catalogue, level, 0, 0);
        benchmark::DoNotOptimize(check.cells);
    }
    state.SetComplexityN(state.range(0) * state.range(0));
    state.counters["cells"] = static_cast<double>(state.range(0) * state.range(0));
}
BENCHMARK(BM_CheckLevelOnASquareBoard)
    ->Arg(6)
    ->Arg(12)
    ->Arg(BoardDrawing::MaxSpan)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

} // namespace
