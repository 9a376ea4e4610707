/*
 * Checks which rectangles a ChangedSet reports between two successive updates. Each table case
 * feeds one set the earlier list, then the later one, and compares the second answer with the
 * expected rectangles; a separate test covers forgetting.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sdl/ChangedSet.h"

namespace engine::sdl {
namespace {

PixelRect Rect(int x0, int y0, int x1, int y1) {
    return {{x0, y0}, {x1, y1}};
}

// Far enough apart that no two of them make one rectangle.
const PixelRect A = Rect(0, 0, 10, 10);
const PixelRect B = Rect(200, 0, 210, 10);
const PixelRect C = Rect(400, 0, 410, 10);
const PixelRect D = Rect(600, 0, 610, 10);

// The rectangles in changed must be listed by rising left edge, because the test sorts the
// reported ones that way before comparing.
struct SetCase {
    const char* what;
    std::vector<ChangedArea::Item> before;
    std::vector<ChangedArea::Item> after;
    std::vector<PixelRect> changed;
};

class ChangedSetCase : public ::testing::TestWithParam<SetCase> {};

TEST_P(ChangedSetCase, ReportsThePixelsOfWhatAppearedOrWentAway) {
    const SetCase& c = GetParam();
    ChangedSet set;
    // This answer is dropped: the call only gives the next one something to be compared with.
    set.Update(c.before);
    std::vector<PixelRect> changed = set.Update(c.after).Rects();
    std::sort(changed.begin(), changed.end(), [](const PixelRect& a, const PixelRect& b) { return a.min.x < b.min.x; });
    EXPECT_EQ(changed, c.changed) << c.what;
}

// Items count by number, not just by presence: with {1, A} given twice and then once, A is
// reported once.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedSetCase,
    ::testing::Values(
        SetCase{"nothing changed", {{1, A}, {2, B}}, {{1, A}, {2, B}}, {}},
        SetCase{"the same things in another order", {{1, A}, {2, B}, {3, C}}, {{3, C}, {1, A}, {2, B}}, {}},
        SetCase{"one moved, the others reordered", {{1, A}, {2, B}, {3, C}}, {{3, C}, {4, D}, {1, A}}, {B, D}},
        SetCase{"one appeared", {{1, A}}, {{2, C}, {1, A}}, {C}},
        SetCase{"one of two alike went away", {{1, A}, {1, A}, {2, B}}, {{2, B}, {1, A}}, {A}},
        SetCase{"everything went away", {{1, A}, {2, B}}, {}, {A, B}}));

TEST(ChangedSet, AfterForgettingEverythingGivenCountsAsChanged) {
    ChangedSet set;
    EXPECT_EQ(set.Update({{1, A}}).Rects(), std::vector<PixelRect>{A});
    // The empty answer proves the item was remembered, so its return below comes from Forget
    // alone.
    EXPECT_TRUE(set.Update({{1, A}}).Empty());
    set.Forget();
    EXPECT_EQ(set.Update({{1, A}}).Rects(), std::vector<PixelRect>{A});
}

} // namespace
} // namespace engine::sdl
