// The bot on two small levels: one it must finish with every star and the
// crown, and one whose board no offered tile fits.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "../content/ContentFolder.h"
#include "../engine/TemporaryHome.h"
#include "app/BotEstimate.h"
#include "app/BotPlayer.h"
#include "app/BotSearch.h"
#include "content/Catalogue.h"
#include "content/ContentLoader.h"
#include "content/LevelModelBuilder.h"
#include "core/EventsManager.h"
#include "core/LevelData.h"
#include "core/WorldData.h"
#include "engine/Folders.h"

namespace quillmere {
namespace {

using testing::ContentFolder;

// Gives each test a home and a content folder of its own. The files are only written here; Play
// loads them, so a test may add levels before it plays.
class BotPlayerTest : public ::testing::Test {
protected:
    // The number in each level's file name is the index the tests hand to Play. Events are cleared
    // before and after each test, because handlers left by one would still be there for the next.
    void SetUp() override {
        EventsManager::ClearAllForTests();
        home = testing::EnterTemporaryHome("quillmere-bot-");
        folder.Write("scenes.toml", "[[scene]]\nname = \"Menu\"\nscene = \"Menu\"\nscene_name = \"Menu\"\n");
        // Meadow wants three grass, Pond two waters side by side, Full the whole board.
        folder.Write("levels/l0.toml", ContentFolder::Level(" . .\n. . .\n"));
        folder.Write("levels/tiles.csv", "Single,Grass,50\nPair,Grass,Water,100\n");
        // Single cells between obstacles, and only pairs on offer.
        folder.Write("levels/l1.toml", ReplacedTiles(ContentFolder::Level(". # .\n"), "levels/pairs.csv"));
        folder.Write("levels/pairs.csv", "Pair,Grass,Water,100\n");
        folder.Write("levels/l2.toml", Meadows());
        // The same board and tiles as level 2, so a difference between the two runs comes from the
        // undo setting. The key goes in front because in TOML a top-level key must stand before
        // the first table.
        folder.Write("levels/l3.toml", "undo_disabled = true\n" + Meadows());
        folder.Write("levels/grass.csv", "Single,Grass,100\n");
    }
    void TearDown() override {
        EventsManager::ClearAllForTests();
        testing::LeaveTemporaryHome(home);
    }

    // Only meadows: once three are laid, no tile brings the pond nearer.
    static std::string Meadows() {
        // The board has 3 + 4 + 3 = 10 cells and the list offers single grass tiles only, so
        // filling it takes exactly ten placements.
        std::string meadows = ReplacedTiles(ContentFolder::Level(" . . .\n. . . .\n . . .\n"), "levels/grass.csv");
        const std::string full = "{ quest = \"Full\" }";
        // If the quest's text is not in the level, replace throws std::out_of_range, so a changed
        // template stops the test instead of leaving the wrong quests in place.
        meadows.replace(meadows.find(full), full.size(), "{ quest = \"Pond\", size = 3 }");
        return meadows;
    }

    // Works on its own copy of the level and changes the first mention of the tile list only.
    static std::string ReplacedTiles(std::string level, const std::string& tiles) {
        const std::string from = "levels/tiles.csv";
        level.replace(level.find(from), from.size(), tiles);
        return level;
    }

    // Loads the folder again on each call, so files written since the last one count. The loaded
    // content stays in the fixture, where tests build a second player on the same catalogue to
    // replay a run.
    BotResult Play(int level, std::uint32_t seed, BotPlanner::Strategy strategy,
                   BotSearch::Budget budget = BotPlayer::kDefaultBudget) {
        content = ContentLoader::Load(folder.Root());
        EXPECT_TRUE(content.Ok()) << content.problems.front().ToString();
        BotPlayer player(*content.catalogue, folder.Root());
        return player.Play(0, level, seed, strategy, budget);
    }

