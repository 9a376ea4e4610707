#include <gtest/gtest.h>

#include <vector>

#include "DrawnBoard.h"

namespace quillmere {
namespace {

class HexagonNeighboursTest : public testing::DrawnBoard {
protected:
    // On the boards of seven cells: the middle one, with all six neighbours.
    Hexagon& Centre() { return *At({1, 0, -1}).Hex(); }
};

TEST_F(HexagonNeighboursTest, APieceOnTheBorderIsOnTheEdgeHoweverFullItsNeighboursAre) {
    Build(" g g g\n"
          "g g g g\n"
          " g g g\n");
    EXPECT_EQ(At({0, 1, -1}).Hex()->GetNeighbours().size(), 3u);
    EXPECT_TRUE(At({0, 1, -1}).Hex()->IsOnEdge());
    EXPECT_TRUE(At({0, 0, 0}).Hex()->IsOnEdge());
    EXPECT_EQ(At({2, -1, -1}).Hex()->GetNeighbours().size(), 6u);
    EXPECT_FALSE(At({2, -1, -1}).Hex()->IsOnEdge());
    EXPECT_FALSE(At({1, 0, -1}).Hex()->IsOnEdge());
}

TEST_F(HexagonNeighboursTest, EmptyNeighbourCellsDoNotMakeAnEdge) {
    Build(" . .\n"
          ". g .\n"
          " . .\n");
    EXPECT_FALSE(Centre().IsOnEdge());
}

TEST_F(HexagonNeighboursTest, AnObstacleBesideMakesAnEdge) {
    Build(" . #\n"
          ". g .\n"
          " . .\n");
    EXPECT_TRUE(Centre().IsOnEdge());
}

TEST_F(HexagonNeighboursTest, NeighboursAreTheCellsAroundTheCellUnderneathInTheFixedOrder) {
    Build(" . .\n"
          ". g .\n"
          " . .\n");
    EXPECT_EQ(Names(Centre().GetNeighbours()), (std::vector<std::string>{"(0, 0, 0)", "(0, 1, -1)", "(1, 1, -2)",
                                                                         "(2, 0, -2)", "(2, -1, -1)", "(1, -1, 0)"}));
    // A piece that stands on no cell has no neighbours.
    Hexagon& loose = runtime.CreateObject("loose").AddComponent<Hexagon>();
    EXPECT_TRUE(loose.GetNeighbours().empty());
}

TEST_F(HexagonNeighboursTest, AnyNeighbourOfTheTypesWillDoAndNoListAtAllTakesAnyHex) {
    Build(" . .\n"
          ". g .\n"
          " . #\n");
    std::vector<const HexagonData*> waterOrRoad{&water, &road}, none;
    EXPECT_FALSE(Centre().HasNeighbourOfType(nullptr)) << "all neighbour cells are empty";
    Put({2, 0, -2}, road);
    EXPECT_TRUE(Centre().HasNeighbourOfType(nullptr));
    EXPECT_TRUE(Centre().HasNeighbourOfType(&waterOrRoad));
    EXPECT_FALSE(Centre().HasNeighbourOfType(&none)) << "an empty list never matches";
    std::vector<const HexagonData*> grassOnly{&grass};
    EXPECT_FALSE(Centre().HasNeighbourOfType(&grassOnly));
}

TEST_F(HexagonNeighboursTest, TheSurroundLooksOnlyAtNeighboursOutsideTheCentre) {
    Build(" w f\n"
          "w g g\n"
          " w w\n");
    SlotSet centre;
    centre.Add(&At({1, 0, -1}));
    std::vector<const HexagonData*> waterOnly{&water}, waterOrForest{&water, &forest};
    EXPECT_FALSE(Centre().HasAllNeighbourOfType(waterOnly, centre));
    // The grass and forest neighbours belong to the region being judged.
    centre.Add(&At({2, -1, -1}));
    centre.Add(&At({2, 0, -2}));
    EXPECT_TRUE(Centre().HasAllNeighbourOfType(waterOnly, centre));
    SlotSet alone;
    alone.Add(&At({1, 0, -1}));
    EXPECT_FALSE(Centre().HasAllNeighbourOfType(waterOrForest, alone)) << "the grass neighbour breaks it";
}

TEST_F(HexagonNeighboursTest, CellsMissingAtTheBorderDoNotBreakTheSurround) {
    Build("w w\n"
          " g w\n");
    SlotSet centre;
    centre.Add(&At({0, 0, 0}));
    EXPECT_TRUE(At({0, 0, 0}).Hex()->HasAllNeighbourOfType({&water}, centre));
}

TEST_F(HexagonNeighboursTest, AnEmptyNeighbourCellBreaksTheSurround) {
    Build(". w\n"
          " g w\n");
    SlotSet centre;
    centre.Add(&At({0, 0, 0}));
    EXPECT_FALSE(At({0, 0, 0}).Hex()->HasAllNeighbourOfType({&water}, centre));
}

} // namespace
} // namespace quillmere
