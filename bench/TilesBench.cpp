#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "board/Hexagon.h"
#include "content/ContentLoader.h"
#include "content/LevelScene.h"
#include "core/EventsManager.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "tiles/ShapeFit.h"
#include "tiles/TileControllerTemplate.h"
#include "tiles/TileListParser.h"
#include "tiles/TrialFit.h"

using namespace quillmere;

namespace {

const std::filesystem::path kData = std::filesystem::path(__FILE__).parent_path().parent_path() / "data";

// The shipped level with the largest board, built in its own runtime with its
// tile list parsed. `crowded` covers three cells in four at random, so fit
// tests have to search.
struct LargestLevel {
    explicit LargestLevel(bool crowded) {
        EventsManager::ClearAllForTests();
        content = ContentLoader::Load(kData);
        const Catalogue& catalogue = *content.catalogue;
        for (const LevelData& candidate : catalogue.Levels()) {
            const LevelBoard* board = catalogue.BoardOf(candidate);
            if (board && (!level || board->cells.size() > catalogue.BoardOf(*level)->cells.size())) level = &candidate;
        }
        TileControllerTemplate::RegisterAll(runtime.Templates(), catalogue.Tiles(), catalogue.HexPieceTemplate());
        LevelScene::BuildBoard(runtime, *catalogue.BoardOf(*level), catalogue.HexPieceTemplate());
        runtime.StepUntil([] { return GridManager::Instance() && GridManager::Instance()->IsSetUp(); }, 30);
        grid = GridManager::Instance();
        pool = TileListParser::Parse(level->LevelTilesCsv(), catalogue.Tiles(), catalogue.Hexes());
        if (crowded) Crowd();
    }

    void Crowd() {
        engine::Random random(5);
        std::vector<GridSlot*> covered;
        for (GridSlot* cell : grid->AvailableSlots()) {
            if (random.Range(0, 4) == 0) continue;
            Hexagon& hex = runtime.CreateObject("hex").AddComponent<Hexagon>();
            hex.SetData(content.catalogue->FindHex("Grass"));
            cell->SetHex(&hex);
            covered.push_back(cell);
        }
        grid->UpdateGrid(covered, true, false);
    }

    engine::Runtime runtime;
    ContentLoadResult content;
    const LevelData* level = nullptr;
    GridManager* grid = nullptr;
    std::vector<TilePoolItem> pool;
};

// Every tile of the pool tried against the board, as the whole-pool check does.
template <class Fit>
void FitWholePool(benchmark::State& state, Fit&& fits) {
    LargestLevel level(state.range(0) != 0);
    std::vector<GridSlot*> cells = level.grid->AvailableSlots();
    int found = 0;
    for (auto _ : state)
        for (const TilePoolItem& item : level.pool) found += fits(level, *item.tile, cells) ? 1 : 0;
    state.counters["cells"] = static_cast<double>(cells.size());
    state.counters["fits"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
    state.SetLabel(level.level->RecordName());
}

void BM_FitTestGeometric(benchmark::State& state) {
    FitWholePool(state, [](LargestLevel& level, const Tile& tile, const std::vector<GridSlot*>& cells) {
        return ShapeFit::Fits(*level.grid, tile.TileData(), cells);
    });
}
BENCHMARK(BM_FitTestGeometric)->Arg(0)->Arg(1)->ArgName("crowded");

void BM_FitTestTrialTile(benchmark::State& state) {
    FitWholePool(state, [](LargestLevel&, const Tile& tile, const std::vector<GridSlot*>& cells) {
        return TrialFit::Fits(tile, cells, {0.0f, 0.5f, 0.0f});
    });
}
BENCHMARK(BM_FitTestTrialTile)->Arg(0)->Arg(1)->ArgName("crowded");

} // namespace
