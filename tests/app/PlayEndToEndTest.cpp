// The game in a real window, driven by real input events from the X server:
// a player's long press on a tray tile, a drag onto the board and a release
// place the tile; the complete-level button asks before it ends the level.
// Runs where a display and xdotool are available.
#if QUILLMERE_HAS_SDL

#include <gtest/gtest.h>

#include "GameWindowFixture.h"

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

using quillmere::testing::CloseGame;

using PlayEndToEndTest = quillmere::testing::GameWindowFixture;

TEST_F(PlayEndToEndTest, ALongPressOnATrayTileAndADragPlaceItOnTheBoard) {
    const fs::path shot = folder / "placed.png";
    StartLevel(0, 3, {"--shot", shot.string()});
    if (HasFatalFailure()) return;

    // The first of three tray tiles sits at a fifth of the window's width, a
    // ninth above its foot. Held for longer than a long tap, the tile is
    // picked; a press the tray does not take yet (it fades in and slides up)
    // is let go and made again.
    const std::string w = "--window " + window + " ";
    bool pressed = false;
    ASSERT_TRUE(Until(
        [&] {
            if (pressed) Xdotool("mouseup 1");
            pressed = Xdotool("mousemove " + w + "105 858 sleep 0.2 mousedown 1") == 0;
        },
        "TileSelected", 1, 20))
        << "the long press picked no tile\n"
        << Log();
    // The mouse carries it up to the board's nearest row, left end, a step
    // every few of the game's frames.
    for (int step = 1; step <= 8; ++step) {
        ASSERT_EQ(Xdotool("mousemove " + w + std::to_string(105 + step * 8) + " " + std::to_string(858 - step * 34)),
                  0);
        ASSERT_TRUE(WaitFrames(3)) << "the game stopped while the tile was carried\n" << Log();
    }
    // The tile glides to the cell under the pointer before the button lifts.
    ASSERT_TRUE(WaitFrames(90)) << "the game stopped while the tile was carried\n" << Log();
    ASSERT_EQ(Xdotool("mouseup 1"), 0);

    ASSERT_TRUE(WaitCount("EndPlacement", 1)) << "the tile was never let go\n" << Log();
    EXPECT_GE(Count("TilePlaced"), 1) << "the tile was not placed";
    EXPECT_TRUE(Holds("\"EndPlacement\",\"args\":[true]")) << "the tile was put back";
    EXPECT_EQ(CloseGame(child), 0);
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 10000u);
    if (const char* keep = std::getenv("QUILLMERE_KEEP_SHOTS"))
        fs::copy_file(shot, fs::path(keep) / "placed.png", fs::copy_options::overwrite_existing);
}

TEST_F(PlayEndToEndTest, TheCompleteLevelButtonAsksBeforeItEndsTheLevel) {
    StartLevel(0, 3);
    if (HasFatalFailure()) return;
    // The button sits in the window's top right corner; taps before the
    // level has faded in are not taken, and are made again.
    ASSERT_TRUE(Until([&] { Click(500, 40); }, "SFX_ButtonClick", 1, 20)) << "the button took no tap\n" << Log();
    ASSERT_TRUE(WaitFrames(kSettleFrames)) << Log();
    EXPECT_EQ(Count("LevelCompleted"), 0) << "one tap ended the level";
    // The next tap while the question shows ends the level. On a machine so
    // busy that the question has gone again by then, that tap asks once more
    // and the one after it ends the level.
    const int taps = Count("SFX_ButtonClick");
    EXPECT_TRUE(Until([&] { Click(500, 40); }, "LevelCompleted", 1, 2)) << "the second tap did not end the level";
    // The button's click is written after the level's end, in the same frame.
    EXPECT_TRUE(WaitCount("SFX_ButtonClick", taps + 1)) << "the tap that ended the level was not the button's";
    EXPECT_EQ(CloseGame(child), 0);
}

} // namespace

#endif
