#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <vector>

#include "board/GridManager.h"
#include "board/GridModel.h"
#include "board/GridSlot.h"
#include "board/Hexagon.h"
#include "content/ContentLoader.h"
#include "content/GameTemplates.h"
#include "content/LevelScene.h"
#include "core/EventsManager.h"
#include "core/TileData.h"
#include "core/WorldData.h"
#include "engine/Folders.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "level/GameManager.h"
#include "rules/BoardRules.h"
#include "tiles/ShapeFit.h"
#include "tiles/Tile.h"
#include "tiles/TileController.h"
#include "tiles/TileControllerTemplate.h"
#include "tiles/TileListParser.h"
#include "tiles/TileManager.h"

using namespace quillmere;

namespace {

const std::filesystem::path kData = std::filesystem::path(QUILLMERE_SOURCE_DIR) / "data";

// The shipped level with the largest board, built in its own runtime with the
// game's pieces and its tile list parsed. `crowded` covers three cells in four at random, so fit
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
        GameTemplates::Register(runtime, catalogue);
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

// The rules alone on a board read once: what ShapeFit pays besides reading the board.
void BM_FitTestModel(benchmark::State& state) {
    LargestLevel level(state.range(0) != 0);
    const BoardModel board = GridModel::Of(*level.grid);
    const std::vector<int> pivots = GridModel::Numbers(*level.grid, level.grid->AvailableSlots());
    int found = 0;
    for (auto _ : state)
        for (const TilePoolItem& item : level.pool)
            found += BoardRules::Fits(board, ShapeFit::Offsets(item.tile->TileData()), pivots) ? 1 : 0;
    state.counters["cells"] = static_cast<double>(pivots.size());
    state.counters["fits"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
    state.SetLabel(level.level->RecordName());
}
BENCHMARK(BM_FitTestModel)->Arg(0)->Arg(1)->ArgName("crowded");

// The largest shipped level played as in the game: the level flow created
// first and kept across the scene load, the level scene with its board, tile
// supply and quests, saves in a home folder of its own.
struct PlayedLevel {
    PlayedLevel() {
        EventsManager::ClearAllForTests();
        home = std::filesystem::temp_directory_path() / ("quillmere-bench-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(home);
        engine::Folders::SetHome(home);
        runtime = std::make_unique<engine::Runtime>();
        content = ContentLoader::Load(kData);
        const Catalogue& catalogue = *content.catalogue;
        // Heard before anything else, as the round starts; the refreshed set ends it.
        EventsManager::TilePlaced.Add(this, &PlayedLevel::OnTilePlaced);
        EventsManager::TileRefreshed.Add(this, &PlayedLevel::OnTileRefreshed);
        engine::GameObject& object = runtime->CreateObject("GameManager");
        object.SetActive(false);
        game = &object.AddComponent<GameManager>();
        game->worldDB = &catalogue.Worlds();
        game->IsPersistent = true;
        object.SetActive(true);
        GameTemplates::Register(*runtime, catalogue);
        LevelScene::RegisterAll(*runtime, catalogue);
        const WorldData& world = *catalogue.Worlds().Worlds().front();
        std::size_t largest = 0;
        for (std::size_t i = 0; i < world.Levels().size(); ++i)
            if (catalogue.BoardOf(*world.Levels()[i])->cells.size() >
                catalogue.BoardOf(*world.Levels()[largest])->cells.size())
                largest = i;
        game->SelectLevel(static_cast<std::int32_t>(largest));
        runtime->LoadScene(game->CurrentLevel()->SceneInfo().SceneName());
        runtime->StepUntil([] { return GridManager::Instance() && GridManager::Instance()->IsSetUp(); }, 30);
        grid = GridManager::Instance();
        supply = TileManager::Instance();
    }
    ~PlayedLevel() {
        runtime.reset();
        EventsManager::ClearAllForTests();
        engine::Folders::SetHome(std::nullopt);
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }

    // The first offered tile that fits, made and set where it first fits.
    TileController* Ready() {
        std::vector<GridSlot*> cells = supply->GetAvailableSlots();
        for (Tile* tile : supply->activeTiles)
            for (GridSlot* cell : cells)
                for (int turns = 0; tile && turns < 6; ++turns) {
                    if (!ShapeFit::FitsAt(*grid, tile->TileData(), cell->coords, turns)) continue;
                    engine::GameObject* object = runtime->InstantiateNamed(tile->TileData().ControllerPrefab().name);
                    TileController* controller = object->GetComponent<TileController>();
                    controller->Init(*tile);
                    glm::vec3 at = cell->GetTransform().Position() + supply->offset;
                    object->GetTransform().SetPosition(at);
                    object->GetTransform().SetEulerAngles({0.0f, 60.0f * static_cast<float>(turns), 0.0f});
                    controller->SetTargetPos(at);
                    return controller;
                }
        return nullptr;
    }

    void OnTilePlaced(const std::vector<GridSlot*>&) { placed = std::chrono::steady_clock::now(); }
    void OnTileRefreshed(const std::vector<Tile*>&) { refreshed = std::chrono::steady_clock::now(); }

    std::chrono::steady_clock::time_point placed, refreshed;
    std::filesystem::path home;
    std::unique_ptr<engine::Runtime> runtime;
    ContentLoadResult content;
    GameManager* game = nullptr;
    GridManager* grid = nullptr;
    TileManager* supply = nullptr;
};

// One placement round: from TilePlaced through the level flow's board update,
// quest evaluation and weather step and the next draw with its fit tests, to
// TileRefreshed. The counter `place` is the whole of the tile's Place, which
// first binds and marks its hexes. Each round is undone, untimed; `filled`
// first lays that many tiles for good.
void BM_PlacementRound(benchmark::State& state) {
    PlayedLevel level;
    for (int i = 0; i < state.range(0); ++i) {
        TileController* tile = level.Ready();
        if (!tile) break;
        tile->Place();
    }
    double place = 0.0;
    for (auto _ : state) {
        TileController* tile = level.Ready();
        if (!tile) {
            state.SkipWithError("no offered tile fits");
            break;
        }
        auto start = std::chrono::steady_clock::now();
        tile->Place();
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(level.refreshed - level.placed).count());
        place += std::chrono::duration<double, std::micro>(end - start).count();
        level.supply->previousTile = tile;
        EventsManager::Undo.Raise();
    }
    state.counters["place"] = benchmark::Counter(place, benchmark::Counter::kAvgIterations);
    state.counters["free"] = static_cast<double>(level.grid->AvailableSlots().size());
    state.counters["colliders"] = static_cast<double>(engine::Physics::Current().Colliders().size());
    state.SetLabel(level.game->CurrentLevel()->RecordName());
}
BENCHMARK(BM_PlacementRound)->Arg(0)->Arg(12)->ArgName("filled")->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
