/*
 * Paints hex boards as text and checks what the quest evaluation reports, and which cells it
 * terraforms, after placements and undos. A test makes its quest data, adds the quests and only
 * then builds the board, because the evaluation takes the quests at setup and sends a first
 * report. Each Place or Undo evaluates again, and Last, ReportsFor and TerraformedCells read the
 * outcome. To find a coordinate in a painting, start at (0, 0, 0) bottom left: on kBoard the next
 * row up starts half a cell further left, at (0, 1, -1).
 */
#include <algorithm>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "board/Hexagon.h"
#include "core/QuestData_Pathfinder.h"
#include "core/QuestData_Placement.h"
#include "core/QuestData_Terraformer.h"
#include "core/QuestData_Terraformer_Transform.h"

namespace quillmere {
namespace {

// Five rows of five and six cells; the cells off the outer ring (four on the
// second and fourth rows, three on the middle one) have six neighbours.
constexpr std::string_view kBoard = R"(
 . . . . .
. . . . . .
 . . . . .
. . . . . .
 . . . . .)";

// The same cells, in any order.
bool SameCells(std::vector<GridSlot*> a, std::vector<GridSlot*> b) {
    // The lists are copies, so the callers keep their order. Repeats count: a cell listed twice on
    // one side only makes the lists differ.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

class QuestManagerTest : public testing::QuestFixture {
protected:
    // A quest keeps a pointer to its data, so the returned value must be stored in a variable that
    // lives through the test, not passed straight to AddQuest.
    QuestData_Placement Counting(const HexagonData& type) {
        QuestData_Placement placement("have " + type.hexName);
        placement.hexType = &type;
        return placement;
    }

    // Surround and adjacency rules stay empty; a test that wants them sets them on the returned
    // value before building the board.
    QuestData_Terraformer Group(std::vector<const HexagonData*> types, EdgeTerraformerTypes edge, bool inLine = false) {
        QuestData_Terraformer terraformer("group");
        terraformer.contiguousRequired = std::move(types);
        terraformer.edgeType = edge;
        terraformer.inLine = inLine;
        return terraformer;
    }
};

TEST_F(QuestManagerTest, InitIndexesTheStartingHexesAndReportsEveryQuest) {
    HexagonData weed;
    weed.hexName = "Weed";
    weed.isReplaceable = true;
    QuestData_Placement haveGrass = Counting(grass);
    QuestData_Placement haveWeed = Counting(weed);
    const Quest& grassQuest = AddQuest(haveGrass, 4);
    // Hidden quests are measured like the others.
    const Quest& weedQuest = AddQuest(haveWeed, 1, true);
    // 'g' is an obstacle holding grass, 'w' a cell with a hex that may be covered.
    BoardLegend legend{{'g', {true, PathfinderTypes::None, &grass}}, {'w', {false, PathfinderTypes::None, &weed}}};
    Build(R"(
 . G . .
G . w g)",
          legend);
    // Two plain grass cells and the one on the obstacle count, giving 3 of 4. The weed reports 0
    // although it stands on the board, because a replaceable hex is not counted.
    EXPECT_EQ(level->ReportsFor(grassQuest), std::vector<float>{0.75f});
    EXPECT_EQ(level->ReportsFor(weedQuest), std::vector<float>{0.0f});
}

TEST_F(QuestManagerTest, APlacementQuestReportsItsShareAboveOne) {
    QuestData_Placement haveGrass = Counting(grass);
    const Quest& four = AddQuest(haveGrass, 4);
    const Quest& eight = AddQuest(haveGrass, 8);
    Build(kBoard);
    Place(R"(
 . . . . .
. . . . . .
 . . G G G
. . . . . .
 G G G . .)");
    // Six grass hexes are on the board: 6/4 is 1.5, so the share is not cut off at 1, and 6/8 is
    // 0.75.
    EXPECT_FLOAT_EQ(Last(four), 1.5f);
    EXPECT_FLOAT_EQ(Last(eight), 0.75f);
}

TEST_F(QuestManagerTest, AnUndoLowersAPlacementQuestAndLeavesACompleteOneAlone) {
    QuestData_Placement haveGrass = Counting(grass);
    const Quest& four = AddQuest(haveGrass, 4);
    const Quest& eight = AddQuest(haveGrass, 8);
    Build(kBoard);
    Place(R"(
 . . . . .
. . . . . .
 . . . . .
. . . . . .
 G G G G .)");
    std::vector<GridSlot*> pair = Place(R"(
 . . . . .
. . G G . .
 . . . . .
. . . . . .
 . . . . .)");
    EXPECT_FLOAT_EQ(Last(eight), 0.75f);
    board->Undo(pair);
    // The counts run 0, 4, 6 and back to 4 of 8. The quest for four hears nothing after its 1.0,
    // neither for the extra pair nor for the undo, so a completed quest cannot fall back.
    EXPECT_EQ(level->ReportsFor(eight), (std::vector<float>{0.0f, 0.5f, 0.75f, 0.5f}));
    EXPECT_EQ(level->ReportsFor(four), (std::vector<float>{0.0f, 1.0f}));
}

TEST_F(QuestManagerTest, AnEmptyCellIsNeverEnteredWhateverStoodOnItBefore) {
    QuestData_Placement haveGrass = Counting(grass);
    const Quest& quest = AddQuest(haveGrass, 2);
    Build(". . .");
    std::vector<GridSlot*> placed = board->Place({{0, 0, 0}}, grass);
    board->Undo(placed);
    // The cell is empty by now. Entering it and taking it out again must both leave the count at
    // 0, which gives the last two zeros after the undo's own.
    QuestManager::UpdateQuests(placed, true);
    QuestManager::UpdateQuests(placed, false);
    EXPECT_EQ(level->ReportsFor(quest), (std::vector<float>{0.0f, 0.5f, 0.0f, 0.0f, 0.0f}));
}

TEST_F(QuestManagerTest, FillingTheBoardReportsTheOccupiedShare) {
    QuestData_Placement fill("fill");
    fill.fillAll = true;
    const Quest& quest = AddQuest(fill, 0);
    Build(R"(
 . . #
. . .)");
    board->Place({{0, 0, 0}}, water);
    // Five of the six cells are open, so one hex is 1/5. The obstacle is left out of the total,
    // and the quest's size of 0 is not used as a divisor.
    EXPECT_FLOAT_EQ(Last(quest), 0.2f);
}

TEST_F(QuestManagerTest, GroupsOfTwoAndThreeThenFourTerraformExactlyThatGroup) {
    QuestData_Terraformer group = Group({&grass}, EdgeTerraformerTypes::IGNORE);
    const Quest& quest = AddQuest(group, 4);
    Build(kBoard);
    std::vector<GridSlot*> first = Place(R"(
 . . . . .
. . . . . .
 . . G G G
. . . . . .
 G G . . .)");
    // Groups are measured one by one and the largest counts: the three in the middle row give 3/4,
    // and the separate pair below adds nothing.
    EXPECT_FLOAT_EQ(Last(quest), 0.75f);
    std::vector<GridSlot*> fourth = Place(R"(
 . . . . .
. . . . . .
 . . . . .
. . . . . G
 . . . . .)");
    EXPECT_FLOAT_EQ(Last(quest), 1.0f);
    // Cells come back bottom row first, so first[0] and first[1] are the lower pair, which must
    // stay untouched. The fourth hex touches only the right end of the row of three.
    EXPECT_TRUE(SameCells(TerraformedCells(), {first[2], first[3], first[4], fourth[0]}));
}

TEST_F(QuestManagerTest, OneOnTheEdgeInALineRefusesAFork) {
    QuestData_Terraformer chain = Group({&sand}, EdgeTerraformerTypes::MIN_ONE, true);
    QuestData_Terraformer anyShape = Group({&sand}, EdgeTerraformerTypes::MIN_ONE);
    const Quest& quest = AddQuest(chain, 4);
    const Quest& anyShapeQuest = AddQuest(anyShape, 4);
    Build(kBoard);
    // The right-hand sand of the second row touches the other three, which do
    // not touch each other; the bottom one stands on the rim.
    Place(R"(
 . . . . .
. . . . . .
 . . S . .
. S S . . .
 . . S . .)");
    // A forked group earns no partial share: the line quest falls to 0 while the same four hexes
    // complete the quest without the line rule.
    EXPECT_FLOAT_EQ(Last(quest), 0.0f);
    EXPECT_FLOAT_EQ(Last(anyShapeQuest), 1.0f);
}

TEST_F(QuestManagerTest, OneOnTheEdgeInALineTakesABentChain) {
    QuestData_Terraformer chain = Group({&sand}, EdgeTerraformerTypes::MIN_ONE, true);
    const Quest& quest = AddQuest(chain, 4);
    Build(kBoard);
    Place(R"(
 . . . . .
. . . . . .
 . . . . .
. S S . . .
 S . . . .)");
    // The chain runs from the rim cell (0, 0, 0) over (1, 0, -1) to (2, -1, -1), so it already
    // meets the edge rule and reports 3/4.
    EXPECT_FLOAT_EQ(Last(quest), 0.75f);
    Place(R"(
 . . . . .
. . . . . .
 . . S . .
. . . . . .
 . . . . .)");
    // The new hex at (3, -1, -2) touches only the chain's last cell. No cell has more than two
    // neighbours in the group, so the bend does no harm.
    EXPECT_FLOAT_EQ(Last(quest), 1.0f);
}

TEST_F(QuestManagerTest, OneOnTheEdgeCountsAnObstacleAsEdge) {
    QuestData_Terraformer chain = Group({&sand}, EdgeTerraformerTypes::MIN_ONE);
    const Quest& away = AddQuest(chain, 2);
    Build(R"(
 . . . . .
. . . . . .
 . . . . .
. . . . . .
 . . . . .
. . . . . .
 . . # . .)");
    // Two interior cells far from the rim, then two next to the obstacle.
    Place(R"(
 . . . . .
. . . . . .
 . . S S .
. . . . . .
 . . . . .
. . . . . .
 . . . . .)");
    // The pair has the right size but no edge cell, so it reports 0 and not a share.
    EXPECT_FLOAT_EQ(Last(away), 0.0f);
    Place(R"(
 . . . . .
. . . . . .
 . . . . .
. . . . . .
 . . . . .
. . S S . .
 . . . . .)");
    // Both new cells have all six neighbours and so are off the rim; they count as edge only
    // because each touches the obstacle below.
    EXPECT_FLOAT_EQ(Last(away), 1.0f);
}

// A lake of water that must keep off the edge and have forest all around it. Two neighbouring
// hexes have eight cells around them, and each test paints that ring differently.
class NotOnTheEdgeTest : public QuestManagerTest {
protected:
    NotOnTheEdgeTest() : lake(Group({&water}, EdgeTerraformerTypes::NONE)) { lake.surroundedRequired = {&forest}; }

    // Two water hexes in the middle row, away from the rim.
    static constexpr std::string_view kWaterPair = R"(
 . . . . .
. . . . . .
 . . W W .
. . . . . .
 . . . . .)";

    QuestData_Terraformer lake;
};

TEST_F(NotOnTheEdgeTest, AnEmptyNeighbourCellBreaksTheSurroundUntilItIsFilled) {
    const Quest& quest = AddQuest(lake, 2);
    Build(R"(
 . . . . .
. . F F . .
 . F . . F
. . F F F .
 . . . . .)");
    Place(kWaterPair);
    // Seven of the eight ring cells hold forest; the one up and to the right of the pair is empty.
    EXPECT_FLOAT_EQ(Last(quest), 0.0f);
    Place(R"(
 . . . . .
. . . . F .
 . . . . .
. . . . . .
 . . . . .)");
    // No water was placed this time. Filling the ring is enough, because the evaluation looks
    // again at groups that were already there. The ring's right-hand forest stands on the rim,
    // which is allowed, since the edge rule binds the water only.
    EXPECT_FLOAT_EQ(Last(quest), 1.0f);
}

TEST_F(NotOnTheEdgeTest, ASmallerGroupReportsNothing) {
    const Quest& quest = AddQuest(lake, 2);
    Build(R"(
 . . . . .
. . F F . .
 . F . F .
. . F F . .
 . . . . .)");
    Place(R"(
 . . . . .
. . . . . .
 . . W . .
. . . . . .
 . . . . .)");
    // The single water has its full ring of six forests, so only the size is short. With this kind
    // of quest that gives 0 and not 1/2.
    EXPECT_EQ(level->ReportsFor(quest), (std::vector<float>{0.0f, 0.0f}));
}

TEST_F(NotOnTheEdgeTest, AGroupOnTheRimIsNeverSurrounded) {
    const Quest& quest = AddQuest(lake, 2);
    Build(R"(
 . . . . .
. . . . . .
 . . . . .
. F F F . .
 F . . F .)");
    Place(R"(
 . . . . .
. . . . . .
 . . . . .
. . . . . .
 . W W . .)");
    // Every neighbour the pair has on the board is forest: three above and one at each end. The
    // places below lie off the board, and that alone refuses the group.
    EXPECT_FLOAT_EQ(Last(quest), 0.0f);
}

TEST_F(NotOnTheEdgeTest, AGroupNextToAnObstacleIsNeverSurrounded) {
    const Quest& quest = AddQuest(lake, 2);
    Build(R"(
 . . . . .
. . F # . .
 . F . . F
. . F F F .
 . . . . .)");
    Place(kWaterPair);
    EXPECT_FLOAT_EQ(Last(quest), 0.0f);
}

TEST_F(QuestManagerTest, AdjacencyCountsTheHexesThatTouchAndMayPassOne) {
    QuestData_Terraformer shore = Group({&grass}, EdgeTerraformerTypes::IGNORE);
    shore.adjacentsRequired = {&water};
    const Quest& quest = AddQuest(shore, 2);
    Build(R"(
 . . . . .
. . . . . .
 . . . . .
. . W . . .
 . . . . .)");
    std::vector<GridSlot*> first = Place(R"(
 . . . . .
. . . . . .
 . . . . .
. . . . . .
 . G . . .)");
    // The grass at (1, -1, 0) touches the water at (2, -1, -1), so one of two is met.
    EXPECT_FLOAT_EQ(Last(quest), 0.5f);
    std::vector<GridSlot*> more = Place(R"(
 . . . . .
. . . . . .
 . . . . .
. . . G . .
 . . G . .)");
    // All three grass hexes now touch the water, and 3/2 is reported uncapped. The terraform
    // likewise takes the whole group, not just the two that were asked for.
    EXPECT_FLOAT_EQ(Last(quest), 1.5f);
    EXPECT_TRUE(SameCells(TerraformedCells(), {first[0], more[0], more[1]}));
}

TEST_F(QuestManagerTest, APathReportsOnceAndIsAnnouncedAtEveryLaterEvaluation) {
    QuestData_Pathfinder path("path");
    path.hexType = &road;
    const Quest& quest = AddQuest(path, 5);
    QuestData_Placement haveGrass = Counting(grass);
    AddQuest(haveGrass, 9);
    BoardLegend legend{{'s', {false, PathfinderTypes::Start, &road}}, {'e', {false, PathfinderTypes::End, &road}}};
    // Stands in for a listener and keeps each announced path with its type, in the order heard.
    struct Heard {
        void OnPathFound(const HexagonData& type, const std::vector<GridSlot*>& cells) {
            types.push_back(&type);
            paths.push_back(cells);
        }
        std::vector<const HexagonData*> types;
        std::vector<std::vector<GridSlot*>> paths;
    } heard;
    // Listening starts before the board is built, so an announcement made during setup would be
    // caught as well.
    EventsManager::PathFound.Add(&heard, &Heard::OnPathFound);
    Build(R"(
 . . .
s . . e)",
          legend);
    board->Place({{1, -1, 0}}, road);
    // One gap is left in the road. The quest reports 0 for it, with no share for the part already
    // laid.
    EXPECT_EQ(level->ReportsFor(quest), (std::vector<float>{0.0f, 0.0f}));
    EXPECT_TRUE(heard.paths.empty());
    board->Place({{2, -2, 0}}, road);
    EXPECT_FLOAT_EQ(Last(quest), 1.0f);
    ASSERT_EQ(heard.paths.size(), 1u);
    EXPECT_EQ(heard.types[0], &road);
    // The path is listed from the start mark to the end mark, both included. Its four cells
    // complete the quest although the size is 5, so the size plays no part.
    EXPECT_EQ(heard.paths[0], (std::vector<GridSlot*>{&board->At(0, 0, 0), &board->At(1, -1, 0), &board->At(2, -2, 0),
                                                      &board->At(3, -3, 0)}));
    board->Place({{1, 0, -1}}, grass);
    board->Place({{2, -1, -1}}, grass);
    // One announcement came with completion and one with each grass placement. The quest itself
    // stays at three reports, 0, 0 and 1, because a completed quest is not reported again.
    EXPECT_EQ(heard.paths.size(), 3u);
    EXPECT_EQ(heard.paths[2], heard.paths[0]);
    EXPECT_EQ(ReportCount(quest), 3u);
    EventsManager::PathFound.Remove(&heard, &Heard::OnPathFound);
}

