// The bot's choices on small drawn boards: which placements it sees, and that
// the greedy choice goes for the open quests.
#include <gtest/gtest.h>

#include <algorithm>

#include "../rules/DrawnModel.h"
#include "app/BotEstimate.h"
#include "app/BotPlanner.h"
#include "engine/Random.h"

namespace quillmere {
namespace {

// Every turn a tile can have. A test that wants fewer passes its own list, as the pair that may
// only be turned twice does.
const std::vector<int> kAllTurns{0, 1, 2, 3, 4, 5};

class BotPlannerTest : public testing::DrawnModel {
protected:
    // The order matters to the tests: Progress(0) and Progress(2) read the two grass quests, and
    // the water quest stands between them at 1.
    std::vector<QuestRule> MeadowAndLake(int meadow, int lake, int bigMeadow) {
        return {Placement(&grass, meadow), Placement(&water, lake), Placement(&grass, bigMeadow)};
    }
};

TEST_F(BotPlannerTest, PlacementsThatLayTheSameTypesOnTheSameCellsAreListedOnce) {
    Tile grassSingle(single, {&grass});
    Tile grassPair(pair, {&grass, &grass});
    // A single turned six ways is one placement per free cell.
    EXPECT_EQ(Level(". g .\n", {}, {&grassSingle}).Moves(kAllTurns).size(), 2u);
    // The two free cells are not neighbours: no pair fits.
    EXPECT_TRUE(Level(". g .\n", {}, {&grassPair}).Moves(kAllTurns).empty());
}

TEST_F(BotPlannerTest, APairWithTwoTypesHasTwoPlacementsOnTwoCells) {
    Tile grassPair(pair, {&grass, &grass});
    Tile mixedPair(pair, {&grass, &water});
    EXPECT_EQ(Level(". .\n", {}, {&grassPair}).Moves(kAllTurns).size(), 1u) << "both ends alike";
    // Six turns on either cell come down to two boards here, grass left or grass right. With both
    // ends grass those two are the same board, so the pair above counts once.
    EXPECT_EQ(Level(". .\n", {}, {&mixedPair}).Moves(kAllTurns).size(), 2u) << "grass on either cell";
    EXPECT_EQ(Level(". .\n", {}, {&mixedPair, &mixedPair}).Moves(kAllTurns).size(), 2u) << "a tile offered twice";
    EXPECT_TRUE(Level(". .\n", {}, {&mixedPair}).Moves({2}).empty()) << "turned upward the pair leaves the board";
}

TEST_F(BotPlannerTest, TheGreedyChoiceGoesForTheOpenQuestAndLeavesAMetOneAlone) {
    Tile grassSingle(single, {&grass});
    Tile waterSingle(single, {&water});
    engine::Random dice(3);
    BotPlanner planner(BotPlanner::Strategy::Greedy, dice);
    BotEstimate estimate(false);

    // With no quest met, grass in slot 0 serves two quests and water in slot 1 only one.
    LevelModel open = Level(". . .\n", MeadowAndLake(2, 2, 3), {&grassSingle, &waterSingle});
    std::optional<PlacementMove> move = planner.Choose(open, kAllTurns, estimate);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->slot, 0) << "two meadow quests ask for grass";
    // The placement picked must be worth more than leaving the board as it stands.
    EXPECT_GT(planner.ChosenValue(), planner.BoardValue());

    // Three grass cells in a row meet both the quest for 2 and the quest for 3. The asserts prove
    // that first, so a board read wrongly fails there and not as a strange choice of slot.
    LevelModel meadowsMet = Level(" g g g\n. . .\n", MeadowAndLake(2, 2, 3), {&grassSingle, &waterSingle});
    ASSERT_GE(meadowsMet.Progress(0), 1.0f);
    ASSERT_GE(meadowsMet.Progress(2), 1.0f);
    move = planner.Choose(meadowsMet, kAllTurns, estimate);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->slot, 1) << "with the meadows met only the lake is open";
}

TEST_F(BotPlannerTest, TheRandomChoiceTakesSomePlacementThatFits) {
    Tile grassSingle(single, {&grass});
    BotEstimate estimate(false);
    engine::Random dice(5);
    BotPlanner planner(BotPlanner::Strategy::Random, dice);
    const LevelModel level = Level(". # .\n", MeadowAndLake(1, 1, 2), {&grassSingle});
    // One draw could fit by luck, so ten are taken from the same board.
    for (int i = 0; i < 10; ++i) {
        std::optional<PlacementMove> move = planner.Choose(level, kAllTurns, estimate);
        ASSERT_TRUE(move);
        const std::vector<int> cells = level.CellsOf(*move);
        ASSERT_EQ(cells.size(), 1u);
        EXPECT_TRUE(level.Board().IsAvailable(cells.front()));
    }
    // The obstacle parts the two free cells, so a pair has nowhere to lie and the choice comes
    // back empty.
    Tile grassPair(pair, {&grass, &grass});
    EXPECT_FALSE(planner.Choose(Level(". # .\n", MeadowAndLake(1, 1, 2), {&grassPair}), kAllTurns, estimate))
        << "nothing fits";
}

} // namespace
} // namespace quillmere
