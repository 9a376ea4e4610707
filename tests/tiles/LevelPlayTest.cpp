#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>

#include "../engine/TemporaryHome.h"
#include "board/GridManager.h"
#include "board/GridModel.h"
#include "board/GridSlot.h"
#include "board/HexJointHandler.h"
#include "board/Hexagon.h"
#include "content/ContentLoader.h"
#include "content/GameTemplates.h"
#include "content/LevelModelBuilder.h"
#include "content/LevelScene.h"
#include "core/EventsManager.h"
#include "core/HexagonData.h"
#include "core/LevelData.h"
#include "core/TileData.h"
#include "core/WorldData.h"
#include "engine/Folders.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "level/GameManager.h"
#include "quests/WeatherManager.h"
#include "rules/BoardRules.h"
#include "tiles/ShapeFit.h"
#include "tiles/Tile.h"
#include "tiles/TileController.h"
#include "tiles/TileManager.h"
#include "tiles/TilePlacement.h"

namespace quillmere {
namespace {

const std::filesystem::path kData = std::filesystem::path(QUILLMERE_SOURCE_DIR) / "data";

// A shipped level played with the real level flow, which, as in the game,
// was created persistent before the level scene and so hears of every
// placement before the tile supply does.
class LevelPlayTest : public ::testing::Test {
public:
    void SetUp() override {
        EventsManager::ClearAllForTests();
        home = testing::EnterTemporaryHome("quillmere-tiles-");
        std::filesystem::create_directories(home);
        runtime = std::make_unique<engine::Runtime>();
        content = ContentLoader::Load(kData);
        ASSERT_TRUE(content.Ok());
        engine::GameObject& object = runtime->CreateObject("GameManager");
        object.SetActive(false);
        game = &object.AddComponent<GameManager>();
        game->worldDB = &content.catalogue->Worlds();
        game->IsPersistent = true;
        object.SetActive(true);
        GameTemplates::Register(*runtime, *content.catalogue);
        LevelScene::RegisterAll(*runtime, *content.catalogue);
        EventsManager::TileRefreshed.Add(this, &LevelPlayTest::OnTileRefreshed);
    }
    void TearDown() override {
        runtime.reset();
        EventsManager::ClearAllForTests();
        testing::LeaveTemporaryHome(home);
    }

    void Play(int levelIndex, int worldIndex = 0) {
        placedCells.clear(); // cells of the level before
        game->OnWorldSelected(*content.catalogue->Worlds().Worlds()[static_cast<std::size_t>(worldIndex)], worldIndex);
        game->SelectLevel(levelIndex);
        runtime->LoadScene(game->CurrentLevel()->SceneInfo().SceneName());
        runtime->StepUntil([] { return GridManager::Instance() && GridManager::Instance()->IsSetUp(); }, 30);
        grid = GridManager::Instance();
        supply = TileManager::Instance();
    }

    // Lays the first offered tile that fits where it first fits, as a player would.
    bool PlaceAnOfferedTile() {
        std::vector<GridSlot*> cells = supply->GetAvailableSlots();
        for (Tile* tile : supply->activeTiles) {
            if (!tile) continue;
            for (GridSlot* cell : cells)
                if (PlaceAt(*tile, *cell)) return true;
        }
        return false;
    }

    // Lays the tile with its first hex on the cell, turned the first way it fits there.
    bool PlaceAt(const Tile& tile, GridSlot& cell) {
        for (int turns = 0; turns < 6; ++turns) {
            if (!ShapeFit::FitsAt(*grid, tile.TileData(), cell.coords, turns)) continue;
            Lay(tile, cell, turns);
            return true;
        }
        return false;
    }

    // Sets the tile on the cell, turned so, and lays it down as the placement driver does.
    TileController& Lay(const Tile& tile, GridSlot& cell, int turns) {
        engine::GameObject* object = runtime->InstantiateNamed(tile.TileData().ControllerPrefab().name);
        TileController& controller = *object->GetComponent<TileController>();
        controller.Init(tile);
        glm::vec3 at = cell.GetTransform().Position() + supply->offset;
        object->GetTransform().SetPosition(at);
        object->GetTransform().SetEulerAngles({0.0f, 60.0f * static_cast<float>(turns), 0.0f});
        controller.SetTargetPos(at);
        EXPECT_TRUE(controller.CanPlace());
        placedCells.clear();
        for (Hexagon* hex : controller.Hexes()) placedCells.push_back(hex->GetGridSlotUnderneath());
        controller.Place();
        supply->previousTile = &controller;
        return controller;
    }

