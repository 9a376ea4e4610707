/*
 * Checks which pixels are reported as changed from one frame to the next. ChangedArea remembers
 * the items of its last Update and compares the new ones with them by look and rectangle, so a
 * test needs two updates to see a change. The answer is a PixelRegion, which joins overlapping or
 * near rectangles and limits how many it holds, at the price of covering some unchanged pixels.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/sdl/ChangedArea.h"

namespace engine::sdl {
namespace {

PixelRect Rect(int x0, int y0, int x1, int y1) {
    return {{x0, y0}, {x1, y1}};
}

ChangedArea::Item Item(std::uint64_t look, PixelRect pixels) {
    return {look, pixels};
}

TEST(PixelRegion, OverlappingOrNearRectanglesBecomeOneAndFarOnesStayApart) {
    PixelRegion region;
    region.Add(Rect(0, 0, 10, 10));
    region.Add(Rect(5, 5, 15, 15));
    region.Add(Rect(300, 300, 310, 310));
    // Has no width, so it adds nothing. Had it counted, the first rectangle would reach down to
    // 40.
    region.Add(Rect(0, 0, 0, 40));
    ASSERT_EQ(region.Rects().size(), 2u);
    EXPECT_EQ(region.Rects()[0], Rect(0, 0, 15, 15));
    EXPECT_EQ(region.Rects()[1], Rect(300, 300, 310, 310));
    // Covers asks whether the region fills a whole picture of this size, which two separate
    // corners do not.
    EXPECT_FALSE(region.Covers({320, 320}));
    region.Add(Rect(0, 0, 320, 320));
    EXPECT_TRUE(region.Covers({320, 320}));
}

TEST(PixelRegion, NeverHoldsMoreThanAHandfulOfRectangles) {
    PixelRegion region;
    // Forty rectangles with gaps of 96 pixels, so the limit on their number has to force some
    // together. They share one row, so checking x alone is enough below.
    for (int i = 0; i < 40; ++i) region.Add(Rect(i * 100, 0, i * 100 + 4, 4));
    EXPECT_LE(static_cast<int>(region.Rects().size()), PixelRegion::MostRects);
    // Every rectangle added is still inside one of them.
    for (int i = 0; i < 40; ++i) {
        bool inside = false;
        for (const PixelRect& r : region.Rects()) inside = inside || (r.min.x <= i * 100 && r.max.x >= i * 100 + 4);
        EXPECT_TRUE(inside) << i;
    }
}

// Snowflakes strewn over the picture keep to their own few pixels rather
// than become one rectangle over all of it.
TEST(PixelRegion, SmallThingsStrewnOverThePictureStaySmall) {
    PixelRegion region;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 4; ++column)
            region.Add(Rect(column * 130, row * 190, column * 130 + 12, row * 190 + 12));
    // Twenty flakes of 12 by 12 are 2880 pixels, and twice that is allowed. One rectangle around
    // them all would be 402 by 772, over 310000 pixels.
    EXPECT_LE(region.Area(), 20 * 12 * 12 * 2);
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 4; ++column) {
            bool inside = false;
            for (const PixelRect& r : region.Rects())
                inside = inside || (r.min.x <= column * 130 && r.max.x >= column * 130 + 12 && r.min.y <= row * 190 &&
                                    r.max.y >= row * 190 + 12);
            EXPECT_TRUE(inside) << row << ", " << column;
        }
}

TEST(PixelRegion, ScalingCoversTheNeighbouringPixelsAndStaysInside) {
    PixelRegion region;
    region.Add(Rect(10, 10, 20, 20));
    const PixelRegion scaled = region.Scaled({2.0f, 2.0f}, {38, 100});
    ASSERT_EQ(scaled.Rects().size(), 1u);
    // Doubling gives 20 to 40, and one more pixel on each side makes 19 to 41. The right edge is
    // cut to the picture's width of 38, while 41 still fits its height of 100.
    EXPECT_EQ(scaled.Rects()[0], Rect(19, 19, 38, 41));
}

struct ChangeCase {
    const char* what;
    std::vector<ChangedArea::Item> before;
    std::vector<ChangedArea::Item> after;
    // Compared as a list, so the order of the rectangles matters as well as their values.
    std::vector<PixelRect> changed;
};

class ChangedAreaCase : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedAreaCase, ReportsThePixelsOfWhatChangedWhereItWasAndWhereItIs) {
    const ChangeCase& c = GetParam();
    ChangedArea area;
    // This first answer is dropped; the call only sets the frame that the next one is compared
    // with.
    area.Update(c.before);
    const PixelRegion changed = area.Update(c.after);
    EXPECT_EQ(changed.Rects(), c.changed) << c.what;
}

// Far enough apart that no two of them make one rectangle.
const PixelRect A = Rect(0, 0, 10, 10);
const PixelRect B = Rect(200, 0, 210, 10);
const PixelRect C = Rect(400, 0, 410, 10);
const PixelRect D = Rect(600, 0, 610, 10);

// A moved item is reported at its new place first and then at its old one, hence D before B. Where
// an item appears or goes away in the middle, the later ones shift in the list but must still be
// recognised as unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedAreaCase,
    ::testing::Values(
        ChangeCase{"nothing changed", {Item(1, A), Item(2, B)}, {Item(1, A), Item(2, B)}, {}},
        ChangeCase{"one moved", {Item(1, A), Item(2, B), Item(3, C)}, {Item(1, A), Item(2, D), Item(3, C)}, {D, B}},
        ChangeCase{"two apart changed look, the one between did not",
                   {Item(1, A), Item(2, B), Item(3, C)},
                   {Item(9, A), Item(2, B), Item(8, C)},
                   {A, C}},
        ChangeCase{"one appeared in the middle", {Item(1, A), Item(3, C)}, {Item(1, A), Item(2, B), Item(3, C)}, {B}},
        ChangeCase{"one went away", {Item(1, A), Item(2, B), Item(3, C)}, {Item(1, A), Item(3, C)}, {B}},
        ChangeCase{"everything went away", {Item(1, A), Item(2, B)}, {}, {A, B}}));

TEST(ChangedArea, TheFirstFrameChangesEverythingItDraws) {
    ChangedArea area;
    // Nothing is remembered yet, so the item counts as new. The same list given again must yield
    // an empty region.
    EXPECT_EQ(area.Update({Item(1, A)}).Rects(), std::vector<PixelRect>{A});
    EXPECT_TRUE(area.Update({Item(1, A)}).Empty());
}

} // namespace
} // namespace engine::sdl
