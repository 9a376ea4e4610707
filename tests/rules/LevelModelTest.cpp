// A level in play on the rules' model: quest measures, the rank and the
// crown, the level's end, terraforms and undo.
#include <gtest/gtest.h>

#include "DrawnModel.h"
#include "core/QuestData_Terraformer.h"

namespace quillmere {
namespace {

// Googletest builds a new fixture for each test, so the hex types, the two shapes and the mark
// start fresh every time. Quests and boards hold pointers to these members and compare types by
// address, so a quest must name the fixture's own `&grass` and not a copy of it.
class LevelModelTest : public testing::DrawnModel {
protected:
    // Leaves the optional conditions (adjacents, surrounded, inLine, transform) for the caller to
    // set on the returned quest. Its terraform points at the fixture's mark, which is how a test
    // can later look for `&mark` on a cell.
    QuestRule Terraformer(std::vector<HexType> group, int size, EdgeTerraformerTypes edge) {
        QuestRule quest;
        quest.kind = QuestRule::Kind::Terraformer;
        quest.contiguous = std::move(group);
        quest.size = size;
        quest.edge = edge;
        quest.terraform = &mark;
        return quest;
    }
    static QuestRule Path(HexType type) {
        QuestRule quest;
        quest.kind = QuestRule::Kind::Pathfinder;
        quest.type = type;
        return quest;
    }
    // Reads the quest as the drawing alone meets it: nothing is placed, and `Level` has already
    // started the model when the progress is read. The grass tile only gives the supply something
    // to offer. It may be a local because `Level` builds its own tiles from it.
    float MeasuredOn(std::string_view drawing, QuestRule quest) {
        Tile grassSingle(single, {&grass});
        return Level(drawing, {std::move(quest)}, {&grassSingle}).Progress(0);
    }

