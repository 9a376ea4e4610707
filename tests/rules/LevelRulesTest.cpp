// The level's rules over plain values, which the level model, the level flow
// and the tray all ask.
#include <gtest/gtest.h>

#include "rules/LevelRules.h"

namespace quillmere {
namespace {

// The list may be shorter than three or empty. In the last case the second and fourth quests are
// hidden, but only the second is counted.
TEST(LevelRulesTest, OnlyTheThreeQuestPositionsCountTheirHiddenQuests) {
    EXPECT_EQ(LevelRules::HiddenAmongThree({}), 0);
    EXPECT_EQ(LevelRules::HiddenAmongThree({false, true}), 1);
    EXPECT_EQ(LevelRules::HiddenAmongThree({true, true, true}), 3);
    EXPECT_EQ(LevelRules::HiddenAmongThree({false, true, false, true}), 1) << "a fourth quest has no position";
}

// Report writes the new value through its first argument and returns true only when a visible
// quest goes from unmet to met. Past that point 1.5 leaves the stored 1.0 alone, while a lower
// value such as 0.25 replaces it.
TEST(LevelRulesTest, AMetQuestCountsOnceAndAHiddenOneNeverRaisesTheRank) {
    float stored = 0.0f;
    EXPECT_FALSE(LevelRules::Report(stored, 0.5f, false));
    EXPECT_FLOAT_EQ(stored, 0.5f);
    EXPECT_TRUE(LevelRules::Report(stored, 1.0f, false));
    EXPECT_FALSE(LevelRules::Report(stored, 1.5f, false)) << "met already";
    EXPECT_FLOAT_EQ(stored, 1.0f);
    EXPECT_FALSE(LevelRules::Report(stored, 0.25f, false)) << "a lower report is kept";
    EXPECT_FLOAT_EQ(stored, 0.25f);
    float hidden = 0.0f;
    EXPECT_FALSE(LevelRules::Report(hidden, 1.0f, true));
    EXPECT_FLOAT_EQ(hidden, 1.0f);
}

// Both limits are tested from just below: rank 2 on a full board, and rank 3 at 0.99.
TEST(LevelRulesTest, TheCrownWantsAFullBoardAndARankAboveTwo) {
    EXPECT_TRUE(LevelRules::Crown(1.0f, 3));
    EXPECT_TRUE(LevelRules::Crown(1.0f, 4));
    EXPECT_FALSE(LevelRules::Crown(1.0f, 2));
    EXPECT_FALSE(LevelRules::Crown(0.99f, 3));
}

// The rank includes hidden quests, so it must exceed their number: 2 with one hidden opens, 2 with
// two hidden doesn't. Three of three is the exception.
TEST(LevelRulesTest, HiddenQuestsAloneOpenTheNextLevelOnlyWhenAllThreeAreHidden) {
    struct Case {
        int rank;
        int hidden;
        bool opens;
    };
    for (const Case& c : {Case{0, 0, false}, Case{1, 0, true}, Case{1, 1, false}, Case{2, 1, true}, Case{2, 2, false},
                          Case{3, 3, true}})
        EXPECT_EQ(LevelRules::OpensNext(c.rank, c.hidden), c.opens) << "rank " << c.rank << ", hidden " << c.hidden;
}

// Each refused row raises a single flag, so any one of them is enough.
TEST(LevelRulesTest, UndoIsOfferedAfterAPlacementThatMetNoQuestAndLeftTheWeather) {
    EXPECT_TRUE(LevelRules::UndoOffered(false, false, false));
    EXPECT_FALSE(LevelRules::UndoOffered(true, false, false));
    EXPECT_FALSE(LevelRules::UndoOffered(false, true, false));
    EXPECT_FALSE(LevelRules::UndoOffered(false, false, true));
}

} // namespace
} // namespace quillmere
