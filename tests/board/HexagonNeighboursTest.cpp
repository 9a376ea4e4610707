/*
 * Checks which cells count as a piece's neighbours and how the rules answer edge, touch and
 * surround questions on small boards. A test draws its board as text with Build, then asks through
 * helpers that read the live grid into a BoardModel and turn coordinates into that model's cell
 * numbers. The model is made afresh for each question, so a piece put down between two questions
 * is seen. The three coordinates sum to zero, and the leftmost cell of the bottom row is (0, 0,
 * 0).
 */
#include <gtest/gtest.h>

#include <vector>

#include "DrawnBoard.h"
#include "board/GridModel.h"
#include "rules/BoardRules.h"

namespace quillmere {
namespace {

class HexagonNeighboursTest : public testing::DrawnBoard {
protected:
    // On the boards of seven cells: the middle one, with all six neighbours.
    Hexagon& Centre() { return *At({1, 0, -1}).Hex(); }
    // The live board read into the rules' model, which answers the edge,
    // adjacency and surround questions for it.
    BoardModel Model() const { return GridModel::Of(*grid); }
    // Numbers takes a list of cells, so a list of one is passed and its single entry taken. The
    // result is an index into a model read from the same grid.
    int Number(Coordinates coords) const { return GridModel::Numbers(*grid, {&At(coords)}).front(); }
    std::vector<int> Numbers(const std::vector<Coordinates>& cells) const {
        std::vector<int> numbers;
        for (const Coordinates& coords : cells) numbers.push_back(Number(coords));
        return numbers;
    }
    bool OnEdge(Coordinates coords) const { return BoardRules::OnEdge(Model(), {Number(coords)}); }
    bool Touches(Coordinates coords, const std::vector<HexType>& types) const {
        return BoardRules::AdjacentCount(Model(), {Number(coords)}, types) > 0;
    }
    bool Surrounded(const std::vector<Coordinates>& group, const std::vector<HexType>& types) const {
        return BoardRules::Surrounded(Model(), Numbers(group), types);
    }
};

TEST_F(HexagonNeighboursTest, APieceOnTheBorderIsOnTheEdgeHoweverFullItsNeighboursAre) {
    Build(" g g g\n"
          "g g g g\n"
          " g g g\n");
    EXPECT_EQ(At({0, 1, -1}).Hex()->GetNeighbours().size(), 3u);
    EXPECT_TRUE(OnEdge({0, 1, -1}));
    EXPECT_TRUE(OnEdge({0, 0, 0}));
    // The row of four is the middle one, so its third cell (2, -1, -1) has two neighbours beside
    // it, two above and two below.
    EXPECT_EQ(At({2, -1, -1}).Hex()->GetNeighbours().size(), 6u);
    EXPECT_FALSE(OnEdge({2, -1, -1}));
    EXPECT_FALSE(OnEdge({1, 0, -1}));
}

TEST_F(HexagonNeighboursTest, EmptyNeighbourCellsDoNotMakeAnEdge) {
    Build(" . .\n"
          ". g .\n"
          " . .\n");
    EXPECT_FALSE(OnEdge({1, 0, -1}));
}

TEST_F(HexagonNeighboursTest, AnObstacleBesideMakesAnEdge) {
    Build(" . #\n"
          ". g .\n"
          " . .\n");
    EXPECT_TRUE(OnEdge({1, 0, -1}));
}

TEST_F(HexagonNeighboursTest, NeighboursAreTheCellsAroundTheCellUnderneathInTheFixedOrder) {
    Build(" . .\n"
          ". g .\n"
          " . .\n");
    // The order is compared as well as the set: it starts at (0, 0, 0), goes once around the
    // centre and ends at (1, -1, 0).
    EXPECT_EQ(Names(Centre().GetNeighbours()), (std::vector<std::string>{"(0, 0, 0)", "(0, 1, -1)", "(1, 1, -2)",
                                                                         "(2, 0, -2)", "(2, -1, -1)", "(1, -1, 0)"}));
    // A piece that stands on no cell has no neighbours.
    Hexagon& loose = runtime.CreateObject("loose").AddComponent<Hexagon>();
    EXPECT_TRUE(loose.GetNeighbours().empty());
}

TEST_F(HexagonNeighboursTest, AnyNeighbourOfTheTypesWillDo) {
    Build(" . .\n"
          ". g .\n"
          " . #\n");
    const Coordinates centre{1, 0, -1};
    EXPECT_FALSE(Touches(centre, {&water, &road})) << "all neighbour cells are empty";
    Put({2, 0, -2}, road);
    // One road neighbour is enough although the list also names water. The obstacle at (1, -1, 0)
    // matches neither.
    EXPECT_TRUE(Touches(centre, {&water, &road}));
    EXPECT_FALSE(Touches(centre, {})) << "an empty list never matches";
    EXPECT_FALSE(Touches(centre, {&grass}));
}

TEST_F(HexagonNeighboursTest, TheSurroundLooksOnlyAtNeighboursOutsideTheCentre) {
    Build(" w f\n"
          "w g g\n"
          " w w\n");
    EXPECT_FALSE(Surrounded({{1, 0, -1}}, {&water}));
    // The grass and forest neighbours belong to the region being judged.
    EXPECT_TRUE(Surrounded({{1, 0, -1}, {2, -1, -1}, {2, 0, -2}}, {&water}));
    EXPECT_FALSE(Surrounded({{1, 0, -1}}, {&water, &forest})) << "the grass neighbour breaks it";
}

TEST_F(HexagonNeighboursTest, CellsMissingAtTheBorderDoNotBreakTheSurround) {
    Build("w w\n"
          " g w\n");
    // The board gives this cell three neighbours, (0, 1, -1), (1, 0, -1) and (1, -1, 0), and all
    // three are water.
    EXPECT_TRUE(Surrounded({{0, 0, 0}}, {&water}));
}

TEST_F(HexagonNeighboursTest, AnEmptyNeighbourCellBreaksTheSurround) {
    Build(". w\n"
          " g w\n");
    EXPECT_FALSE(Surrounded({{0, 0, 0}}, {&water}));
}

} // namespace
} // namespace quillmere