TEST_F(QuestManagerTest, TheGroupEnteredFirstIsTheOneTerraformed) {
    QuestData_Terraformer pair = Group({&grass}, EdgeTerraformerTypes::IGNORE);
    AddQuest(pair, 2);
    Build(kBoard);
    // The upper pair is entered first although the lower one comes first on the board.
    std::vector<GridSlot*> cells =
        board->Place({{{2, 2, -4}, &grass}, {{3, 1, -4}, &grass}, {{0, 0, 0}, &grass}, {{1, -1, 0}, &grass}});
    // Both pairs are large enough, yet only one is terraformed. Changing the order of the list
    // above would change the winner.
    EXPECT_TRUE(SameCells(TerraformedCells(), {cells[0], cells[1]}));
}

TEST_F(QuestManagerTest, TheGroupTypesComeFirstInTheirOwnOrder) {
    QuestData_Terraformer pair = Group({&water, &grass}, EdgeTerraformerTypes::IGNORE);
    AddQuest(pair, 2);
    Build(kBoard);
    std::vector<GridSlot*> cells =
        board->Place({{{0, 0, 0}, &grass}, {{1, -1, 0}, &grass}, {{2, 2, -4}, &water}, {{3, 1, -4}, &water}});
    // Grass went in first, but water is listed first in the quest, and the list of types outranks
    // the order of entry.
    EXPECT_TRUE(SameCells(TerraformedCells(), {cells[2], cells[3]}));
}

