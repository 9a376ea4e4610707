// The menus in a real window, driven by real input events from the X server:
// from the title screen to the level selection, into the first level, and
// back to the menu from the level's own menu. Runs where a display and
// xdotool are available.
#if QUILLMERE_HAS_SDL

#include <gtest/gtest.h>

#include "../app/GameWindowFixture.h"

#include <string>

namespace {

using quillmere::testing::CloseGame;

// Pages slide and fade for about a second and a half of the game's time.
constexpr int kPageFrames = 90;

class MenuEndToEndTest : public quillmere::testing::GameWindowFixture {
protected:
    // Taps are tried again until they take, so a busy machine only slows the
    // steps down: the title ignores taps until it has faded in, and the
    // balloon of a first visit covers the world's page while it flies.
    bool TapUntil(int x, int y, const std::string& event, int count, int tries) {
        return Until([&] { Click(x, y); }, event, count, tries);
    }

    // From the title into the first level and back to the level selection.
    void IntoTheFirstLevelAndBack() {
        Start({});
        if (HasFatalFailure()) return;
        ASSERT_TRUE(WaitFrames(kSettleFrames)) << Log();
        EXPECT_EQ(Count("WorldSelected"), 0) << "the first menu opens on the title screen";
        ASSERT_TRUE(TapUntil(270, 480, "WorldSelected", 1, 20)) << Log();
        // The first level's plate sits low on the left of the world's page.
        ASSERT_TRUE(TapUntil(162, 816, "LevelButtonClick", 1, 30)) << "the first level's plate took no tap";
        ASSERT_TRUE(WaitCount("TileRefreshed", 1)) << "the level never set its board\n" << Log();
        // The level's own menu opens with Escape (which closes it again); its menu button leads back.
        ASSERT_TRUE(Until(
            [&] {
                Keys("Escape");
                ASSERT_TRUE(WaitFrames(kPageFrames));
                Click(345, 530);
            },
            "WorldSelected", 2, 12))
            << "the return opens the level selection at once";
    }
};

TEST_F(MenuEndToEndTest, FromTheTitleIntoTheFirstLevelAndBackToTheLevelSelection) {
    IntoTheFirstLevelAndBack();
    if (HasFatalFailure()) return;
    EXPECT_EQ(CloseGame(child), 0);
}

TEST_F(MenuEndToEndTest, AfterALevelTheTitleKeepsItsAchievementsAndEscapeClosesTheWorldsInfoFirst) {
    IntoTheFirstLevelAndBack();
    if (HasFatalFailure()) return;
    // Escape leads from the level selection back to the title.
    ASSERT_TRUE(WaitFrames(kPageFrames));
    Keys("Escape");
    ASSERT_TRUE(WaitFrames(kPageFrames));

    // The star button at the title's lower left takes the tap itself: it
    // clicks, and the play button under it never opens the map.
    EXPECT_TRUE(TapUntil(75, 860, "SFX_ButtonClick", Count("SFX_ButtonClick") + 1, 5))
        << "no achievements button to take the tap";
    ASSERT_TRUE(WaitFrames(kPageFrames));
    EXPECT_EQ(Count("WorldSelected"), 2) << "the tap went through to the play button";
    // The achievements close with Escape; the title's play button opens the map again.
    Keys("Escape");
    ASSERT_TRUE(WaitFrames(kPageFrames));
    ASSERT_TRUE(TapUntil(270, 480, "WorldSelected", 3, 10)) << Log();
    ASSERT_TRUE(WaitFrames(kPageFrames));

    // The world's info opens from the top bar; Escape closes it and leaves the
    // map open, so the first level's plate takes the next tap.
    ASSERT_TRUE(TapUntil(465, 65, "SFX_ButtonClick", Count("SFX_ButtonClick") + 1, 5))
        << "the world's info did not open";
    ASSERT_TRUE(WaitFrames(kPageFrames));
    Keys("Escape");
    ASSERT_TRUE(WaitFrames(kPageFrames));
    EXPECT_TRUE(TapUntil(162, 816, "LevelButtonClick", Count("LevelButtonClick") + 1, 3))
        << "Escape left the map, or the info stayed";
    EXPECT_EQ(CloseGame(child), 0);
}

} // namespace

#endif
