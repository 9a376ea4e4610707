/*
 * Feeds small text drawings of hex boards to BoardDrawing::Read and checks the cells that come
 * back: coordinates, source line and column, world position and legend data. One helper supplies a
 * default legend and a fixed source location, another reduces a board to its coordinates so that
 * the walking order can be compared as a single list. Problems land in a vector owned by the test,
 * and a drawing counts as accepted when that vector stays empty.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/HexLayout.h"
#include "content/BoardDrawing.h"
#include "core/HexagonData.h"

namespace quillmere {
namespace {

const BoardLegend kLegend{{'.', {}}, {'#', {true, PathfinderTypes::None, nullptr}}};

LevelBoard Read(const char* text, bool flat, std::vector<ContentProblem>& problems,
                const BoardLegend& legend = kLegend) {
    return BoardDrawing::Read(text, flat, legend, {"board.toml", 10, 1}, problems);
}

std::vector<Coordinates> CoordsOf(const LevelBoard& board) {
    std::vector<Coordinates> coords;
    for (const BoardCell& cell : board.cells) coords.push_back(cell.coords);
    return coords;
}

using C = std::vector<Coordinates>;

TEST(BoardDrawing, PointyRowsAreWalkedFromTheBottomRowUp) {
    std::vector<ContentProblem> problems;
    // The upper row starts to the right of the lower row's first cell, then to its left.
    LevelBoard right = Read(" . .\n. . .\n", false, problems);
    // A step to the right adds (1, -1, 0). The upper row begins half a cell right of the bottom
    // one, so it starts at (1, 0, -1); in the second drawing it begins half a cell left and starts
    // at (0, 1, -1).
    EXPECT_EQ(CoordsOf(right), (C{{0, 0, 0}, {1, -1, 0}, {2, -2, 0}, {1, 0, -1}, {2, -1, -1}}));
    LevelBoard left = Read(". .\n . . .\n", false, problems);
    EXPECT_EQ(CoordsOf(left), (C{{0, 0, 0}, {1, -1, 0}, {2, -2, 0}, {0, 1, -1}, {1, 0, -1}}));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(right.cells.front().line, 11);
    EXPECT_EQ(right.cells.front().column, 1);
    EXPECT_EQ(right.cells.back().line, 10);
    EXPECT_EQ(right.cells.back().column, 4);
}

TEST(BoardDrawing, FlatColumnsAreWalkedFromTheLeftColumnUp) {
    std::vector<ContentProblem> problems;
    // The second column starts below the first column's first cell, then above it.
    LevelBoard below = Read(".\n  .\n.\n  .\n", true, problems);
    EXPECT_EQ(CoordsOf(below), (C{{0, 0, 0}, {0, 1, -1}, {1, -1, 0}, {1, 0, -1}}));
    LevelBoard above = Read("  .\n.\n  .\n.\n", true, problems);
    EXPECT_EQ(CoordsOf(above), (C{{0, 0, 0}, {0, 1, -1}, {1, 0, -1}, {1, 1, -2}}));
    EXPECT_TRUE(problems.empty());
}

TEST(BoardDrawing, CellsStandWhereTheirCoordinatesSayOnEitherLattice) {
    const char* pointy = "   . . . .\n  . . # . .\n . . . . . .\n. . . . . . .\n . . . . . .\n  . . . . .\n";
    const char* flat = "    .\n  .   .\n.   .   .\n  .   .\n.   .   .\n  .   .\n.   .   .\n  .   .\n    .\n";
    for (auto [text, isFlat] : {std::pair{pointy, false}, std::pair{flat, true}}) {
        std::vector<ContentProblem> problems;
        LevelBoard board = Read(text, isFlat, problems);
        ASSERT_TRUE(problems.empty()) << problems.front().ToString();
        HexLayout layout{isFlat, 1.0f};
        // The first cell has coordinates (0, 0, 0) but need not stand at the world origin, so its
        // position is added to what the layout computes for the others.
        glm::vec3 origin = board.cells.front().position;
        for (const BoardCell& cell : board.cells) {
            glm::vec3 expected = origin + layout.ToWorld(cell.coords);
            EXPECT_NEAR(cell.position.x, expected.x, 1e-4f) << cell.coords.ToString();
            EXPECT_NEAR(cell.position.z, expected.z, 1e-4f) << cell.coords.ToString();
            EXPECT_EQ(cell.coords.X + cell.coords.Y + cell.coords.Z, 0);
        }
    }
}

TEST(BoardDrawing, TheLegendGivesObstaclesStartingHexesAndPathEnds) {
    HexagonData road;
    road.hexName = "Road";
    BoardLegend legend = kLegend;
    legend['S'] = {false, PathfinderTypes::Start, &road};
    legend['E'] = {false, PathfinderTypes::End, nullptr};
    std::vector<ContentProblem> problems;
    LevelBoard board = Read(" S E\n. # .\n", false, problems, legend);
    ASSERT_TRUE(problems.empty());
    // The bottom row fills indices 0 to 2 and the upper row follows, so S is cell 3 and E is cell
    // 4.
    EXPECT_TRUE(board.cells[1].isObstacle);
    EXPECT_EQ(board.cells[3].startingHex, &road);
    EXPECT_EQ(board.cells[3].pathfinderType, PathfinderTypes::Start);
    EXPECT_EQ(board.cells[4].pathfinderType, PathfinderTypes::End);
    EXPECT_EQ(board.ObstacleCount(), 1);
    EXPECT_EQ(board.StartingHexCount(), 1);
    // The board is centred on the origin.
    EXPECT_NEAR(board.cells[0].position.x + board.cells[2].position.x, 0.0f, 1e-5f);
}

TEST(BoardDrawing, AnEmptyDrawingHasNoCells) {
    std::vector<ContentProblem> problems;
    LevelBoard board = Read("\n   \n", false, problems);
    EXPECT_TRUE(board.cells.empty());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems.front().message, "the board has no cells");
}

} // namespace
} // namespace quillmere