TEST_F(QuestManagerTest, ATransformingTerraformMeasuresAgainInsideTheEvaluationThatCompletedIt) {
    HexagonData lakeType, shore;
    lakeType.hexName = "Lake";
    shore.hexName = "Shore";
    QuestData_Terraformer_Transform lake("lake");
    lake.contiguousRequired = {&water};
    lake.surroundedRequired = {&forest};
    lake.edgeType = EdgeTerraformerTypes::NONE;
    lake.transformedContiguous = &lakeType;
    lake.transformedSurrounded = &shore;
    const Quest& lakeQuest = AddQuest(lake, 1);
    QuestData_Placement haveShore = Counting(shore);
    const Quest& shoreQuest = AddQuest(haveShore, 6);
    Build(R"(
 . . . . .
. . F F . .
 . F . F .
. . F F . .
 . . . . .)");
    // The six forests already form the ring, so this single hex completes the lake, and every
    // change checked below happens inside this one call.
    GridSlot& centre = *board->Place({{3, -1, -2}}, water).front();

    // The first nested run (the forest taken out of the index) finds the lake
    // again before the forest has turned and completes it; the second (the
    // new types entered) counts the shore. The outer run's report comes last
    // and is ignored by the level flow.
    EXPECT_EQ(level->ReportsFor(lakeQuest), (std::vector<float>{0.0f, 1.0f, 1.0f}));
    // The shore goes from 0 to 6/6 within the placement, all six coming from the turned forest.
    EXPECT_EQ(level->ReportsFor(shoreQuest), (std::vector<float>{0.0f, 0.0f, 1.0f}));
    // Both quests are complete, and the rank is two although three completing reports were heard.
    EXPECT_EQ(level->Game().CurrentRank(), 2);
    EXPECT_EQ(centre.Hex()->Data(), &lakeType);
    for (GridSlot* around : board->Grid().GetNeighbors(centre.coords)) EXPECT_EQ(around->Hex()->Data(), &shore);
    // The ring changes its type but receives no terraform of its own; only the group's cell does.
    EXPECT_EQ(TerraformedCells(), std::vector<GridSlot*>{&centre});
    // The forest keeps its entry in the index with an empty list; at() would throw if the entry
    // had been removed.
    EXPECT_EQ(QuestManager::HexesOnGrid()->at(&forest).size(), 0u);
    EXPECT_EQ(QuestManager::HexesOnGrid()->at(&lakeType), std::vector<GridSlot*>{&centre});
}

