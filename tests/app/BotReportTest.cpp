/*
 * Checks how finished bot runs are summed up, once for a level and once for a strategy. The
 * results are made by hand and handed to the reports' Of functions, and then the figures and the
 * printed line are compared. No game is played, so each expected number can be worked out from the
 * lists in the tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/BotReport.h"

namespace quillmere {
namespace {

// Mind the order of the two flags after the crown: the first says that the run opens the next
// level, the second that the level was finished.
BotResult Result(int rank, bool platinum, bool opens, bool finished, int placements) {
    BotResult result;
    result.rank = rank;
    result.platinum = platinum;
    result.opensNext = opens;
    result.completed = finished;
    result.placements = placements;
    return result;
}

// The ranks are given unsorted, so the median has to order them itself. The mean is (20 + 10 + 12
// + 6) / 4 = 12.
TEST(BotReportTest, ALevelReportCountsTheRunsAndTakesTheLowerMiddleRank) {
    const BotLevelReport report =
        BotLevelReport::Of(1, 4, "w1_l4",
                           {Result(3, true, true, true, 20), Result(1, false, true, true, 10),
                            Result(2, false, true, false, 12), Result(0, false, false, true, 6)});
    EXPECT_EQ(report.runs, 4);
    EXPECT_EQ(report.bestRank, 3);
    EXPECT_EQ(report.medianRank, 1) << "ranks 0 1 2 3: the lower of the two middle ones";
    EXPECT_EQ(report.crowns, 1);
    EXPECT_EQ(report.threeStars, 1);
    EXPECT_EQ(report.opening, 3);
    EXPECT_EQ(report.finished, 3);
    EXPECT_DOUBLE_EQ(report.meanPlacements, 12.0);
    EXPECT_TRUE(report.Passes());
    EXPECT_EQ(report.Describe(), "bot world 1 level 4 w1_l4: best 3, median 1, three stars 1/4, crown 1/4, opens 3/4, "
                                 "finished 3/4, placements 12.0");
}

TEST(BotReportTest, AStrategysReportGivesItsBestAndMeanRankAndItsCrowns) {
    const BotBestReport report = BotBestReport::Of(
        {Result(3, true, true, true, 20), Result(1, false, true, true, 10), Result(0, false, false, true, 6)});
    EXPECT_EQ(report.runs, 3);
    EXPECT_EQ(report.bestRank, 3);
    EXPECT_DOUBLE_EQ(report.meanRank, 4.0 / 3.0);
    EXPECT_EQ(report.crowns, 1);
    EXPECT_EQ(report.Describe("random"), "random best 3, mean 1.33, crown 1/3");
    // No runs at all must give zeros and not a division by zero.
    EXPECT_EQ(BotBestReport::Of({}).Describe("search"), "search best 0, mean 0.00, crown 0/0");
}

// Each level fails for one reason only: the first is finished but opens nothing, the second opens
// the next but is never finished.
TEST(BotReportTest, ALevelNoRunGetsPastOrNoneFinishesFails) {
    const BotLevelReport stuck = BotLevelReport::Of(0, 0, "a", {Result(0, false, false, true, 5)});
    EXPECT_FALSE(stuck.Passes());
    EXPECT_NE(stuck.Describe().find("no run gets past it"), std::string::npos);
    const BotLevelReport endless = BotLevelReport::Of(0, 0, "b", {Result(2, false, true, false, 5)});
    EXPECT_FALSE(endless.Passes());
    EXPECT_NE(endless.Describe().find("no run finishes it"), std::string::npos);
}

} // namespace
} // namespace quillmere