    // Where the scene shows another board than the rules' one, or nothing:
    // each cell shows the rules' hex (the piece the cell holds, of the rules'
    // type) or, where the rules left it empty, no piece at all, and the tray
    // shows the rules' offer in the rules' types (weather and lasting
    // transforms change them).
    std::string ShownAgainst(const LevelModel& model) const {
        const SupplyModel& rules = model.Supply();
        if (supply->activeTiles.size() != rules.Offer().size()) return "the tray shows another number of slots";
        for (std::size_t slot = 0; slot < rules.Offer().size(); ++slot) {
            const Tile* shown = supply->activeTiles[slot];
            const int offered = rules.Offer()[slot];
            if (!shown != (offered < 0) || (shown && shown->HexagonDatas() != rules.TypesOf(offered)))
                return "the tray's slot " + std::to_string(slot + 1) + " shows another tile than the rules offer";
        }
        const BoardModel& board = model.Board();
        std::map<const GridSlot*, std::vector<const Hexagon*>> standing;
        // A laid piece's component is switched off with its cell's: what shows is the object.
        for (Hexagon* hex : runtime->FindObjectsOfType<Hexagon>(true)) {
            if (!hex->GetGameObject().ActiveInHierarchy()) continue;
            const TileController* tile = hex->GetGameObject().GetComponentInParent<TileController>();
            if (tile && !tile->isPlaced()) continue; // in hand
            if (const GridSlot* cell = hex->GetGridSlotUnderneath()) standing[cell].push_back(hex);
        }
        for (int n = 0; n < board.Size(); ++n) {
            const GridSlot* cell = grid->Cells()[static_cast<std::size_t>(n)];
            const std::vector<const Hexagon*>& shown = standing[cell];
            const std::string where = "the cell " + cell->coords.ToString();
            if (!board.TypeAt(n)) {
                if (!shown.empty()) return where + " shows a piece where the rules left it empty";
                continue;
            }
            if (shown.size() != 1 || shown.front() != cell->Hex())
                return where + " shows " + std::to_string(shown.size()) + " pieces, not just the one it holds";
            if (cell->Hex()->Data() != board.TypeAt(n))
                return where + " shows " + cell->Hex()->Data()->HexName() + ", the rules " + board.TypeAt(n)->HexName();
            std::vector<TerraformMark> marks(cell->Hex()->Terraforms().begin(), cell->Hex()->Terraforms().end());
            std::vector<TerraformMark> ruled = board.Marks(n);
            std::sort(marks.begin(), marks.end());
            std::sort(ruled.begin(), ruled.end());
            if (marks != ruled) return where + " shows other terraforms than the rules";
        }
        const BoardModel read = GridModel::Of(*grid);
        if (read.AvailableCells() != board.AvailableCells()) return "the board lists other free cells";
        if (read.ReplaceableCells() != board.ReplaceableCells()) return "the board lists other handed-over cells";
        return {};
    }

    // The move made through the level flow, as the placement driver makes it, and on the model.
    void PlaceBoth(LevelModel& model, const PlacementMove& move) {
        ASSERT_TRUE(model.CanPlace(move));
        Tile& tile = *supply->activeTiles[static_cast<std::size_t>(move.slot)];
        EventsManager::TileSelected.Raise(tile);
        Lay(tile, *grid->SlotAt(move.pivot), move.turns);
        ASSERT_TRUE(model.Place(move));
        runtime->StepFrames(2);
    }
    void UndoBoth(LevelModel& model) {
        EventsManager::Undo.Raise();
        ASSERT_TRUE(model.Undo());
        runtime->StepFrames(2);
    }

    // The pool's first tile of that shape whose hexes are all of that type.
    Tile* PoolTile(const std::string& shape, const std::string& type) const {
        for (const TilePoolItem& item : supply->tilePoolParsed) {
            const Tile& tile = *item.tile;
            if (tile.TileData().TileName() != shape) continue;
            if (std::all_of(tile.HexagonDatas().begin(), tile.HexagonDatas().end(),
                            [&type](const HexagonData* hex) { return hex->HexName() == type; }))
                return item.tile.get();
        }
        return nullptr;
    }

