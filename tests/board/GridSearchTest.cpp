#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawnBoard.h"

namespace quillmere {
namespace {

using Strings = std::vector<std::string>;

class GridSearchTest : public testing::DrawnBoard {
protected:
    SlotSet Region(Coordinates from, const std::vector<const HexagonData*>& types) {
        SlotSet visited;
        grid->GetAdjacentSlots(&At(from), visited, types);
        return visited;
    }

    // The path from the board's start cell to its end cell, empty when none was found.
    Strings Path() {
        GridSlot* start = nullptr;
        GridSlot* end = nullptr;
        for (const auto& [coords, cell] : grid->Grid()) {
            if (cell->PathfinderType() == PathfinderTypes::Start && !start) start = cell;
            if (cell->PathfinderType() == PathfinderTypes::End) end = cell;
        }
        return PathBetween(start, end);
    }
    Strings PathBetween(GridSlot* start, GridSlot* end) {
        SlotSet path;
        grid->PathFinding(start, end, path);
        if (!path.Contains(end)) {
            EXPECT_TRUE(path.Empty()) << "a failed search leaves the path as it was";
        }
        return Names(path);
    }
};

TEST_F(GridSearchTest, ARegionIsTheStartCellAndItsLikeNeighboursOnly) {
    Build(" w g\n"
          "g w g\n");
    EXPECT_EQ(Names(Region({1, -1, 0}, {&water})), (Strings{"(1, -1, 0)", "(1, 0, -1)"}));
    // Neighbours of other types only: the start cell alone.
    EXPECT_EQ(Names(Region({0, 0, 0}, {&grass})), (Strings{"(0, 0, 0)"}));
}

TEST_F(GridSearchTest, RegionsThatTouchThroughAnotherTypeAreJoinedOnlyWhenBothTypesAreListed) {
    Build("g g w g g\n");
    EXPECT_EQ(Names(Region({0, 0, 0}, {&grass})), (Strings{"(0, 0, 0)", "(1, -1, 0)"}));
    EXPECT_EQ(Region({0, 0, 0}, {&grass, &water}).Size(), 5u);
}

TEST_F(GridSearchTest, TheStartCellsOwnHexIsNotLookedAtAndAVisitedCellBlocksTheRegion) {
    Build("g . g g g\n");
    // An empty start cell still joins its like neighbours (an undo's freed cell does).
    EXPECT_EQ(Names(Region({1, -1, 0}, {&grass})),
              (Strings{"(1, -1, 0)", "(0, 0, 0)", "(2, -2, 0)", "(3, -3, 0)", "(4, -4, 0)"}));
    SlotSet visited;
    visited.Add(&At({3, -3, 0}));
    grid->GetAdjacentSlots(&At({2, -2, 0}), visited, {&grass});
    EXPECT_EQ(Names(visited), (Strings{"(3, -3, 0)", "(2, -2, 0)"}));
}

TEST_F(GridSearchTest, AStraightLineFromStartToEndComesOutInOrder) {
    Build("S r r r E\n");
    EXPECT_EQ(Path(), (Strings{"(0, 0, 0)", "(1, -1, 0)", "(2, -2, 0)", "(3, -3, 0)", "(4, -4, 0)"}));
}

TEST_F(GridSearchTest, AnEndBesideTheStartGivesAPathOfTwoCells) {
    Build(". . .\n"
          " S E\n");
    EXPECT_EQ(Path(), (Strings{"(0, 0, 0)", "(1, -1, 0)"}));
}

TEST_F(GridSearchTest, TheFirstBranchInNeighbourOrderWinsAndACellBehindItIsNeverEntered) {
    // (1, 0, -1), upper right of the start, comes before (1, -1, 0), to its right.
    Build("E .\n"
          " r .\n"
          "S r\n");
    EXPECT_EQ(Path(), (Strings{"(0, 0, 0)", "(1, 0, -1)", "(1, 1, -2)"}));
}

TEST_F(GridSearchTest, ALongerRouteWhoseFirstStepComesFirstIsReturned) {
    Build(" r r\n"
          "S r E\n");
    EXPECT_EQ(Path(), (Strings{"(0, 0, 0)", "(1, 0, -1)", "(2, -1, -1)", "(2, -2, 0)"}));
}

TEST_F(GridSearchTest, APathNeverTurnsByMoreThanSixtyDegrees) {
    // From the start the search goes right first; that cell, entered from its
    // left, may not turn back down-left into the start's lower-right
    // neighbour, so the path goes down there directly.
    Build("S r\n"
          " r\n"
          "E\n");
    EXPECT_EQ(Path(), (Strings{"(1, 1, -2)", "(1, 0, -1)", "(0, 0, 0)"}));
}

TEST_F(GridSearchTest, ACellEnteredFromItsLeftIsLeftTowardsUpperRightRightOrLowerRightInThatOrder) {
    // Both the upper-right and the right neighbour of (1, -1, 0) lead on to the end.
    Build("   . E\n"
          "  . r r\n"
          " S r r\n");
    EXPECT_EQ(Path(), (Strings{"(0, 0, 0)", "(1, -1, 0)", "(2, -1, -1)", "(3, -1, -2)"}));
}

TEST_F(GridSearchTest, ALineThroughAnotherStartCellIsNotFound) {
    Build("S r S r E\n");
    GridSlot* first = grid->SlotAt({0, 0, 0});
    EXPECT_TRUE(PathBetween(first, grid->SlotAt({4, -4, 0})).empty());
}

TEST_F(GridSearchTest, OnlyHexesOfTheEndCellsTypeAreEntered) {
    Build("S r g r E\n");
    EXPECT_TRUE(Path().empty());
    // The start cell's own type is not tested.
    At({0, 0, 0}).SetHex(&NewHex(At({0, 0, 0}), water));
    At({2, -2, 0}).SetHex(&NewHex(At({2, -2, 0}), road));
    EXPECT_EQ(Path().size(), 5u);
}

} // namespace
} // namespace quillmere
