/*
 * Times the evaluation of a level's quests on a fully covered board. FullBoard does the untimed
 * work in a fixed order: it loads the content, picks the level and hex types, makes the quests,
 * connects the services, builds the scene, waits for the grid and covers it. The quest code
 * reaches the level through the LevelFlowSeams callbacks, so the timed loop only has to call
 * UpdateQuests.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "board/Hexagon.h"
#include "content/ContentLoader.h"
#include "content/LevelScene.h"
#include "core/EventsManager.h"
#include "core/HexagonData.h"
#include "core/LevelData.h"
#include "core/LevelFlowSeams.h"
#include "core/QuestData_Pathfinder.h"
#include "core/QuestData_Placement.h"
#include "core/QuestData_Terraformer.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "level/LevelServices.h"
#include "quests/QuestManager.h"

using namespace quillmere;

namespace {

const std::filesystem::path kData = std::filesystem::path(QUILLMERE_SOURCE_DIR) / "data";

// The shipped level with the largest board, every free cell covered with one
// of `typeCount` hex types at random, and quests that cannot complete there,
// so every evaluation measures each of them from scratch over all its
// candidate cells: a count, a plain group, a line on the edge, a surrounded
// group and a path.
struct FullBoard {
    explicit FullBoard(int typeCount) {
        // Event handlers left by an earlier board go first; clearing later could also drop those
        // this board connects.
        EventsManager::ClearAllForTests();
        content = ContentLoader::Load(kData);
        const Catalogue& catalogue = *content.catalogue;
        for (const LevelData& candidate : catalogue.Levels()) {
            const LevelBoard* board = catalogue.BoardOf(candidate);
            if (board && (!largest || board->cells.size() > catalogue.BoardOf(*largest)->cells.size()))
                largest = &candidate;
        }
        const std::vector<const HexagonData*>& all = catalogue.Hexes().HexDatas();
        // typeCount must be at least 1 and no more than the number of hex types, as the copy takes
        // that many from the front and MakeQuests reads the first and the last.
        types.assign(all.begin(), all.begin() + typeCount);
        MakeQuests();
        LevelServices::ConnectBoard();
        LevelFlowSeams& flow = LevelFlowSeams::Current();
        // The callback holds this object's address, so a FullBoard must stay in place while quests
        // are evaluated.
        flow.currentLevel = [this] { return &level; };
        flow.getQuestProgress = [](const Quest&) { return 0.0f; };
        LevelScene::BuildBoard(runtime, *catalogue.BoardOf(*largest), catalogue.HexPieceTemplate());
        runtime.StepUntil([] { return GridManager::Instance() && GridManager::Instance()->IsSetUp(); }, 30);
        grid = GridManager::Instance();
        Cover();
    }

    void MakeQuests() {
        count.hexType = types[0];
        group.contiguousRequired = types;
        line.contiguousRequired = {types[0]};
        line.edgeType = EdgeTerraformerTypes::MIN_ONE;
        line.inLine = true;
        lake.contiguousRequired = {types[0]};
        // With one type, the group and its surroundings ask for the same hex; with three they
        // differ.
        lake.surroundedRequired = {types.back()};
        lake.edgeType = EdgeTerraformerTypes::NONE;
        path.hexType = types[0];
        for (const QuestData* data : std::initializer_list<const QuestData*>{&count, &group, &line, &lake, &path})
            level.quests.emplace_back(data, 1000, false);
    }

    void Cover() {
        // The fixed seed gives the same cover on each run, so timings can be compared.
        engine::Random random(7);
        // The free cells are listed before any is filled, as both updates below need the whole
        // list.
        std::vector<GridSlot*> covered = grid->AvailableSlots();
        for (GridSlot* cell : covered) {
            Hexagon& hex = cell->GetGameObject().CreateChild("hex").AddComponent<Hexagon>();
            hex.SetData(types[static_cast<std::size_t>(random.Range(0, static_cast<int>(types.size())))]);
            cell->SetHex(&hex);
        }
        // The grid is updated once, after all hexes are in, and the quests only after the grid,
        // since they measure the board.
        grid->UpdateGrid(covered, true, false);
        QuestManager::UpdateQuests(covered, true);
    }

    engine::Runtime runtime;
    ContentLoadResult content;
    const LevelData* largest = nullptr;
    std::vector<const HexagonData*> types;
    QuestData_Placement count{"count"};
    QuestData_Terraformer group{"group"};
    QuestData_Terraformer line{"line"};
    QuestData_Terraformer lake{"lake"};
    QuestData_Pathfinder path{"path"};
    LevelData level;
    GridManager* grid = nullptr;
};

// One evaluation of all quests, as after every placement, undo and transform.
void BM_EvaluateAllQuests(benchmark::State& state) {
    FullBoard board(static_cast<int>(state.range(0)));
    for (auto _ : state) QuestManager::UpdateQuests({}, true);
    state.counters["cells"] = static_cast<double>(board.grid->GridSize());
    state.counters["quests"] = static_cast<double>(board.level.quests.size());
    state.SetLabel(board.largest->RecordName());
}
// One type makes the whole cover alike; three break it into mixed patches.
BENCHMARK(BM_EvaluateAllQuests)->Arg(1)->Arg(3)->ArgName("types")->Unit(benchmark::kMicrosecond);

} // namespace