    ContentFolder folder;
    std::filesystem::path home;
    // Replaced by each Play call, so nothing taken from an earlier catalogue should be used after
    // the next one.
    ContentLoadResult content;
};

TEST_F(BotPlayerTest, TheGreedyBotFinishesASmallLevelWithEveryStarAndTheCrown) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        const BotResult result = Play(0, seed, BotPlanner::Strategy::Greedy);
        EXPECT_EQ(result.rank, 3) << "seed " << seed;
        EXPECT_TRUE(result.platinum) << "seed " << seed;
        EXPECT_TRUE(result.completed) << "the level ends by itself once the board is full";
        // The board has five cells. Two pairs and a single fill it in three placements, five
        // singles in five, and no mixture falls outside that range.
        EXPECT_GE(result.placements, 3);
        EXPECT_LE(result.placements, 5);
    }
    EXPECT_TRUE(std::filesystem::exists(home / "data")) << "the saves went to the bot's home";
}

// Comparing the JSON lines compares all that the result reports at once, not just the rank.
TEST_F(BotPlayerTest, TheSameSeedPlaysTheSameRun) {
    const BotResult first = Play(0, 7, BotPlanner::Strategy::Random);
    const BotResult second = Play(0, 7, BotPlanner::Strategy::Random);
    EXPECT_EQ(first.ToJson(), second.ToJson());
    EXPECT_GE(first.placements, 3) << "a random run also fills the board";
    EXPECT_TRUE(first.completed);
}

// Level 1 has two free cells with an obstacle between them and offers only pairs, so the tray
// never holds a tile that can be laid.
TEST_F(BotPlayerTest, ABoardNoTileFitsIsEndedWithTheButtonWithoutAPlacement) {
    const BotResult result = Play(1, 1, BotPlanner::Strategy::Greedy);
    EXPECT_EQ(result.placements, 0);
    EXPECT_EQ(result.rank, 0);
    EXPECT_FALSE(result.platinum);
    EXPECT_FALSE(result.completed) << "the first draw never ends a level; the bot had to end it";
}

// Both runs use the same seed on the same ten cells, and only the second level forbids undo. Ten
// placements in each show that an undone one is taken off the count again.
TEST_F(BotPlayerTest, TheBotUndoesForAFreshDrawOnlyWhereTheLevelAllowsUndo) {
    const BotResult allowed = Play(2, 1, BotPlanner::Strategy::Greedy);
    EXPECT_GT(allowed.undos, 0) << "nothing on offer helps the pond, so a fresh draw is worth a try";
    EXPECT_EQ(allowed.placements, 10) << "undone placements are not counted";
    EXPECT_TRUE(allowed.completed);
    const BotResult disabled = Play(3, 1, BotPlanner::Strategy::Greedy);
    EXPECT_EQ(disabled.undos, 0);
    EXPECT_EQ(disabled.placements, 10);
    EXPECT_EQ(disabled.rank, 1) << "the meadow alone";
}

TEST_F(BotPlayerTest, TheGameEndsEveryRunAsTheRulesModelDidAndAReplayAgrees) {
    for (BotPlanner::Strategy strategy :
         {BotPlanner::Strategy::Greedy, BotPlanner::Strategy::Random, BotPlanner::Strategy::Search}) {
        const BotResult run = Play(2, 4, strategy);
        EXPECT_EQ(run.disagreement, "");
        // An empty list would replay without testing anything, so the run must have moves before
        // the replay is compared.
        ASSERT_FALSE(run.moves.empty());
        BotPlayer player(*content.catalogue, folder.Root());
        // A move names a tray slot and not a tile, so the replay needs the world, level and seed
        // of the run to meet the same tiles.
        const BotResult replayed = player.Replay(0, 2, 4, run.moves);
        EXPECT_EQ(replayed.disagreement, "");
        EXPECT_EQ(replayed.ToJson(), run.ToJson());
    }
}

TEST_F(BotPlayerTest, TheSearchDoesNoWorseThanGreedyAndAMoveTheGameWillNotTakeFailsTheReplay) {
    for (std::uint32_t seed : {4u, 5u, 6u}) {
        const BotResult greedy = Play(0, seed, BotPlanner::Strategy::Greedy);
        const BotResult search = Play(0, seed, BotPlanner::Strategy::Search);
        // Ten for the crown outweighs the stars: three stars without it make 3, while one star
        // with it makes 11. The search may therefore give up stars for a crown but not the other
        // way round.
        EXPECT_GE(search.rank + 10 * search.platinum, greedy.rank + 10 * greedy.platinum) << "seed " << seed;
    }
    const BotResult found = Play(0, 1, BotPlanner::Strategy::Search);
    EXPECT_TRUE(found.platinum);
    EXPECT_EQ(found.disagreement, "");
    std::vector<BotStep> moves = found.moves;
    // The three numbers still add up to zero, so this is a proper cell, only far outside a board
    // of five cells. Changing just the first move makes the refusal name move 1.
    moves.front().move.pivot = {40, -40, 0};
    BotPlayer player(*content.catalogue, folder.Root());
    const BotResult replayed = player.Replay(0, 0, 1, moves);
    EXPECT_NE(replayed.disagreement.find("would not take move 1"), std::string::npos) << replayed.disagreement;
}

