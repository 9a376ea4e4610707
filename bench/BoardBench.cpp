#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "board/HexJointDatabase.h"
#include "board/HexJointHandler.h"
#include "board/Hexagon.h"
#include "board/SlotSet.h"
#include "content/BoardDrawing.h"
#include "core/EventsManager.h"
#include "core/HexagonData.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

using namespace quillmere;

namespace {

// A board of 61 cells (a hexagon five cells to a side) filled with one type,
// every hex with a joint handler that joins its own type, so a board change
// runs the relief and joint updates over the whole region.
struct FullBoard {
    FullBoard() {
        EventsManager::ClearAllForTests();
        road.hexName = "Road";
        for (int k = 0; k < 6; ++k) joints.jointPrefabs.push_back({"Joint_" + std::to_string(k)});
        for (int k = 0; k < 6; ++k)
            runtime.Templates().Register("Joint_" + std::to_string(k), [](engine::GameObject&) {});
        std::string drawing;
        for (int row = 0; row < 9; ++row) {
            int width = 9 - (row < 4 ? 4 - row : row - 4);
            drawing += std::string(static_cast<std::size_t>(9 - width), ' ');
            for (int i = 0; i < width; ++i) drawing += i == 0 ? "r" : " r";
            drawing += '\n';
        }
        BoardLegend legend{{'r', {false, PathfinderTypes::None, &road}}};
        std::vector<ContentProblem> problems;
        LevelBoard board = BoardDrawing::Read(drawing, false, legend, {"bench", 1, 1}, problems);
        engine::GameObject& root = runtime.CreateObject("Board");
        grid = &root.AddComponent<GridManager>();
        for (const BoardCell& drawn : board.cells) {
            engine::GameObject& object = root.CreateChild("Cell");
            object.GetTransform().SetLocalPosition(drawn.position);
            GridSlot& cell = object.AddComponent<GridSlot>();
            Hexagon& hex = object.CreateChild("Hex").AddComponent<Hexagon>();
            hex.SetData(&road);
            HexJointHandler& handler = hex.GetGameObject().AddComponent<HexJointHandler>();
            handler.jointables = {&road};
            handler.jointsAutomaticallyOnPlacement = true;
            handler.hexJointDatabases = {&joints};
            cells.push_back(&cell);
        }
        runtime.StepUntil([this] { return grid->IsSetUp(); }, 30);
    }

    engine::Runtime runtime;
    HexagonData road;
    HexJointDatabase joints;
    GridManager* grid = nullptr;
    std::vector<GridSlot*> cells;
};

void BM_RegionOfAFullBoard(benchmark::State& state) {
    FullBoard board;
    for (auto _ : state) {
        SlotSet visited;
        board.grid->GetAdjacentSlots(board.cells.front(), visited, {&board.road});
        benchmark::DoNotOptimize(visited.Size());
    }
}
BENCHMARK(BM_RegionOfAFullBoard);

void BM_PathAcrossAFullBoard(benchmark::State& state) {
    FullBoard board;
    board.cells.front()->pathfinderType = PathfinderTypes::Start;
    for (auto _ : state) {
        SlotSet path;
        board.grid->PathFinding(board.cells.front(), board.cells.back(), path);
        benchmark::DoNotOptimize(path.Size());
    }
}
BENCHMARK(BM_PathAcrossAFullBoard);

// One hex taken away and put back in the middle of the region, as an undo
// and a placement see it: availability, relief of 60 hexes and the joints
// of its six neighbours, both ways.
void BM_UndoAndPlaceInAFullRegion(benchmark::State& state) {
    FullBoard board;
    GridSlot* middle = board.cells[30];
    std::vector<GridSlot*> changed{middle};
    for (auto _ : state) {
        board.grid->UpdateGrid(changed, true, true);
        board.grid->UpdateGrid(changed, true, false);
    }
}
BENCHMARK(BM_UndoAndPlaceInAFullRegion);

} // namespace
