// The bot's choices on small drawn boards: which placements it sees, and that
// the greedy choice goes for the open quests.
#include <gtest/gtest.h>

#include <algorithm>

#include "../board/DrawnBoard.h"
#include "app/BotBoard.h"
#include "app/BotEstimate.h"
#include "app/BotPlanner.h"
#include "core/LevelData.h"
#include "core/TileData.h"
#include "engine/Random.h"
#include "quests/QuestData_Placement.h"
#include "tiles/Tile.h"

namespace quillmere {
namespace {

const std::vector<int> kAllTurns{0, 1, 2, 3, 4, 5};

class BotPlannerTest : public testing::DrawnBoard {
protected:
    BotPlannerTest() {
        single.hexOffsets = {{0, 0, 0}};
        single.hexCount = 1;
        pair.hexOffsets = {{0, 0, 0}, {1, -1, 0}};
        pair.hexCount = 2;
        meadow.hexType = &grass;
        lake.hexType = &water;
    }

    TileData single, pair;
    QuestData_Placement meadow, lake;
};

TEST_F(BotPlannerTest, PlacementsThatLayTheSameTypesOnTheSameCellsAreListedOnce) {
    BotBoard board = BotBoard::Read(Build(". g .\n"));
    Tile grassSingle(single, {&grass});
    Tile grassPair(pair, {&grass, &grass});
    Tile mixedPair(pair, {&grass, &water});
    // A single turned six ways is one placement per free cell.
    EXPECT_EQ(BotPlanner::Moves(board, {&grassSingle}, kAllTurns).size(), 2u);
    // The two free cells are not neighbours: no pair fits.
    EXPECT_TRUE(BotPlanner::Moves(board, {&grassPair}, kAllTurns).empty());
}

TEST_F(BotPlannerTest, APairWithTwoTypesHasTwoPlacementsOnTwoCells) {
    BotBoard open = BotBoard::Read(Build(". .\n"));
    Tile grassPair(pair, {&grass, &grass});
    Tile mixedPair(pair, {&grass, &water});
    EXPECT_EQ(BotPlanner::Moves(open, {&grassPair}, kAllTurns).size(), 1u) << "both ends alike";
    EXPECT_EQ(BotPlanner::Moves(open, {&mixedPair}, kAllTurns).size(), 2u) << "grass on either cell";
    EXPECT_EQ(BotPlanner::Moves(open, {&mixedPair, &mixedPair}, kAllTurns).size(), 2u) << "a tile offered twice";
    EXPECT_TRUE(BotPlanner::Moves(open, {&mixedPair}, {2}).empty()) << "turned upward the pair leaves the board";
}

TEST_F(BotPlannerTest, TheGreedyChoiceGoesForTheOpenQuestAndLeavesAMetOneAlone) {
    LevelData level;
    level.quests = {Quest(&meadow, 2, false), Quest(&lake, 2, false), Quest(&meadow, 3, false)};
    BotBoard board = BotBoard::Read(Build(". . .\n"));
    Tile grassSingle(single, {&grass});
    Tile waterSingle(single, {&water});
    engine::Random dice(3);
    BotPlanner planner(BotPlanner::Strategy::Greedy, dice);
    BotEstimate estimate(level, false);

    std::optional<BotMove> move = planner.Choose(board, {&grassSingle, &waterSingle}, kAllTurns, estimate);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->tile, &grassSingle) << "two meadow quests ask for grass";
    EXPECT_GT(planner.ChosenValue(), planner.BoardValue());

    estimate.SetMet({true, false, true});
    move = planner.Choose(board, {&grassSingle, &waterSingle}, kAllTurns, estimate);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->tile, &waterSingle) << "with the meadows met only the lake is open";
}

TEST_F(BotPlannerTest, TheRandomChoiceTakesSomePlacementThatFits) {
    BotBoard board = BotBoard::Read(Build(". # .\n"));
    Tile grassSingle(single, {&grass});
    LevelData level;
    level.quests = {Quest(&meadow, 1, false), Quest(&lake, 1, false), Quest(&meadow, 2, false)};
    BotEstimate estimate(level, false);
    engine::Random dice(5);
    BotPlanner planner(BotPlanner::Strategy::Random, dice);
    for (int i = 0; i < 10; ++i) {
        std::optional<BotMove> move = planner.Choose(board, {&grassSingle}, kAllTurns, estimate);
        ASSERT_TRUE(move);
        ASSERT_EQ(move->hexes.size(), 1u);
        EXPECT_TRUE(board.At(move->hexes.front().first).available);
    }
    Tile grassPair(pair, {&grass, &grass});
    EXPECT_FALSE(planner.Choose(board, {&grassPair, nullptr}, kAllTurns, estimate)) << "nothing fits";
}

} // namespace
} // namespace quillmere
