#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <vector>

#include "core/EventsManager.h"
#include "core/HexagonData.h"
#include "core/TileData.h"
#include "engine/EventSystem.h"
#include "engine/Runtime.h"
#include "tiles/Tile.h"
#include "ui/GameScreenLayout.h"
#include "ui/TrayTileLayout.h"

using namespace quillmere;

namespace {

// The game screen of a level with three tiles in the tray, after its entrance.
struct PlayedScreen {
    PlayedScreen() {
        EventsManager::ClearAllForTests();
        grass.sprite = "Icon_Grass";
        const std::vector<std::vector<glm::ivec3>> cells = {
            {{0, 0, 0}}, {{0, 0, 0}, {1, -1, 0}}, {{0, 0, 0}, {1, -1, 0}, {1, 0, -1}}};
        for (std::size_t i = 0; i < cells.size(); ++i) {
            TileData& shape = shapes.emplace_back("Shape" + std::to_string(i));
            shape.UITilePrefab.name = "UITile_" + std::to_string(i);
            shape.hexOffsets = cells[i];
            engine::Template tray = TrayTileLayout::ForShape(shape.UITilePrefab.name, shape.hexOffsets);
            runtime.Templates().Register(tray.name, tray.build);
            pool.push_back(std::make_unique<Tile>(shape, std::vector<const HexagonData*>(cells[i].size(), &grass)));
            offered.push_back(pool.back().get());
        }
        runtime.Instantiate(GameScreenLayout::Screen());
        runtime.StepFrames(2);
        EventsManager::TileRefreshed.Raise(offered);
        runtime.StepFrames(60);
    }
    ~PlayedScreen() { EventsManager::ClearAllForTests(); }

    engine::Runtime runtime;
    HexagonData grass{"Grass"};
    std::deque<TileData> shapes;
    std::vector<std::unique_ptr<Tile>> pool;
    std::vector<Tile*> offered;
};

} // namespace

// A frame of the screen at rest with a finger held over the board.
static void BM_GameScreenFrame(benchmark::State& state) {
    PlayedScreen screen;
    engine::EventSystem& events = screen.runtime.Get<engine::EventSystem>();
    for (auto _ : state) {
        events.Process(true, {540.0f, 960.0f}, 1);
        screen.runtime.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_GameScreenFrame);

// The tray rebuilt after a placement: three buttons destroyed and made anew, then the frame that lays them out.
static void BM_TrayRefresh(benchmark::State& state) {
    PlayedScreen screen;
    for (auto _ : state) {
        EventsManager::TileRefreshed.Raise(screen.offered);
        screen.runtime.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_TrayRefresh);