    std::vector<float> StoredProgress() const {
        std::vector<float> stored;
        for (const Quest& quest : game->CurrentLevel()->Quests()) stored.push_back(game->GetQuestProgress(quest));
        return stored;
    }

    void OnTileRefreshed(const std::vector<Tile*>& tiles) {
        // What the draw saw: the board and the weather as the level flow left them.
        bool stillFree = false;
        for (GridSlot* cell : placedCells)
            stillFree |= std::find(grid->AvailableSlots().begin(), grid->AvailableSlots().end(), cell) !=
                         grid->AvailableSlots().end();
        refreshes.push_back({stillFree, WeatherManager::isWeatherActive(), Types(tiles)});
    }
    static std::vector<std::string> Types(const std::vector<Tile*>& tiles) {
        std::vector<std::string> names;
        for (const Tile* tile : tiles)
            for (const HexagonData* type : tile ? tile->HexagonDatas() : std::vector<const HexagonData*>{})
                names.push_back(type->HexName());
        return names;
    }

    struct Refresh {
        bool placedCellsStillFree;
        bool weatherOn;
        std::vector<std::string> types;
    };

    std::filesystem::path home;
    std::unique_ptr<engine::Runtime> runtime;
    ContentLoadResult content;
    GameManager* game = nullptr;
    GridManager* grid = nullptr;
    TileManager* supply = nullptr;
    std::vector<GridSlot*> placedCells;
    std::vector<Refresh> refreshes;
};

TEST_F(LevelPlayTest, TheDrawAfterAPlacementSeesTheBoardAndWeatherTheLevelFlowUpdated) {
    Play(4); // rain every four placements: fields are offered as water while it falls
    ASSERT_EQ(game->CurrentLevel()->Weather().countDown, 4);
    ASSERT_EQ(refreshes.size(), 1u);
    for (int placement = 1; placement <= 4; ++placement) {
        refreshes.clear();
        ASSERT_TRUE(PlaceAnOfferedTile());
        ASSERT_EQ(refreshes.size(), 1u);
        EXPECT_FALSE(refreshes[0].placedCellsStillFree);
        EXPECT_EQ(refreshes[0].weatherOn, placement == 4);
        const std::vector<std::string>& types = refreshes[0].types;
        const bool wheat = std::count(types.begin(), types.end(), "Wheat") > 0;
        const bool water = std::count(types.begin(), types.end(), "Water") > 0;
        if (placement < 4)
            EXPECT_FALSE(water);
        else
            EXPECT_FALSE(wheat);
    }
}

TEST_F(LevelPlayTest, ALevelSceneHasATileSupplyAndAPlacementDriverThatPlaceAndUndo) {
    Play(0); // one single meadow tile at a time
    ASSERT_NE(supply, nullptr);
    ASSERT_NE(TilePlacement::Instance(), nullptr);
    ASSERT_EQ(supply->activeTiles.size(), 1u);
    std::size_t free = grid->AvailableSlots().size();
    std::vector<Tile*> offered = supply->activeTiles;
    TilePlacement& driver = *TilePlacement::Instance();
    // Without a camera the tile starts at the board's centre, which is free here.
    driver.OnTileSelected(*supply->activeTiles[0]);
    runtime->StepFrames(20);
    std::size_t hexes = static_cast<std::size_t>(offered[0]->TileData().HexCount());
    // The tile's hexes are real pieces, dressed for their types.
    for (Hexagon* hex : driver.CurrentTile()->Hexes()) {
        EXPECT_EQ(hex->Data()->HexName(), "Grass");
        EXPECT_NE(hex->HexCap(), nullptr);
    }
    ASSERT_TRUE(driver.CurrentTile()->CanPlace());
    EventsManager::TouchInputUp.Raise();
    EXPECT_EQ(grid->AvailableSlots().size(), free - hexes);
    ASSERT_TRUE(supply->previousTile);
    EventsManager::Undo.Raise();
    EXPECT_EQ(grid->AvailableSlots().size(), free);
    EXPECT_EQ(supply->activeTiles, offered);
}

TEST_F(LevelPlayTest, AnUndoMeasuresEveryQuestAgain) {
    Play(0, 1); // world 1's first level: woods, a grove and a full valley over old snow
    const std::vector<float> before = StoredProgress();
    ASSERT_TRUE(PlaceAnOfferedTile());
    ASSERT_NE(StoredProgress(), before) << "the full valley, at least, has grown";
    EventsManager::Undo.Raise();
    EXPECT_EQ(StoredProgress(), before);
}

// The level flow's one handler takes an undo back through the tile supply,
// the grid, the quests and the weather; an undo with nothing left to take
// back moves none of them.
TEST_F(LevelPlayTest, AnUndoTakesTheQuestsAndTheWeatherBack) {
    Play(4); // rain every four placements
    const std::vector<float> before = StoredProgress();
    const std::int32_t countDown = WeatherManager::CurrentCountDown();
    const std::size_t free = grid->AvailableSlots().size();
    ASSERT_TRUE(PlaceAnOfferedTile());
    ASSERT_EQ(WeatherManager::CurrentCountDown(), countDown - 1);
    ASSERT_NE(StoredProgress(), before);
    EventsManager::Undo.Raise();
    EXPECT_EQ(StoredProgress(), before);
    EXPECT_EQ(WeatherManager::CurrentCountDown(), countDown);
    EXPECT_EQ(grid->AvailableSlots().size(), free);
    EventsManager::Undo.Raise();
    EXPECT_EQ(WeatherManager::CurrentCountDown(), countDown);
    EXPECT_EQ(StoredProgress(), before);
}

TEST_F(LevelPlayTest, UndoOverOldSnowGivesTheSnowBackToItsCell) {
    Play(0, 1);
    GridSlot* snowy = nullptr;
    for (const auto& [coords, cell] : grid->Grid())
        if (cell->IsReplaceable() && (!snowy || coords.ToString() < snowy->coords.ToString())) snowy = cell;
    ASSERT_NE(snowy, nullptr);
    Hexagon* snow = snowy->Hex();
    Tile* forest = PoolTile("Single", "Forest");
    ASSERT_NE(forest, nullptr);
    ASSERT_TRUE(PlaceAt(*forest, *snowy));
    EXPECT_FALSE(snow->GetGameObject().ActiveSelf());
    EXPECT_EQ(snowy->Hex()->Data()->HexName(), "Forest");
    EventsManager::Undo.Raise();
    EXPECT_EQ(snowy->Hex(), snow);
    EXPECT_TRUE(snow->GetGameObject().ActiveSelf());
    EXPECT_TRUE(snowy->IsAvailable());
}

TEST_F(LevelPlayTest, AnUndoneRoadLeavesNoJointTowardItsEmptyCell) {
    Play(6); // the road from the farm to the mill
    GridSlot* farm = nullptr;
    for (const auto& [coords, cell] : grid->Grid())
        if (cell->PathfinderType() == PathfinderTypes::Start) farm = cell;
    ASSERT_NE(farm, nullptr);
    HexJointHandler* joints = farm->Hex()->JointHandler();
    ASSERT_NE(joints, nullptr);
    ASSERT_TRUE(joints->JointedDirections().empty());
    Tile* road = PoolTile("Single", "Road");
    ASSERT_NE(road, nullptr);
    GridSlot* beside = grid->GetNeighbors(farm->coords).front();
    ASSERT_TRUE(PlaceAt(*road, *beside));
    ASSERT_EQ(joints->JointedDirections().size(), 1u);
    EventsManager::Undo.Raise();
    EXPECT_TRUE(joints->JointedDirections().empty());
}

// The rules decide where a tile lands, and the scene must show it there:
// every shape of every shipped level, turned each way and laid through the
// level flow where the rules first fit it, stands with each hex over (by a
// ray cast) the cell the rules covered with that hex, which holds it.
TEST_F(LevelPlayTest, PlacedHexesStandOverTheCellsTheRulesCoveredOnEveryShippedLevel) {
    const auto& worlds = content.catalogue->Worlds().Worlds();
    int placements = 0;
    for (std::size_t world = 0; world < worlds.size(); ++world) {
        for (std::size_t level = 0; level < worlds[world]->Levels().size(); ++level) {
            Play(static_cast<int>(level), static_cast<int>(world));
            std::vector<const TileData*> shapes;
            for (const TilePoolItem& item : supply->tilePoolParsed) {
                const TileData* shape = &item.tile->TileData();
                if (std::find(shapes.begin(), shapes.end(), shape) != shapes.end()) continue;
                shapes.push_back(shape);
                for (int turns = 0; turns < 6; ++turns) {
                    const BoardModel board = GridModel::Of(*grid);
                    std::vector<int> covered;
                    int pivot = 0;
                    for (; pivot < board.Size(); ++pivot) {
                        covered = BoardRules::CellsAt(board, ShapeFit::Offsets(*shape), board.CoordsOf(pivot), turns);
                        if (!covered.empty()) break;
                    }
                    if (covered.empty()) continue;
                    TileController& tile = Lay(*item.tile, *grid->Cells()[static_cast<std::size_t>(pivot)], turns);
                    runtime->StepFrames(2);
                    for (std::size_t i = 0; i < covered.size(); ++i) {
                        GridSlot* cell = grid->Cells()[static_cast<std::size_t>(covered[i])];
                        EXPECT_EQ(tile.Hexes()[i]->GetGridSlotUnderneath(), cell)
                            << worlds[world]->Levels()[level]->RecordName() << ": " << shape->TileName() << " turned "
                            << turns << ", hex " << i;
                        EXPECT_EQ(cell->Hex(), tile.Hexes()[i]);
                    }
                    ++placements;
                    EventsManager::Undo.Raise();
                    runtime->StepFrames(1);
                }
            }
        }
    }
    EXPECT_GT(placements, 500);
}

// How near the first house of the board is to a ring of forest: each forest
// hex beside it counts, any other hex beside it spoils the ring, and empty
// cells around the ring keep room for the tiles that close it.
int RingAroundFirstHouse(const BoardModel& board) {
    for (int cell = 0; cell < board.Size(); ++cell) {
        if (!board.TypeAt(cell) || board.TypeAt(cell)->HexName() != "House") continue;
        int ring = 0;
        for (int next : board.Neighbours(cell)) {
            if (next < 0) continue;
            if (!board.TypeAt(next)) {
                for (int beyond : board.Neighbours(next)) ring += beyond >= 0 && !board.TypeAt(beyond) ? 1 : 0;
                continue;
            }
            ring += board.TypeAt(next)->HexName() == "Forest" ? 100 : -10000;
        }
        return ring;
    }
    return 0;
}

// The offered tile laid where it brings the ring nearest (some dice break
// ties), or none.
std::optional<PlacementMove> RingTheHouse(const LevelModel& model, engine::Random& dice) {
    std::optional<PlacementMove> best;
    int bestRing = -1 << 20;
    for (const PlacementMove& move : model.Moves({0, 1, 2, 3, 4, 5})) {
        LevelModel after = model;
        after.Place(move);
        // Once met, the ring turns to grass.
        const int ring =
            after.Progress(1) >= 1.0f ? 1 << 20 : RingAroundFirstHouse(after.Board()) * 4 + dice.Range(0, 4);
        if (ring > bestRing) {
            bestRing = ring;
            best = move;
        }
    }
    return best;
}

// A sawmill met turns the forest around its house into grass and hands
// those cells over. Every placement on the way there (and the one that meets
// it) is undone and made again, and each time the scene shows the rules' board.
TEST_F(LevelPlayTest, UndoAroundASawmillLeavesTheSceneShowingTheRulesBoard) {
    Play(6, 5); // a sawmill to build: a house ringed with forest
    std::optional<LevelModel> model =
        LevelModelBuilder::Build(*content.catalogue, *game->CurrentLevel(), supply->SupplySeed());
    ASSERT_TRUE(model);
    model->Start();
    int transformed = 0;
    struct Counter {
        int& count;
        void Heard(Hexagon&) { ++count; }
    } counter{transformed};
    EventsManager::HexTransformed.Add(&counter, &Counter::Heard);
    engine::Random dice(6);
    for (int placement = 1; placement <= 40 && !model->IsOver() && model->Progress(1) < 1.0f; ++placement) {
        const std::optional<PlacementMove> move = RingTheHouse(*model, dice);
        ASSERT_TRUE(move);
        const std::string which = "placement " + std::to_string(placement);
        PlaceBoth(*model, *move);
        ASSERT_EQ(ShownAgainst(*model), "") << which;
        if (model->IsOver()) break;
        UndoBoth(*model);
        ASSERT_EQ(ShownAgainst(*model), "") << which << ", undone";
        PlaceBoth(*model, *move);
        ASSERT_EQ(ShownAgainst(*model), "") << which << ", made again";
    }
    EXPECT_GE(model->Progress(1), 1.0f) << "the sawmill was met";
    EXPECT_GT(transformed, 0) << "the sawmill transformed the hexes around its house";
    EventsManager::HexTransformed.Remove(&counter, &Counter::Heard);
}

} // namespace
} // namespace quillmere
