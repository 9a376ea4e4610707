#include <benchmark/benchmark.h>

#include <vector>

#include "board/Cart.h"
#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "board/HexLayout.h"
#include "board/HexRail.h"
#include "board/Hexagon.h"
#include "board/Pawn.h"
#include "core/EventsManager.h"
#include "core/HexagonData.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

using namespace quillmere;

namespace {

// A row of cells, each holding a road hex with a rail: a straight path for
// the pawns and a straight track for rides.
struct RoadRow {
    explicit RoadRow(int length) {
        EventsManager::ClearAllForTests();
        road.hexName = "Road";
        engine::GameObject& root = runtime.CreateObject("Board");
        grid = &root.AddComponent<GridManager>();
        HexLayout layout{false, 1.0f};
        for (int i = 0; i < length; ++i) {
            engine::GameObject& object = root.CreateChild("Cell");
            object.GetTransform().SetLocalPosition(layout.ToWorld({i, -i, 0}));
            GridSlot& cell = object.AddComponent<GridSlot>();
            Hexagon& hex = object.CreateChild("Hex").AddComponent<Hexagon>();
            hex.SetData(&road);
            hex.GetGameObject().AddComponent<HexRail>().isRailStart = i == 0;
            cell.SetHex(&hex);
            path.push_back(&cell);
        }
        runtime.StepUntil([this] { return grid->IsSetUp(); }, 30);
        for (std::size_t i = 1; i < path.size(); ++i) EventsManager::TilePlaced.Raise({path[i]});
    }
    ~RoadRow() { EventsManager::ClearAllForTests(); }

    engine::Runtime runtime;
    HexagonData road;
    GridManager* grid = nullptr;
    std::vector<GridSlot*> path;
};

// One frame of many pawns walking one shared path, at 60 frames a second:
// most frames only interpolate, every 36th starts the next segments.
void BM_PawnsWalkingFrame(benchmark::State& state) {
    RoadRow row(12);
    for (int i = 0; i < state.range(0); ++i) {
        Pawn& pawn = row.path.front()->Hex()->GetGameObject().CreateChild("Pawn").AddComponent<Pawn>();
        pawn.lerpDuration = 0.6f;
    }
    EventsManager::PathFound.Raise(row.road, row.path);
    for (auto _ : state) row.runtime.Step(1.0f / 60.0f);
    state.counters["pawns"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PawnsWalkingFrame)->Arg(1)->Arg(16)->Arg(64);

// A random ride along a straight track of 12 rails: every step draws until
// it finds the one link not yet ridden; the last one draws 101 times.
void BM_CartRide(benchmark::State& state) {
    RoadRow row(12);
    const Hexagon& start = *row.path.front()->Hex();
    for (auto _ : state) benchmark::DoNotOptimize(Cart::CreateCartPath(start));
}
BENCHMARK(BM_CartRide);

} // namespace