    QuestData_Terraformer mark;
};

// Progress is what counts divided by the size asked, and it isn't capped: six grass of four gives
// 6 / 4 = 1.5. Groups aren't added together, so forests in groups of two and three against a size
// of four give 3 / 4 = 0.75, not 5 / 4.
TEST_F(LevelModelTest, EveryQuestIsMeasuredAsTheGameMeasuresIt) {
    // In "f f w" the two forests form one group, but only the right one has water beside it, so
    // one hex of the two asked counts and the result is 0.5.
    auto withAdjacent = [this] {
        QuestRule quest = Terraformer({&forest}, 2, EdgeTerraformerTypes::IGNORE);
        quest.adjacents = {&water};
        return quest;
    };
    // The forest needs water on all of its sides and may not lie on the rim. In the one-row board
    // "w f w" it has water left and right but is itself a rim cell, so the result is 0.
    auto surrounded = [this] {
        QuestRule quest = Terraformer({&forest}, 1, EdgeTerraformerTypes::NONE);
        quest.surrounded = {&water};
        return quest;
    };
    // A line may bend but not fork. In the forked drawing the lower right forest touches three
    // others, which spoils the group although it has the four hexes asked. In the bent one no
    // forest touches more than two, so 4 / 4 = 1.
    auto inLine = [this] {
        QuestRule quest = Terraformer({&forest}, 4, EdgeTerraformerTypes::MIN_ONE);
        quest.inLine = true;
        return quest;
    };
    // This quest names no type and no size: any filled cell counts, measured against the whole
    // board. "g w . f" has three of its four cells filled, hence 0.75.
    QuestRule fill;
    fill.kind = QuestRule::Kind::Placement;
    fill.fillAll = true;
    // Six waters close around the forest, and a seventh on the bottom row joins their group. Only
    // that seventh lies on the rim, so one drawing serves the ringed forest and also fails both
    // the majority (1 of 7) and the all rule for water.
    const std::string ring = "  . . .\n . w w .\n. w f w .\n . w w .\n  w . .\n";
    struct Case {
        const char* what;
        std::string drawing;
        QuestRule quest;
        float progress;
    } cases[] = {
        {"four grass of eight", "g g g g . . . .\n", Placement(&grass, 8), 0.5f},
        {"six grass of four", "g g g g g g\n", Placement(&grass, 4), 1.5f},
        {"three of four cells filled", "g w . f\n", fill, 0.75f},
        {"groups of two and three of four", "f f . f f f\n", Terraformer({&forest}, 4, EdgeTerraformerTypes::IGNORE),
         0.75f},
        {"two forests, one touching water", "f f w\n", withAdjacent(), 0.5f},
        {"a ringed forest", ring, surrounded(), 1.0f},
        {"a forest on the rim", "w f w\n", surrounded(), 0.0f},
        {"a forked group on the rim", " f f\nf f\n", inLine(), 0.0f},
        {"a bent chain on the rim", " . f f\nf f . .\n", inLine(), 1.0f},
        {"one of seven waters on the rim, most asked", ring, Terraformer({&water}, 2, EdgeTerraformerTypes::MAJORITY),
         0.0f},
        {"not all of the water on the rim", ring, Terraformer({&water}, 2, EdgeTerraformerTypes::ALL), 0.0f},
        {"a road from start to end", " E .\n  r .\n S r\n", Path(&road), 1.0f},
        {"a road that ends short", " . .\n  r .\n S E\n", Path(&road), 1.0f},
        {"a road with a gap", " E .\n  . .\n S r\n", Path(&road), 0.0f},
    };
    // The checks are EXPECTs, so one wrong case doesn't hide the ones after it, and the printed
    // label tells which drawing failed. For the roads, S and E side by side already make a whole
    // path, while one empty cell between the parts gives 0 with no partial credit.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(MeasuredOn(c.drawing, c.quest), c.progress) << c.what;
}

TEST_F(LevelModelTest, AMajorityOrAllOnTheRimCompletesWhatTheRimRulesAskFor) {
    // Water (0,0,0) and (1,-1,0) on the bottom row: both on the rim.
    EXPECT_FLOAT_EQ(MeasuredOn("w w . .\n", Terraformer({&water}, 2, EdgeTerraformerTypes::ALL)), 1.0f);
    // The rim rule decides whether the group counts at all and the size is still measured apart
    // from it: both waters are on the rim, yet two of three asked gives only 2 / 3.
    EXPECT_FLOAT_EQ(MeasuredOn("w w . .\n", Terraformer({&water}, 3, EdgeTerraformerTypes::MAJORITY)), 2.0f / 3.0f);
}

// The quests ask for one, two and three grass, so each placement meets exactly one more and the
// rank climbs with the count of tiles laid. Three tiles for three slots leave nothing to refill
// with, which is why the moves take slots 0, 1 and 2 in turn.
TEST_F(LevelModelTest, PlacingRanksTheQuestsAndAFullBoardWithThreeStarsWinsTheCrown) {
    Tile grassSingle(single, {&grass});
    LevelModel level = Level(". . .\n", {Placement(&grass, 1), Placement(&grass, 2), Placement(&grass, 3)},
                             {&grassSingle, &grassSingle, &grassSingle});
    EXPECT_EQ(level.Rank(), 0);
    // A refused move must change nothing: the next line lays the tile from the same slot 0.
    EXPECT_FALSE(level.Place({0, {5, -5, 0}, 0})) << "off the board";
    ASSERT_TRUE(level.Place({0, {0, 0, 0}, 0}));
    EXPECT_EQ(level.Rank(), 1);
    // Slot 1 still has its tile, so the taken cell is the only reason to refuse. The same slot is
    // used successfully right after.
    EXPECT_FALSE(level.Place({1, {0, 0, 0}, 0})) << "the cell is taken";
    ASSERT_TRUE(level.Place({1, {1, -1, 0}, 0}));
    EXPECT_FALSE(level.IsOver());
    ASSERT_TRUE(level.Place({2, {2, -2, 0}, 0}));
    EXPECT_EQ(level.Rank(), 3);
    EXPECT_TRUE(level.IsOver()) << "nothing fits any more";
    EXPECT_TRUE(level.Crown());
    // The list holds the six turns to try. Once the level is over no turn of any slot gives a
    // move.
    EXPECT_TRUE(level.Moves({0, 1, 2, 3, 4, 5}).empty());
}

TEST_F(LevelModelTest, AFullBoardWithTwoStarsHasNoCrownAndTheButtonEndsALevelAsItStands) {
    Tile grassSingle(single, {&grass});
    // No water is ever offered, so the middle quest can't be met and the full board stops at rank
    // 2.
    LevelModel level = Level(". .\n", {Placement(&grass, 1), Placement(&water, 1), Placement(&grass, 2)},
                             {&grassSingle, &grassSingle});
    ASSERT_TRUE(level.Place({0, {0, 0, 0}, 0}));
    ASSERT_TRUE(level.Place({1, {1, -1, 0}, 0}));
    EXPECT_TRUE(level.IsOver());
    EXPECT_EQ(level.Rank(), 2);
    EXPECT_FALSE(level.Crown());
    // This board is still empty and its tile would fit, so the refusal below can only come from
    // the level having been ended.
    LevelModel ended = Level(". .\n", {Placement(&grass, 1)}, {&grassSingle});
    ended.End();
    EXPECT_TRUE(ended.IsOver());
    EXPECT_FALSE(ended.Place({0, {0, 0, 0}, 0}));
}

TEST_F(LevelModelTest, UndoFreesTheCellsRemeasuresAndOffersThePreviousSetAgain) {
    Tile grassSingle(single, {&grass});
    Tile waterSingle(single, {&water});
    // Four tiles for three slots: one waits behind the offer and moves into slot 0 after the
    // placement, so the offer visibly changes and the undo has something to take back.
    LevelModel level =
        Level(". . .\n", {Placement(&grass, 2)}, {&grassSingle, &waterSingle, &grassSingle, &grassSingle});
    // A full copy taken before the move. It has to stay independent of the level, since its offer
    // is the reference both for the change and for the return.
    const LevelModel before = level;
    ASSERT_TRUE(level.Place({0, {0, 0, 0}, 0}));
    EXPECT_FLOAT_EQ(level.Progress(0), 0.5f);
    EXPECT_NE(level.Supply().Offer(), before.Supply().Offer()) << "the puzzle refilled the slot";
    ASSERT_TRUE(level.Undo());
    EXPECT_FALSE(level.Undo()) << "one step only";
    EXPECT_EQ(level.Supply().Offer(), before.Supply().Offer());
    EXPECT_EQ(level.Board().TypeAt(Cell(level.Board(), {0, 0, 0})), nullptr);
    EXPECT_FLOAT_EQ(level.Progress(0), 0.0f);
    EXPECT_EQ(level.Placements(), 0);
    EXPECT_TRUE(level.Board().IsAvailable(Cell(level.Board(), {0, 0, 0})));
}

TEST_F(LevelModelTest, UndoIsOfferedAfterAPlacementUnlessItMetAQuest) {
    Tile grassSingle(single, {&grass});
    // Eight equal tiles keep slot 0 filled through every placement below, so all moves can use
    // that slot.
    const std::vector<Tile*> grassOnly(8, &grassSingle);
    LevelModel level = Level(". . . . .\n", {Placement(&grass, 2)}, grassOnly);
    EXPECT_FALSE(level.UndoOffered(false)) << "nothing placed yet";
    ASSERT_TRUE(level.Place({0, {0, 0, 0}, 0}));
    EXPECT_TRUE(level.UndoOffered(false));
    EXPECT_FALSE(level.UndoOffered(true)) << "a level without undo";
    ASSERT_TRUE(level.Undo());
    EXPECT_FALSE(level.UndoOffered(false)) << "one step only";
    ASSERT_TRUE(level.Place({0, {0, 0, 0}, 0}));
    // The second grass lifts the quest from 1 / 2 to 2 / 2, so this is the placement that meets
    // it.
    ASSERT_TRUE(level.Place({0, {1, -1, 0}, 0}));
    EXPECT_TRUE(level.LastPlacementMetQuest());
    EXPECT_FALSE(level.UndoOffered(false)) << "the placement met the quest";
    // The third grass raises progress to 3 / 2, but the quest was met before it, so this placement
    // met nothing and can be undone.
    ASSERT_TRUE(level.Place({0, {2, -2, 0}, 0}));
    EXPECT_TRUE(level.UndoOffered(false)) << "a met quest takes away only the next undo";
    level.End();
    EXPECT_FALSE(level.UndoOffered(false)) << "the level is over";
}

TEST_F(LevelModelTest, UndoOverSnowGivesItBackCountedAndListedAsBefore) {
    // Snow laid in a row, then a meadow over the middle one, as the game plays it.
    Tile snowSingle(single, {&snow});
    Tile grassSingle(single, {&grass});
    LevelModel level = Level(". . . . .\n", {Placement(&snow, 4)},
                             {&snowSingle, &snowSingle, &snowSingle, &grassSingle, &grassSingle});
    // Each slot gives its snow once. The first placement refills slot 0 with a grass tile, and
    // that is the meadow laid over the middle snow below.
    for (int x = 0; x < 3; ++x) ASSERT_TRUE(level.Place({x, {x, -x, 0}, 0}));
    const int middle = Cell(level.Board(), {1, -1, 0});
    // Both lists are copied before the meadow is laid, because the board changes its own. They are
    // compared whole afterwards, so the undo must restore the order of the cells and not just the
    // set.
    const std::vector<int> listed = *level.Board().Indexed(&snow);
    const std::vector<int> available = level.Board().AvailableCells();
    ASSERT_FLOAT_EQ(level.Progress(0), 0.75f);
    ASSERT_TRUE(level.Place({0, {1, -1, 0}, 0}));
    EXPECT_FLOAT_EQ(level.Progress(0), 0.5f) << "a covered hex no longer counts";
    ASSERT_TRUE(level.Undo());
    EXPECT_EQ(level.Board().TypeAt(middle), &snow);
    EXPECT_EQ(*level.Board().Indexed(&snow), listed);
    EXPECT_EQ(level.Board().AvailableCells(), available);
    EXPECT_FLOAT_EQ(level.Progress(0), 0.75f);
}

// Laying the forest completes the ring and turns the centre to grass and its six waters to snow.
// The progress still reads as met although no forest is left on the board.
TEST_F(LevelModelTest, AMetTransformQuestTurnsItsGroupAndTheHexesAroundIt) {
    Tile forestSingle(single, {&forest});
    QuestRule transform = Terraformer({&forest}, 1, EdgeTerraformerTypes::NONE);
    transform.surrounded = {&water};
    transform.transform = true;
    transform.transformedContiguous = &grass;
    transform.transformedSurrounded = &snow;
    LevelModel level =
        Level("  . . .\n . w w .\n. w . w .\n . w w .\n  w . .\n", {transform, Placement(&snow, 6)}, {&forestSingle});
    // Two steps up and to the right from the bottom row's first cell, each adding one to X and
    // taking one from Z, lead to the empty middle of the ring.
    const int centre = Cell(level.Board(), {2, 0, -2});
    ASSERT_TRUE(level.Place({0, {2, 0, -2}, 0}));
    EXPECT_GE(level.Progress(0), 1.0f);
    EXPECT_EQ(level.Board().TypeAt(centre), &grass);
    EXPECT_EQ(level.Board().Marks(centre), std::vector<TerraformMark>{&mark});
    EXPECT_EQ(level.Board().TypeAt(Cell(level.Board(), {1, 0, -1})), &snow);
    // The water at (0, 0, 0) doesn't touch the centre and stays water. Were it turned as well,
    // this would read 7 / 6.
    EXPECT_FLOAT_EQ(level.Progress(1), 1.0f) << "the six turned hexes count as snow";
    // The centre and its six neighbours make the seven, so the grass cell can be built over too,
    // not only the snow.
    EXPECT_EQ(level.Board().ReplaceableCells().size(), 7u) << "the turned cells are handed over";
}

} // namespace
} // namespace quillmere
