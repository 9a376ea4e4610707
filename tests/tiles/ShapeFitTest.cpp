#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "board/GridSlot.h"
#include "core/EventsManager.h"
#include "core/HexagonData.h"
#include "core/TileData.h"
#include "tiles/ShapeFit.h"

#include "TileFixture.h"

namespace quillmere {
namespace {

using testing::TileTestBoard;

class ShapeFitTest : public testing::TileFixture {
protected:
    const TileData& Line3() const { return *Shape("Line3"); }
};

TEST_F(ShapeFitTest, SixTurnsVisitTheSixNeighboursClockwiseAndComeBack) {
    // A positive turn takes the right-hand neighbour (1, -1, 0) to the lower
    // right one (0, -1, 1): +z turns toward +x.
    std::vector<Coordinates> seen;
    for (int turns = 0; turns < 6; ++turns) seen.push_back(ShapeFit::Turn({1, -1, 0}, turns));
    EXPECT_EQ(seen, (std::vector<Coordinates>{{1, -1, 0}, {0, -1, 1}, {-1, 0, 1}, {-1, 1, 0}, {0, 1, -1}, {1, 0, -1}}));
    EXPECT_EQ(ShapeFit::Turn({2, -1, -1}, 6), (Coordinates{2, -1, -1}));
    EXPECT_EQ(ShapeFit::Turn({2, -1, -1}, -1), ShapeFit::Turn({2, -1, -1}, 5));
}

TEST_F(ShapeFitTest, ALineFitsOnlyWhereThreeAvailableCellsLineUp) {
    // One row of three: the line fits lying along it, centred on the middle cell.
    GridManager& grid = TileTestBoard::Build(runtime, TileTestBoard::Lines({3}, {}));
    std::vector<GridSlot*> all = grid.AvailableSlots();
    EXPECT_TRUE(ShapeFit::Fits(grid, Line3(), all));
    std::set<std::tuple<int, int, int, int>> fits;
    for (GridSlot* cell : all)
        for (int turns = 0; turns < 6; ++turns)
            if (ShapeFit::FitsAt(grid, Line3(), cell->coords, turns))
                fits.insert({cell->coords.X, cell->coords.Y, cell->coords.Z, turns % 3});
    EXPECT_EQ(fits, (std::set<std::tuple<int, int, int, int>>{{1, -1, 0, 0}}));
    EXPECT_FALSE(ShapeFit::Fits(grid, Line3(), {grid.SlotAt({0, 0, 0}), grid.SlotAt({2, -2, 0})}));
}

TEST_F(ShapeFitTest, ObstaclesAndCoveredCellsBlockButReplaceableHexesDoNot) {
    LevelBoard drawn = TileTestBoard::Lines({3, 3}, {true});
    drawn.cells[1].startingHex = Type("Snow");  // (1, -1, 0): replaceable
    drawn.cells[4].startingHex = Type("Grass"); // (2, -1, -1): covered
    drawn.cells[5].isObstacle = true;           // (3, -2, -1)
    GridManager& grid = TileTestBoard::Build(runtime, drawn);
    std::vector<GridSlot*> all;
    for (const auto& [coords, cell] : grid.Grid()) all.push_back(cell);
    EXPECT_TRUE(ShapeFit::FitsAt(grid, Line3(), {1, -1, 0}, 0));
    EXPECT_FALSE(ShapeFit::FitsAt(grid, Line3(), {2, -1, -1}, 0));
    // The first row still takes the line; the second has only one free cell.
    EXPECT_TRUE(ShapeFit::Fits(grid, Line3(), all));
    EXPECT_FALSE(ShapeFit::Fits(grid, Line3(), {grid.SlotAt({1, 0, -1}), grid.SlotAt({2, -1, -1})}));
}

} // namespace
} // namespace quillmere