// Hand-made or damaged lists, played as `replay` plays them: each is refused
// at the move that cannot be played, saying why, and counts only what was played.
TEST_F(BotPlayerTest, AMoveListThatCannotBePlayedIsRefusedAtItsMove) {
    // All extra files are written before the first Play below, which loads the whole folder.
    folder.Write("levels/l4.toml", "rotation_disabled = true\n" + ContentFolder::Level(" . .\n. . .\n"));
    // The meadows again, with one grass enough for a quest, and with a weather that turns at every placement.
    std::string oneGrass = Meadows();
    const std::string meadow = "{ quest = \"Meadow\", size = 3 }";
    // With size 1 the first grass laid already meets the quest, which is what makes the undo after
    // it refused.
    oneGrass.replace(oneGrass.find(meadow), meadow.size(), "{ quest = \"Meadow\", size = 1 }");
    folder.Write("levels/l5.toml", oneGrass);
    folder.Write("weathers.toml", "[[weather]]\nname = \"Flood\"\nhex_off = \"Grass\"\nhex_on = \"Water\"\n");
    folder.Write("levels/l6.toml", "weather = { name = \"Flood\", countdown = 1 }\n" + Meadows());
    // Opening moves are taken from real runs with seed 1, the seed the replays below use too. They
    // are therefore accepted, and a list that starts with one fails at its later move. Levels 3, 5
    // and 6 share the board and tiles of level 2, so its first move fits them as well.
    const BotResult found = Play(0, 1, BotPlanner::Strategy::Greedy);
    ASSERT_GE(found.moves.size(), 2u);
    const BotStep first = found.moves.front();
    const BotStep grass = Play(2, 1, BotPlanner::Strategy::Greedy).moves.front();
    ASSERT_FALSE(grass.undo);
    const auto placing = [&](int slot, Coordinates cell, int turns) { return BotStep{false, {slot, cell, turns}}; };
    const BotStep undo{true, {}};
    // The reason is only a part of the expected message, so one bad list can appear twice, once
    // for the move's number and once for the explanation.
    struct Case {
        int level;
        std::vector<BotStep> moves;
        std::string reason;
    };
    // Bad numbers come both just past the edge and far beyond it. For turns, 6 and -1 stand next
    // to the allowed 0 to 5, and -1000000 must be refused in the same words.
    const std::vector<Case> cases = {
        {0, {undo}, "move 1 of 1 ([{\"undo\":true}]): there is nothing to undo"},
        {0, {first, undo, undo}, "move 3 of 3 ([{\"undo\":true}]): there is nothing to undo"},
        {0, {placing(3, first.move.pivot, 0)}, "move 1 of 1 ([{\"tile\":3,"},
        {0, {placing(3, first.move.pivot, 0)}, "the tray holds"},
        {0, {placing(-1, first.move.pivot, 0)}, "the tray holds"},
        {0, {placing(1000000, first.move.pivot, 0)}, "the tray holds"},
        {0, {placing(0, {1000000, -1000000, 0}, 0)}, "the board has no such cell"},
        {0, {placing(0, {-1000000, 0, 1000000}, 0)}, "the board has no such cell"},
        {0, {first, placing(0, first.move.pivot, 6)}, "move 2 of 2"},
        {0, {placing(0, first.move.pivot, 6)}, "a tile turns 0 to 5 times"},
        {0, {placing(0, first.move.pivot, -1)}, "a tile turns 0 to 5 times"},
        {0, {placing(0, first.move.pivot, -1000000)}, "a tile turns 0 to 5 times"},
        {4, {placing(0, first.move.pivot, 2)}, "the level does not turn tiles"},
        {3, {grass, undo}, "move 2 of 2 ([{\"undo\":true}]): the level has no undo"},
        {5, {grass, undo}, "move 2 of 2 ([{\"undo\":true}]): no undo is offered after a placement that meets a quest"},
        {6,
         {grass, undo},
         "move 2 of 2 ([{\"undo\":true}]): no undo is offered after a placement that changes the weather"},
    };
    content = ContentLoader::Load(folder.Root());
    ASSERT_TRUE(content.Ok());
    // One player replays all the lists in turn, so a refused list must leave nothing behind that
    // changes the outcome of the next.
    BotPlayer player(*content.catalogue, folder.Root());
    for (const Case& bad : cases) {
        const std::string list = BotStep::ToJson(bad.moves);
        const BotResult replayed = player.Replay(0, bad.level, 1, bad.moves);
        EXPECT_NE(replayed.disagreement.find("the game would not take"), std::string::npos) << list;
        EXPECT_NE(replayed.disagreement.find(bad.reason), std::string::npos) << list << "\n" << replayed.disagreement;
        EXPECT_GE(replayed.placements, 0) << list;
        // The list with two undos after one placement has its first undo played and its second
        // refused, so one is the most that can be counted.
        EXPECT_LE(replayed.undos, 1) << list;
    }
}

