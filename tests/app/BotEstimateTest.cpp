// The bot's estimate of how near a quest is, on small drawn boards: it never
// says less than the rules' own measure, says met exactly when the rules do,
// and follows the rules' path from the start cell the rules measure from.
#include <gtest/gtest.h>

#include "../rules/DrawnModel.h"
#include "app/BotEstimate.h"

namespace quillmere {
namespace {

class BotEstimateTest : public testing::DrawnModel {
protected:
    QuestRule Group(EdgeTerraformerTypes edge, int size) {
        QuestRule quest;
        quest.kind = QuestRule::Kind::Terraformer;
        quest.contiguous = {&forest};
        quest.surrounded = {&water};
        quest.edge = edge;
        quest.size = size;
        return quest;
    }
    QuestRule Road() {
        QuestRule quest;
        quest.kind = QuestRule::Kind::Pathfinder;
        quest.type = &road;
        return quest;
    }
};

TEST_F(BotEstimateTest, EveryEdgeRuleIsAtLeastAsNearAsTheRulesMeasureIt) {
    // Two forests in a row (every cell of one row is on the edge), and one ringed by water.
    const std::string row = "f f . .\n";
    const std::string ring = "  . . .\n . w w .\n. w f w .\n . w w .\n  w . .\n";
    struct Case {
        EdgeTerraformerTypes edge;
        std::string board;
        int size;
    };
    const std::vector<Case> cases{
        {EdgeTerraformerTypes::IGNORE, row, 2},   {EdgeTerraformerTypes::IGNORE, row, 4},
        {EdgeTerraformerTypes::MIN_ONE, row, 2},  {EdgeTerraformerTypes::MIN_ONE, row, 4},
        {EdgeTerraformerTypes::MAJORITY, row, 2}, {EdgeTerraformerTypes::MAJORITY, row, 4},
        {EdgeTerraformerTypes::ALL, row, 2},      {EdgeTerraformerTypes::ALL, row, 4},
        {EdgeTerraformerTypes::NONE, ring, 1},    {EdgeTerraformerTypes::NONE, ring, 2},
    };
    Tile forestSingle(single, {&forest});
    for (const Case& c : cases) {
        const LevelModel level = Level(c.board, {Group(c.edge, c.size)}, {&forestSingle});
        const double rules = level.Progress(0);
        const double estimate = BotEstimate::Progress(level, 0);
        const std::string which = "edge rule " + std::to_string(static_cast<int>(c.edge)) + ", size " +
                                  std::to_string(c.size) + ", the rules measure " + std::to_string(rules);
        EXPECT_GE(estimate, std::min(1.0, rules)) << which;
        EXPECT_EQ(estimate >= 1.0, rules >= 1.0) << which;
    }
}

TEST_F(BotEstimateTest, APathIsOnlyAsNearAsFromTheStartCellTheRulesMeasureFrom) {
    // The rules join the first start cell to the end, and a wall stands between
    // them; from the second start cell the end is one road away, but the
    // rules never measure from there.
    Tile roadSingle(single, {&road});
    const LevelModel walled = Level("S # E r S\n", {Road()}, {&roadSingle});
    ASSERT_EQ(walled.Progress(0), 0.0f);
    EXPECT_EQ(BotEstimate::Progress(walled, 0), 0.0);
    // Open, the same path is nearly there.
    const LevelModel open = Level("S . E r S\n", {Road()}, {&roadSingle});
    EXPECT_GT(BotEstimate::Progress(open, 0), 0.5);
}

} // namespace
} // namespace quillmere
