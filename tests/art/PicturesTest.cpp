#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "art/Pictures.h"

using namespace quillmere::art;

namespace {

// The share of pixels that differ clearly between two pictures, in shade or in coverage.
float Difference(const Image& a, const Image& b) {
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const auto p = a.Get(x, y), q = b.Get(x, y);
            if (std::abs(p.r * p.a - q.r * q.a) > 0.15f || std::abs(p.a - q.a) > 0.15f) ++differing;
        }
    return static_cast<float>(differing) / static_cast<float>(a.Width() * a.Height());
}

} // namespace

// Interface shapes that stand in for one another in some state of the
// interface: each must be drawn, and read apart at a glance.
TEST(Pictures, ShapesShownInPlaceOfAnotherHaveLooksOfTheirOwn) {
    const struct {
        const char* usual;
        const char* instead;
    } pairs[] = {
        {"Pill", "Ribbon"},         // a level won, a level to try again
        {"Panel", "PanelTutorial"}, // the tray, the tray of a level that teaches
    };
    const auto& names = Pictures::InterfaceNames();
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.instead);
        EXPECT_NE(std::find(names.begin(), names.end(), pair.instead), names.end()) << "is drawn";
        const Image usual = Pictures::Interface({64, 64}, pair.usual);
        const Image instead = Pictures::Interface({64, 64}, pair.instead);
        EXPECT_GT(Difference(usual, instead), 0.02f);
    }
}