class EdgeShareTest : public QuestManagerTest {
protected:
    EdgeShareTest()
        : most(Group({&sand}, EdgeTerraformerTypes::MAJORITY)), all(Group({&sand}, EdgeTerraformerTypes::ALL)) {}

    QuestData_Terraformer most;
    QuestData_Terraformer all;
};

TEST_F(EdgeShareTest, TwoOfThreeOnTheEdgeAreMostButNotAll) {
    const Quest& mostQuest = AddQuest(most, 3);
    const Quest& allQuest = AddQuest(all, 3);
    Build(kBoard);
    Place(R"(
 . . . . .
. . . . . .
 . . . . .
. . S . . .
 . S S . .)");
    // Two of the three stand on the bottom rim, which is more than half. The ALL quest refuses the
    // group outright and does not credit the two rim cells.
    EXPECT_FLOAT_EQ(Last(mostQuest), 1.0f);
    EXPECT_FLOAT_EQ(Last(allQuest), 0.0f);
}

TEST_F(EdgeShareTest, ALineAlongTheRimIsAll) {
    const Quest& allQuest = AddQuest(all, 3);
    Build(kBoard);
    Place(R"(
 . . . . .
. . . . . .
 . . . . .
. . . . . .
 S S . . .)");
    // Unlike a group with a cell off the edge, one that is merely too small still earns its share.
    EXPECT_FLOAT_EQ(Last(allQuest), 2.0f / 3.0f);
    Place(R"(
 . . . . .
. . . . . .
 . . . . .
. . . . . .
 . . S . .)");
    EXPECT_FLOAT_EQ(Last(allQuest), 1.0f);
}

