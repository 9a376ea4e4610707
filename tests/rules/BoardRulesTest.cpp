// The board's rules on small drawn boards: fit with turn, the region and path
// searches, and the group tests the quests use.
#include <gtest/gtest.h>

#include <algorithm>

#include "DrawnModel.h"
#include "rules/BoardRules.h"

namespace quillmere {
namespace {

// Cells keeps the order of the coordinates it is given, so comparisons against it check the order
// of a result as well as its members. PairOffsets is a shape of two hexes side by side, relative
// to its anchor.
class BoardRulesTest : public testing::DrawnModel {
protected:
    std::vector<Coordinates> PairOffsets() const { return {{0, 0, 0}, {1, -1, 0}}; }
    std::vector<int> Cells(const BoardModel& board, std::vector<Coordinates> coords) const {
        std::vector<int> cells;
        for (const Coordinates& c : coords) cells.push_back(Cell(board, c));
        return cells;
    }
};

TEST_F(BoardRulesTest, TheBoardIsAValueThatCopiesComparesAndHashes) {
    const BoardModel board = Board(" . g\n. s .\n");
    BoardModel copy = board;
    EXPECT_EQ(copy, board);
    EXPECT_EQ(copy.Hash(), board.Hash());
    EXPECT_EQ(Board(" . g\n. s .\n"), board) << "built twice from the same drawing";
    copy.SetHex(Cell(copy, {0, 0, 0}), &water);
    EXPECT_FALSE(copy == board);
    EXPECT_NE(copy.Hash(), board.Hash());
    EXPECT_EQ(board.TypeAt(Cell(board, {0, 0, 0})), nullptr) << "the copy changed alone";
}

// The drawing has five cells, and the obstacle is left out of the grid size, which makes 4. Only
// the grass counts as occupied, not the coverable snow, hence 1 / 4 = 0.25.
TEST_F(BoardRulesTest, AStartingHexThatMayBeCoveredIsAvailableAndNoStartingHex) {
    const BoardModel board = Board(" . g\n# s .\n");
    const int snowCell = Cell(board, {1, -1, 0});
    const int grassCell = Cell(board, {2, -1, -1});
    EXPECT_TRUE(board.IsAvailable(snowCell));
    EXPECT_TRUE(board.IsReplaceable(snowCell));
    EXPECT_FALSE(board.IsAvailable(grassCell));
    EXPECT_EQ(board.StartingHexes(), std::vector<int>{grassCell});
    EXPECT_EQ(board.GridSize(), 4);
    EXPECT_FLOAT_EQ(board.OccupiedGridPercentage(), 0.25f);
}

TEST_F(BoardRulesTest, AShapeFitsWhenEveryHexLandsOnAnAvailableCellForSomeTurn) {
    // Bottom row (0,0,0) free, (1,-1,0) snow, (2,-2,0) grass; top row (1,0,-1), (2,-1,-1) free.
    const BoardModel board = Board(" . .\n. s g\n");
    const std::vector<Coordinates> pair = PairOffsets();
    EXPECT_TRUE(BoardRules::FitsAt(board, pair, {0, 0, 0}, 0)) << "snow may be covered";
    // CellsAt lists the cells in the order of the shape's offsets, and gives an empty list when
    // the shape does not fit.
    EXPECT_EQ(BoardRules::CellsAt(board, pair, {0, 0, 0}, 0), Cells(board, {{0, 0, 0}, {1, -1, 0}}));
    EXPECT_FALSE(BoardRules::FitsAt(board, pair, {1, -1, 0}, 0)) << "the second hex lands on the grass";
    EXPECT_TRUE(BoardRules::CellsAt(board, pair, {1, -1, 0}, 0).empty());
    // One turn is 60 degrees and moves an offset to the next entry of the neighbour order. Turns
    // wrap at six, so 6 is no turn and -1 equals 5.
    EXPECT_EQ(BoardRules::Turn({1, -1, 0}, 1), Coordinates(0, -1, 1));
    EXPECT_EQ(BoardRules::Turn({1, -1, 0}, 6), Coordinates(1, -1, 0));
    EXPECT_EQ(BoardRules::Turn({1, -1, 0}, -1), BoardRules::Turn({1, -1, 0}, 5));
    EXPECT_FALSE(BoardRules::FitsAt(board, pair, {2, -1, -1}, 0)) << "off the board to the right";
    // Two turns take the offset (1,-1,0) through (0,-1,1) to (-1,0,1), and from (2,-1,-1) that
    // lands on the snow at (1,-1,0).
    EXPECT_TRUE(BoardRules::FitsAt(board, pair, {2, -1, -1}, 2)) << "turned down to the snow";
    // Fits takes the candidate anchor cells and no turn; it succeeds here although turn 0 fails at
    // this anchor.
    EXPECT_TRUE(BoardRules::Fits(board, pair, Cells(board, {{2, -1, -1}})));
    EXPECT_FALSE(BoardRules::Fits(Board(". g .\n"), pair, {0, 2})) << "the free cells are not neighbours";
}

// The result follows the neighbour order around the centre and skips obstacles, free cells and
// places off the board. The second half changes the board to show that the cells are read from its
// present state: the cleared grass drops out and the new road joins.
TEST_F(BoardRulesTest, ATransformChangesTheNeighboursHoldingAHexInOrderThenTheCentre) {
    // Bottom row (0,0,0) grass, (1,-1,0) water, (2,-2,0) free; top row (1,0,-1) snow, (2,-1,-1) an obstacle.
    BoardModel board = Board(" s #\ng w .\n");
    const int centre = Cell(board, {1, -1, 0});
    EXPECT_EQ(BoardRules::TransformedCells(board, centre), Cells(board, {{0, 0, 0}, {1, 0, -1}, {1, -1, 0}}));
    board.ClearHex(Cell(board, {0, 0, 0})); // an undo took the grass
    board.SetHex(Cell(board, {2, -2, 0}), &road);
    EXPECT_EQ(BoardRules::TransformedCells(board, centre), Cells(board, {{1, 0, -1}, {2, -2, 0}, {1, -1, 0}}));
}

// Angles are rounded to the nearest 60 degrees and then wrapped into 0 to 5. So -359 rounds to -6
// turns, which wraps to 0, and 420 is 7 turns, which wraps to 1.
TEST_F(BoardRulesTest, AnAngleCountsInTheNearestWholeTurnsFromZeroToFive) {
    struct Case {
        float degrees;
        int turns;
    };
    for (const Case& c : {Case{0.0f, 0}, Case{60.0f, 1}, Case{59.0f, 1}, Case{-60.0f, 5}, Case{-300.0f, 1},
                          Case{420.0f, 1}, Case{-720.0f, 0}, Case{-359.0f, 0}})
        EXPECT_EQ(BoardRules::TurnsOf(c.degrees), c.turns) << c.degrees << " degrees";
}

// The search goes depth first: from (0,0,0) it follows (1,0,-1) to the end of that branch at
// (3,-1,-2) before it takes (1,-1,0). A breadth-first search would find the same cells but fail on
// the order.
TEST_F(BoardRulesTest, TheRegionFollowsItsTypesInTheNeighbourOrder) {
    const BoardModel board = Board("  g g\n g w .\ng g . g\n");
    std::vector<int> region;
    BoardRules::Region(board, Cell(board, {0, 0, 0}), {&grass}, region);
    EXPECT_EQ(region, Cells(board, {{0, 0, 0}, {1, 0, -1}, {2, 0, -2}, {3, -1, -2}, {1, -1, 0}}));
    std::vector<int> both;
    BoardRules::Region(board, Cell(board, {0, 0, 0}), {&grass, &water}, both);
    EXPECT_EQ(both.size(), 6u) << "the water joins them";
    EXPECT_EQ(std::count(both.begin(), both.end(), Cell(board, {3, -3, 0})), 0) << "the far grass stays apart";
    // The output vector doubles as the visited list. A cell put in beforehand stays at the front
    // and is not expanded, which cuts off the two top grasses behind it. Callers wanting a whole
    // region must pass an empty vector.
    std::vector<int> blocked{Cell(board, {1, 0, -1})};
    BoardRules::Region(board, Cell(board, {0, 0, 0}), {&grass}, blocked);
    EXPECT_EQ(blocked, Cells(board, {{1, 0, -1}, {0, 0, 0}, {1, -1, 0}})) << "a visited cell blocks the search";
}

// From the start, (1,0,-1) comes before (1,-1,0) in the neighbour order, and it leads straight to
// the end. In the second board another start cell sits on the only way through, so the path comes
// back empty.
TEST_F(BoardRulesTest, ThePathTriesNeighboursInOrderAndNeverEntersAStartCell) {
    // Road at (0,0,0) (the start), (1,-1,0), (1,0,-1) and (1,1,-2) (the end).
    const BoardModel board = Board(" E .\n  r .\n S r\n");
    EXPECT_EQ(BoardRules::Path(board, Cell(board, {0, 0, 0}), Cell(board, {1, 1, -2})),
              Cells(board, {{0, 0, 0}, {1, 0, -1}, {1, 1, -2}}));
    const BoardModel blocked = Board("S r S r E\n");
    EXPECT_TRUE(BoardRules::Path(blocked, Cell(blocked, {0, 0, 0}), Cell(blocked, {4, -4, 0})).empty());
}

// The call gets only the previous and the next cell, not the one between. Each refused cell around
// (2,0,-2) is the previous cell itself or a neighbour of it, while the allowed ones lie two steps
// away from it.
TEST_F(BoardRulesTest, APathStepsOnNeitherBackNorIntoAStartCellNorByTwoTurns) {
    const BoardModel board = Board("  . . .\n . . . .\n. . . . .\n . . . .\n  S . .\n");
    const int previous = Cell(board, {1, 0, -1});
    // Reached (2,0,-2) from (1,0,-1): straight on, or one turn either way.
    for (Coordinates next : {Coordinates{3, 0, -3}, Coordinates{2, 1, -3}, Coordinates{3, -1, -2}})
        EXPECT_TRUE(BoardRules::PathMayStep(board, previous, Cell(board, next))) << next.ToString();
    for (Coordinates next : {Coordinates{1, 1, -2}, Coordinates{2, -1, -1}, Coordinates{1, 0, -1}})
        EXPECT_FALSE(BoardRules::PathMayStep(board, previous, Cell(board, next))) << next.ToString();
    // A previous cell of -1 means the path has not moved yet, so just the start cell is refused.
    EXPECT_FALSE(BoardRules::PathMayStep(board, -1, Cell(board, {0, 0, 0}))) << "the start cell";
    EXPECT_TRUE(BoardRules::PathMayStep(board, -1, Cell(board, {1, -1, 0})));
}

// Four forests in a rhombus are connected but branch, so they are no line, whereas three in a row
// are.
TEST_F(BoardRulesTest, TheGroupTestsReadTheLineTheRimAndTheSurround) {
    const BoardModel blob = Board(" f f\nf f\n");
    EXPECT_FALSE(BoardRules::IsLine(blob, Cells(blob, {{0, 0, 0}, {1, -1, 0}, {1, 0, -1}, {2, -1, -1}}), {&forest}));
    const BoardModel chain = Board("f f f\n");
    EXPECT_TRUE(BoardRules::IsLine(chain, Cells(chain, {{0, 0, 0}, {1, -1, 0}, {2, -2, 0}}), {&forest}));
    // A forest at (2,0,-2) ringed by water, and water at (0,0,0) on the rim.
    const BoardModel ring = Board("  . . .\n . w w .\n. w f w .\n . w w .\n  w . .\n");
    const std::vector<int> centre = Cells(ring, {{2, 0, -2}});
    EXPECT_FALSE(BoardRules::OnEdge(ring, centre));
    EXPECT_TRUE(BoardRules::Surrounded(ring, centre, {&water}));
    EXPECT_FALSE(BoardRules::Surrounded(ring, centre, {&grass}));
    EXPECT_EQ(BoardRules::Rim(ring, centre).size(), 6u);
    // Two hexes side by side: the two cells touching both are listed twice.
    const std::vector<int> rim = BoardRules::Rim(ring, Cells(ring, {{2, 0, -2}, {1, 0, -1}}));
    EXPECT_EQ(rim.size(), 10u);
    EXPECT_EQ(std::count(rim.begin(), rim.end(), Cell(ring, {1, 1, -2})), 2);
    EXPECT_FALSE(BoardRules::Surrounded(ring, Cells(ring, {{1, 0, -1}}), {&water, &forest})) << "empty neighbours";
    // Unlike in Rim, cells of the group count as neighbours here: the forest at (2,0,-2) touches
    // (1,0,-1), which gives 1.
    EXPECT_EQ(BoardRules::AdjacentCount(ring, Cells(ring, {{2, 0, -2}, {1, 0, -1}}), {&forest}), 1);
    const std::vector<int> one = Cells(ring, {{0, 0, 0}});
    // Only (0,0,0) lies on the rim of the board, so one of three cells is enough for MIN_ONE
    // alone, while the single-cell group also meets MAJORITY and ALL.
    const std::vector<int> three = Cells(ring, {{0, 0, 0}, {1, 0, -1}, {2, -1, -1}});
    EXPECT_TRUE(BoardRules::EdgeHolds(EdgeTerraformerTypes::MIN_ONE, ring, three));
    EXPECT_FALSE(BoardRules::EdgeHolds(EdgeTerraformerTypes::MAJORITY, ring, three)) << "one of three";
    EXPECT_FALSE(BoardRules::EdgeHolds(EdgeTerraformerTypes::ALL, ring, three));
    EXPECT_TRUE(BoardRules::EdgeHolds(EdgeTerraformerTypes::MAJORITY, ring, one));
    EXPECT_TRUE(BoardRules::EdgeHolds(EdgeTerraformerTypes::ALL, ring, one));
}

} // namespace
} // namespace quillmere