TEST_F(BotPlayerTest, ASearchTriesItsPlacementsOnAnyMachineAndOnlyItsTimeLimitCutsItShort) {
    content = ContentLoader::Load(folder.Root());
    ASSERT_TRUE(content.Ok());
    // No crown to be found among the meadows, so the search spends all it may.
    const LevelData& level = *content.catalogue->Worlds().Worlds().front()->Levels()[2];
    // The search is run directly on the rules model here, without a BotPlayer. The model is
    // started once and then given to each search below.
    std::optional<LevelModel> model = LevelModelBuilder::Build(*content.catalogue, level, 1);
    ASSERT_TRUE(model);
    model->Start();
    const BotEstimate estimate(false);
    // Each call makes a new BotSearch, so a repeated search cannot gain from what an earlier one
    // found.
    const auto search = [&](BotSearch::Budget budget) {
        return BotSearch({0, 1, 2, 3, 4, 5}, estimate, 30).Run(*model, budget);
    };
    // An hour is far more than 300 tries need, so the number of tries ends the search and not the
    // clock. That is why two searches must find the same steps, however fast the machine is.
    const BotSearch::Found first = search({300, std::chrono::hours(1)});
    const BotSearch::Found again = search({300, std::chrono::hours(1)});
    EXPECT_EQ(first.tried, 300);
    EXPECT_FALSE(first.outOfTime);
    EXPECT_EQ(BotStep::ToJson(again.steps), BotStep::ToJson(first.steps));
    // With no time at all the same search has to stop before its 300 tries are used up.
    const BotSearch::Found cut = search({300, std::chrono::milliseconds(0)});
    EXPECT_TRUE(cut.outOfTime);
    EXPECT_LT(cut.tried, 300);

    // The same two limits given through the player: a million tries with no time must be cut
    // short, and the result line must say so. With 300 tries and an hour the flag stays off.
    const BotResult late = Play(2, 1, BotPlanner::Strategy::Search, {1000000, std::chrono::milliseconds(0)});
    EXPECT_TRUE(late.outOfTime);
    EXPECT_NE(late.ToJson().find("\"outOfTime\":true"), std::string::npos) << late.ToJson();
    EXPECT_FALSE(Play(2, 1, BotPlanner::Strategy::Search, {300, std::chrono::hours(1)}).outOfTime);
}

// Fields left unset show their defaults, such as no crown and no undos. The moves, the
// disagreement and the time flag are absent from the line when there is nothing to tell.
TEST_F(BotPlayerTest, TheResultReadsAsOneJsonLine) {
    BotResult result;
    result.world = 0;
    result.level = 3;
    result.seed = 7;
    result.rank = 3;
    result.placements = 21;
    result.completed = true;
    EXPECT_EQ(result.ToJson(), "{\"world\":0,\"level\":3,\"seed\":7,\"rank\":3,\"platinum\":false,\"placements\":21,"
                               "\"undos\":0,\"completed\":true}");
}

} // namespace
} // namespace quillmere