TEST_F(EdgeShareTest, HalfOnTheEdgeIsNotMost) {
    const Quest& mostQuest = AddQuest(most, 4);
    Build(kBoard);
    Place(R"(
 . . . . .
. . . . . .
 . . . . .
. . S S . .
 . S S . .)");
    // Two of four on the rim is exactly half, and a majority needs more than that.
    EXPECT_FLOAT_EQ(Last(mostQuest), 0.0f);
    Place(R"(
 . . . . .
. . . . . .
 . . . . .
. . . . . .
 . . . S .)");
    // The fifth hex makes it three of five. The group is larger than the size of 4, but the report
    // is 1.0 and not 5/4.
    EXPECT_FLOAT_EQ(Last(mostQuest), 1.0f);
}

TEST_F(EdgeShareTest, InALineRefusesAForkEvenWhenAllAreOnTheEdge) {
    QuestData_Terraformer allInLine = Group({&sand}, EdgeTerraformerTypes::ALL, true);
    const Quest& quest = AddQuest(allInLine, 4);
    Build(R"(
 . .
. . .)");
    Place(R"(
 S S
S S .)");
    // On this small board every cell is on the rim, so only the shape can fail: (1, -1, 0) and (1,
    // 0, -1) each touch the other three.
    EXPECT_FLOAT_EQ(Last(quest), 0.0f);
}

TEST_F(QuestManagerTest, IsLineAcceptsRingsAndChainsButNotForks) {
    Build(kBoard);
    // Collects cells into the group handed to IsLine, which is called here directly with no quest
    // involved.
    auto groupOf = [&](std::initializer_list<Coordinates> cells) {
        SlotSet group;
        for (const Coordinates& coords : cells) group.Add(&board->At(coords));
        return group;
    };
    board->SetHexes({{{1, 0, -1}, &sand}, {{2, -1, -1}, &sand}, {{1, 1, -2}, &sand}, {{3, -1, -2}, &sand}});
    // A triangle: each cell has two group neighbours.
    EXPECT_TRUE(QuestManager::IsLine(groupOf({{1, 0, -1}, {2, -1, -1}, {1, 1, -2}}), {&sand}));
    // This cell touches each of the four set before, so adding it turns an accepted shape into a
    // refused one.
    board->SetHexes({{{2, 0, -2}, &sand}});
    // (2, 0, -2) now has four sand neighbours.
    EXPECT_FALSE(
        QuestManager::IsLine(groupOf({{1, 0, -1}, {2, -1, -1}, {1, 1, -2}, {3, -1, -2}, {2, 0, -2}}), {&sand}));
}

} // namespace
} // namespace quillmere
