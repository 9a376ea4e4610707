/*
 * Builds small boards of GridSlot cells by hand and checks what GridManager works out from them:
 * coordinates, neighbours, the lists of available and replaceable cells, and the kept model. A
 * test lists its cells, MakeBoard creates them as children of the board, and SetUpBoard steps the
 * runtime until the delayed set-up is done. Before that the grid is empty, so lookups by
 * coordinates come after it. UpdateGrid then plays the part of placing a tile, undoing it or
 * handing cells over, according to its two flags.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/BoardSeams.h"
#include "board/GridManager.h"
#include "board/GridModel.h"
#include "board/GridSlot.h"
#include "board/HexLayout.h"
#include "board/Hexagon.h"
#include "core/EventsManager.h"
#include "core/HexagonData.h"
#include "core/Quest.h"
#include "engine/Runtime.h"
#include "level/GameManager.h"

namespace quillmere {
namespace {

// With the defaults this is an open, empty cell. An obstacle may hold a hex as well, a mix that
// several tests rely on.
struct PlannedCell {
    Coordinates at; // where the cell stands on the lattice
    bool obstacle = false;
    const HexagonData* hex = nullptr;
};

class GridManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventsManager::ClearAllForTests();
        grass.hexName = "Grass";
        snow.hexName = "Snow";
        // Snow is the replaceable type and grass the plain one; the difference decides whether a
        // covered cell still counts as available.
        snow.isReplaceable = true;
    }
    void TearDown() override { EventsManager::ClearAllForTests(); }

    // A board whose cells stand at the given lattice places, listed in the
    // order given (which must be the walk order).
    GridManager& MakeBoard(const std::vector<PlannedCell>& cells, bool flat = false) {
        engine::GameObject& board = runtime.CreateObject("Board");
        GridManager& grid = board.AddComponent<GridManager>();
        grid.flatCoords = flat;
        HexLayout layout{flat, 1.0f};
        for (const PlannedCell& planned : cells) {
            // The name records the intended coordinates, while the slot itself is given only a
            // position. The manager has to work the coordinates out, and a test can compare the
            // two.
            engine::GameObject& cell = board.CreateChild("GridSlot " + planned.at.ToString());
            cell.GetTransform().SetLocalPosition(layout.ToWorld(planned.at));
            cell.AddComponent<GridSlot>().isObstacle = planned.obstacle;
            // The hex is a child of its cell and is not set on the slot, so the set-up has to find
            // it there.
            if (planned.hex) cell.CreateChild("hex").AddComponent<Hexagon>().data = planned.hex;
        }
        return grid;
    }

    // Rows of the given lengths, each starting right above-left or
    // above-right of the one below, alternately.
    static std::vector<PlannedCell> Rows(const std::vector<int>& lengths) {
        std::vector<PlannedCell> cells;
        Coordinates first{0, 0, 0};
        for (std::size_t r = 0; r < lengths.size(); ++r) {
            // Odd rows start one step up in X, even rows one step up in Y, and Z falls by one each
            // time, so the sum stays zero. Lengths {3, 2, 3} give rows starting at (0, 0, 0), (1,
            // 0, -1) and (1, 1, -2).
            if (r > 0)
                first = (r % 2 == 1) ? Coordinates{first.X + 1, first.Y, first.Z - 1}
                                     : Coordinates{first.X, first.Y + 1, first.Z - 1};
            for (int i = 0; i < lengths[r]; ++i) cells.push_back({{first.X + i, first.Y - i, first.Z}});
        }
        return cells;
    }

    // Goes through the static instance, so the board has to be made first. The limit of 30 frames
    // keeps a set-up that never finishes from hanging the test.
    void SetUpBoard() {
        runtime.StepUntil([] { return GridManager::Instance()->IsSetUp(); }, 30);
    }

    static std::vector<std::string> Names(const std::vector<GridSlot*>& cells) {
        std::vector<std::string> names;
        for (GridSlot* cell : cells) names.push_back(cell->coords.ToString());
        return names;
    }

    engine::Runtime runtime;
    HexagonData grass, snow;
};

TEST_F(GridManagerTest, TheSetUpWaitsATenthOfASecondAfterTheFirstFrame) {
    MakeBoard(Rows({3}));
    std::vector<std::string> order;
    BoardSeams& seams = BoardSeams::Current();
    // The hooks write to the same list as the event listener, so the order between the three can
    // be compared.
    seams.initialiseWeather = [&] { order.push_back("weather"); };
    seams.initialiseQuestEvaluation = [&] { order.push_back("quests"); };
    struct Listener {
        std::vector<std::string>& order;
        void OnGridSetup() { order.push_back("GridSetup"); }
    } listener{order};
    EventsManager::GridSetup.Add(&listener, &Listener::OnGridSetup);

    runtime.StepFrames(3, 0.04f); // first frame at 0.04: due at 0.14
    // Three frames reach 0.12, short of 0.14; the fourth reaches 0.16 and runs the set-up.
    EXPECT_FALSE(GridManager::Instance()->IsSetUp());
    EXPECT_EQ(GridManager::Instance()->GridSize(), 0);
    runtime.Step(0.04f);
    EXPECT_TRUE(GridManager::Instance()->IsSetUp());
    EXPECT_EQ(order, (std::vector<std::string>{"weather", "GridSetup", "quests"}));
    // Further frames must not run the set-up again, so the list stays at three entries.
    runtime.StepFrames(10, 0.04f);
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(GridManagerTest, CellsGetTheirCoordinatesFromOrderAndPosition) {
    GridManager& grid = MakeBoard(Rows({3, 2, 3}));
    SetUpBoard();
    std::vector<std::string> coords;
    for (GridSlot* cell : grid.GetGameObject().GetComponentsInChildren<GridSlot>())
        coords.push_back(cell->coords.ToString());
    EXPECT_EQ(coords, (std::vector<std::string>{"(0, 0, 0)", "(1, -1, 0)", "(2, -2, 0)", "(1, 0, -1)", "(2, -1, -1)",
                                                "(1, 1, -2)", "(2, 0, -2)", "(3, -1, -2)"}));
    // The grid is keyed by coordinates, so 3 + 2 + 3 = 8 entries also mean that no two cells were
    // given the same ones.
    EXPECT_EQ(grid.Grid().size(), 8u);
}

TEST_F(GridManagerTest, FlatBoardsAreWalkedInColumns) {
    // Cells of one column share X and follow each other with rising Y, then the next column
    // begins.
    GridManager& grid = MakeBoard({{{0, 0, 0}}, {{0, 1, -1}}, {{1, -1, 0}}, {{1, 0, -1}}, {{1, 1, -2}}}, true);
    SetUpBoard();
    // Without this an empty grid would pass, as the loop below would have nothing to compare.
    ASSERT_EQ(grid.Grid().size(), 5u);
    for (const auto& [coords, cell] : grid.Grid())
        EXPECT_EQ(cell->GetGameObject().Name(), "GridSlot " + coords.ToString());
}

TEST_F(GridManagerTest, NeighboursComeInTheFixedOrderAndOnlyWhereCellsExist) {
    // A hexagon of seven cells around (1, 0, -1).
    GridManager& grid =
        MakeBoard({{{0, 0, 0}}, {{1, -1, 0}}, {{0, 1, -1}}, {{1, 0, -1}}, {{2, -1, -1}}, {{1, 1, -2}}, {{2, 0, -2}}});
    SetUpBoard();
    // Seen from the centre the steps are (-1, 0, 1), (-1, 1, 0), (0, 1, -1), (1, 0, -1), (1, -1,
    // 0) and (0, -1, 1), once around the cell.
    EXPECT_EQ(
        Names(grid.GetNeighbors({1, 0, -1})),
        (std::vector<std::string>{"(0, 0, 0)", "(0, 1, -1)", "(1, 1, -2)", "(2, 0, -2)", "(2, -1, -1)", "(1, -1, 0)"}));
    // At the edge the missing cells are skipped without leaving gaps, and the remaining three keep
    // their order.
    EXPECT_EQ(Names(grid.GetNeighbors({0, 0, 0})),
              (std::vector<std::string>{"(0, 1, -1)", "(1, 0, -1)", "(1, -1, 0)"}));
    // Coordinates that lie off the board give an empty list.
    EXPECT_TRUE(grid.GetNeighbors({10, -5, -5}).empty());
}

TEST_F(GridManagerTest, NotEmptyNeighboursLeaveOutEmptyCellsAndBareObstacles) {
    // The board has one bare obstacle at (1, -1, 0) and one holding grass at (1, 1, -2). Only the
    // second counts as not empty.
    GridManager& grid = MakeBoard({{{0, 0, 0}, false, &grass},
                                   {{1, -1, 0}, true},
                                   {{0, 1, -1}},
                                   {{1, 0, -1}},
                                   {{2, -1, -1}, false, &grass},
                                   {{1, 1, -2}, true, &grass},
                                   {{2, 0, -2}}});
    SetUpBoard();
    EXPECT_EQ(Names(grid.GetNotEmptyNeighbors({1, 0, -1})),
              (std::vector<std::string>{"(0, 0, 0)", "(1, 1, -2)", "(2, -1, -1)"}));
    // The neighbours that count here are (0, 0, 0) and the obstacle with grass; the centre cell is
    // empty.
    EXPECT_TRUE(grid.GetNotEmptyNeighbors({0, 1, -1}).size() == 2u);
    EXPECT_TRUE(grid.GetNotEmptyNeighbors({2, 0, -2}).size() == 2u);
}

TEST_F(GridManagerTest, SizeAndOccupationLeaveOutObstacles) {
    std::vector<PlannedCell> cells = Rows({5, 5, 5, 5});
    cells[2].obstacle = cells[7].obstacle = cells[19].obstacle = true;
    GridManager& grid = MakeBoard(cells);
    // With no cells yet the size is zero, and the answer has to be 0 and not the result of
    // dividing by it.
    EXPECT_EQ(grid.OccupiedGridPercentage(), 0.0f); // nothing built yet
    SetUpBoard();
    // Twenty cells less three obstacles.
    EXPECT_EQ(grid.GridSize(), 17);
    EXPECT_EQ(grid.AvailableSlots().size(), 17u);
    EXPECT_EQ(grid.OccupiedGridPercentage(), 0.0f);
    // A copy, because UpdateGrid takes these cells out of the very list they come from.
    std::vector<GridSlot*> tile(grid.AvailableSlots().begin(), grid.AvailableSlots().begin() + 3);
    grid.UpdateGrid(tile, true, false);
    // The result is a fraction between 0 and 1: three of seventeen cells, about 0.18.
    EXPECT_FLOAT_EQ(grid.OccupiedGridPercentage(), 3.0f / 17.0f);
    EXPECT_FALSE(tile[0]->Enabled());
}

TEST_F(GridManagerTest, AStartingReplaceableHexLeavesItsCellAvailable) {
    GridManager& grid = MakeBoard({{{0, 0, 0}, false, &snow}, {{1, -1, 0}, false, &grass}, {{2, -2, 0}, true, &grass}});
    SetUpBoard();
    GridSlot* snowy = grid.SlotAt({0, 0, 0});
    // Snow can be covered, so its cell is open for a tile although it already holds a hex, and it
    // is left out of the starting hexes.
    EXPECT_TRUE(snowy->IsAvailable());
    EXPECT_TRUE(snowy->IsReplaceable());
    EXPECT_FALSE(snowy->IsBurnable());
    EXPECT_EQ(Names(grid.AvailableSlots()), (std::vector<std::string>{"(0, 0, 0)"}));
    // The grass cell, and the obstacle holding a hex.
    EXPECT_EQ(Names(grid.StartingHexes()), (std::vector<std::string>{"(1, -1, 0)", "(2, -2, 0)"}));
    // The obstacle counts as a starting hex but not towards the size, which leaves the snow and
    // grass cells.
    EXPECT_EQ(grid.GridSize(), 2);
}

TEST_F(GridManagerTest, PlacingAndUndoingATileGivesTheSameAvailableCells) {
    GridManager& grid = MakeBoard(Rows({5}));
    SetUpBoard();
    std::vector<std::string> before = Names(grid.AvailableSlots());
    std::vector<GridSlot*> tile{grid.SlotAt({1, -1, 0}), grid.SlotAt({3, -3, 0})};
    grid.UpdateGrid(tile, true, false);
    EXPECT_EQ(Names(grid.AvailableSlots()), (std::vector<std::string>{"(0, 0, 0)", "(2, -2, 0)", "(4, -4, 0)"}));
    // The same cells with the last flag set: this is the undo, and it puts them back.
    grid.UpdateGrid(tile, true, true);
    std::vector<std::string> after = Names(grid.AvailableSlots());
    // Returned cells go to the end of the list, so the order differs from before and both lists
    // are sorted for the comparison.
    EXPECT_EQ(after, (std::vector<std::string>{"(0, 0, 0)", "(2, -2, 0)", "(4, -4, 0)", "(1, -1, 0)", "(3, -3, 0)"}));
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(before, after);
    // Cells handed over by a terraform go to the replaceable list only.
    grid.UpdateGrid(tile, false, false);
    EXPECT_EQ(Names(grid.ReplaceableSlots()), (std::vector<std::string>{"(1, -1, 0)", "(3, -3, 0)"}));
}

TEST_F(GridManagerTest, ReplaceableCellsCountAsSpaceOnlyWhileAQuestIsOpen) {
    GridManager& grid = MakeBoard(Rows({5}));
    SetUpBoard();
    std::vector<GridSlot*> placed{grid.SlotAt({0, 0, 0}), grid.SlotAt({1, -1, 0})};
    // The first call takes the two cells out of the available list, the second adds them to the
    // replaceable one. That leaves 3 available and 2 replaceable, so a tile of 4 fits only if both
    // kinds count.
    grid.UpdateGrid(placed, true, false);
    grid.UpdateGrid(placed, false, false);
    ASSERT_EQ(grid.AvailableSlots().size(), 3u);
    ASSERT_EQ(grid.ReplaceableSlots().size(), 2u);
    EXPECT_TRUE(grid.EnoughSpaceOnBoard(4)) << "without a level flow some quest counts as open";
    // A level flow without worlds touches no file; its progress map holds
    // whatever quests report to it.
    GameManager& game = runtime.CreateObject("GameManager").AddComponent<GameManager>();
    game.SelectLevel(0);
    Quest quest;
    // Half done counts as open, so 3 + 2 = 5 cells are enough for 4.
    EventsManager::QuestProgressUpdate.Raise(quest, 0.5f);
    EXPECT_TRUE(grid.EnoughSpaceOnBoard(4));
    EventsManager::QuestProgressUpdate.Raise(quest, 1.0f);
    // With the only reported quest complete, just the 3 available cells count: too few for 4,
    // still enough for 3.
    EXPECT_FALSE(grid.EnoughSpaceOnBoard(4));
    EXPECT_TRUE(grid.EnoughSpaceOnBoard(3));
}

TEST_F(GridManagerTest, ADestroyedHexLeavesItsCellEmptyButRemembersItsType) {
    GridManager& grid = MakeBoard({{{0, 0, 0}, false, &grass}, {{1, -1, 0}}});
    SetUpBoard();
    GridSlot* cell = grid.SlotAt({0, 0, 0});
    ASSERT_NE(cell->Hex(), nullptr);
    EXPECT_FALSE(cell->IsAvailable());
    // Destroyed directly and not through the cell, which has to notice by itself that its hex is
    // gone.
    runtime.DestroyImmediate(cell->Hex()->GetGameObject());
    EXPECT_EQ(cell->Hex(), nullptr);
    EXPECT_TRUE(cell->IsAvailable());
    EXPECT_EQ(cell->LastHexData(), &grass);
    // The emptied cell is the only neighbour of (1, -1, 0), so nothing is left to list.
    EXPECT_TRUE(grid.GetNotEmptyNeighbors({1, -1, 0}).empty());
}

// The kept model answers as a fresh read of the board would, after every
// kind of change a level makes: a hex laid, covered or destroyed, a hex
// changing its type, the lists changing.
TEST_F(GridManagerTest, TheKeptModelFollowsEveryChangeOfTheBoard) {
    GridManager& grid = MakeBoard({{{0, 0, 0}, false, &snow}, {{1, -1, 0}}, {{2, -2, 0}}, {{3, -3, 0}, true}});
    EXPECT_EQ(grid.Model(), GridModel::Of(grid)); // nothing built yet
    SetUpBoard();
    EXPECT_EQ(grid.Model(), GridModel::Of(grid));
    // Four cells less the obstacle.
    EXPECT_EQ(grid.Model().GridSize(), 3);
    GridSlot* covered = grid.SlotAt({0, 0, 0});
    GridSlot* laid = grid.SlotAt({1, -1, 0});
    // Made outside the board, so the model must not know it until SetHex puts it on a cell.
    Hexagon& grassy = runtime.CreateObject("laid").AddComponent<Hexagon>();
    grassy.data = &grass;
    // Makes one change and then compares the kept model with one read afresh from the grid.
    // Changes build on each other, so the order of the steps below matters.
    const auto step = [&](const char* change, auto&& make) {
        make();
        EXPECT_EQ(grid.Model(), GridModel::Of(grid)) << change;
    };
    step("a hex laid", [&] { laid->SetHex(&grassy); });
    step("a hex laid over a replaceable one", [&] {
        Hexagon& over = runtime.CreateObject("over").AddComponent<Hexagon>();
        over.data = &grass;
        covered->SetHex(&over);
    });
    step("the tile's cells taken", [&] { grid.UpdateGrid({covered, laid}, true, false); });
    // The type is changed on the hex alone, with no call to the cell or the grid, and the model
    // still has to follow.
    step("a hex changing its type", [&] { grassy.data = &snow; });
    step("cells handed over", [&] { grid.UpdateGrid({laid}, false, false); });
    step("a hex destroyed", [&] { runtime.DestroyImmediate(covered->Hex()->GetGameObject()); });
    step("cells given back", [&] { grid.UpdateGrid({covered}, true, true); });
    EXPECT_EQ(grid.Model().TypeAt(grid.NumberOf(laid)), &snow);
    // The cell may remember its last type, but the model gives the type it holds now, which is
    // none.
    EXPECT_EQ(grid.Model().TypeAt(grid.NumberOf(covered)), nullptr);
    // A null cell gets -1, which cannot be mistaken for a real cell's number.
    EXPECT_EQ(grid.NumberOf(nullptr), -1);
}

TEST_F(GridManagerTest, SwitchingACellOffSwitchesItsHexOff) {
    GridManager& grid = MakeBoard({{{0, 0, 0}, false, &grass}});
    SetUpBoard();
    GridSlot* cell = grid.SlotAt({0, 0, 0});
    // Only the cell is switched here; the hex on it has to follow.
    cell->SetEnabled(false);
    EXPECT_FALSE(cell->Hex()->Enabled());
}

} // namespace
} // namespace quillmere
