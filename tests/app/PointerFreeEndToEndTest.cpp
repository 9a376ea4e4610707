// A whole level played without a pointer, in a real window: once with real
// key events from the X server, once with a game controller that SDL makes
// inside the game (driven through a file the test appends to). The focus
// picks a tray tile, the arrows or the pad carry it over the board until
// Enter or A lays it down where it fits, then the focus goes to the level's
// finish button and the same press brings up the end page. Runs where a
// display and xdotool are available.
#if QUILLMERE_HAS_SDL

#include <gtest/gtest.h>

#include "GameWindowFixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

using quillmere::testing::CloseGame;

class PointerFreeEndToEndTest : public quillmere::testing::GameWindowFixture {
protected:
    // Presses the keys until the trace holds the event once more than before.
    bool PressUntil(const std::string& keys, const std::string& event, int tries) {
        return Until([&] { Keys(keys); }, event, Count(event) + 1, tries);
    }

    // Presses the controller's button (the times given in a row) until the
    // trace holds the event once more than before.
    bool PadUntil(const std::string& button, const std::string& event, int tries, int times = 1) {
        return Until(
            [&] {
                for (int press = 0; press < times; ++press) Pad("press " + button);
            },
            event, Count(event) + 1, tries);
    }
    void Pad(const std::string& line) {
        std::ofstream out(folder / "pad.txt", std::ios::app);
        out << line << '\n';
    }

    // The finish button sits in the top right corner, above everything else.
    // It asks first; a second press soon after finishes the level.
    void FinishWithTheKeys() {
        Keys("Up Up Up Up Up Up Right Right Right Right Right Right");
        ASSERT_TRUE(PressUntil("Return Return", "LevelCompleted", 6)) << "the level was not finished with the keys";
    }
};

TEST_F(PointerFreeEndToEndTest, KeysAlonePlaceATileAndFinishTheLevel) {
    StartLevel(0, 3);
    if (HasFatalFailure()) return;

    // The first Enter shows the focus on the tray's first tile, the next picks it.
    ASSERT_TRUE(PressUntil("Return", "TileSelected", 12)) << "no tile was picked with the keys\n" << Log();
    // The tile starts at the middle of the board, on the mountain; Enter
    // lays it down only where it fits, so it goes left until it does. The
    // placement's end is the last line of the press that lays it down.
    bool ended = false;
    for (int attempt = 0; attempt < 6 && !ended; ++attempt) {
        ended = PressUntil("Return", "EndPlacement", 1);
        if (!ended) Keys("Left");
    }
    ASSERT_TRUE(ended) << "the carried tile was never laid down\n" << Log();
    EXPECT_EQ(Count("TilePlaced"), 1) << "the tile was not placed";
    EXPECT_FALSE(Holds("\"EndPlacement\",\"args\":[false]"))
        << "a press where the tile does not fit must keep carrying it";

    FinishWithTheKeys();
    EXPECT_EQ(CloseGame(child), 0);
}

// After the level, the end page's postcard with keys alone: the message is
// typed (Space among its letters), kept with Enter and shared, which keeps
// the postcard as a picture in the home's pictures folder.
TEST_F(PointerFreeEndToEndTest, KeysAloneWriteAndShareAPostcard) {
    StartLevel(0, 3);
    if (HasFatalFailure()) return;
    // Past the level's fade-in, the first key shows the focus on the tray.
    ASSERT_TRUE(WaitFrames(kSettleFrames));
    Keys("Return");
    ASSERT_TRUE(WaitFrames(kSettleFrames));
    FinishWithTheKeys();
    if (HasFatalFailure()) return;
    // The postcard button lies below everything else of the end page, once it has slid in.
    ASSERT_TRUE(WaitFrames(4 * kSettleFrames));
    Keys("Down Down Down Down Down Right");
    ASSERT_TRUE(PressUntil("Return", "SFX_Share", 4)) << "the postcard did not open with the keys";
    ASSERT_TRUE(WaitFrames(kSettleFrames));
    // The first key shows the focus on the message field, the next opens it.
    Keys("Return Return");
    ASSERT_TRUE(WaitFrames(kSettleFrames));
    ASSERT_EQ(Xdotool("type --delay 120 'a b'"), 0);
    Keys("Return");
    ASSERT_TRUE(WaitFrames(kSettleFrames));
    Keys("Down Return");
    const fs::path kept = folder / "home" / "pictures" / "Quillmere";
    bool found = false;
    for (int beat = 0; beat < 10 && !found; ++beat) {
        std::error_code ignored;
        found = fs::is_directory(kept, ignored) && !fs::is_empty(kept, ignored);
        if (!found) {
            ASSERT_TRUE(WaitFrames(kSettleFrames));
        }
    }
    EXPECT_TRUE(found) << "no postcard was shared with the keys\n" << Log();
    Keys("Escape");
    EXPECT_EQ(CloseGame(child), 0);
}

TEST_F(PointerFreeEndToEndTest, AGameControllerPlacesATileAndFinishesTheLevel) {
    // The pad's file is there before the game opens it, and empty.
    std::ofstream(folder / "pad.txt").close();
    StartLevel(0, 3, {"--virtual-pad", (folder / "pad.txt").string()});
    if (HasFatalFailure()) return;

    ASSERT_TRUE(PadUntil("A", "TileSelected", 12)) << "no tile was picked with the controller\n" << Log();
    // The right stick turns the view around the carried tile.
    ASSERT_EQ(Count("CameraRotation"), 0) << "the view turned by itself";
    Pad("stick right 1 0");
    EXPECT_TRUE(WaitCount("CameraRotation", 1)) << "the right stick did not turn the view";
    Pad("stick right 0 0");
    // The shoulders turn the carried tile.
    Pad("press RightShoulder");
    ASSERT_TRUE(WaitCount("RotateTileInput", 1)) << "the shoulder did not turn the tile";
    // The left stick carries it as the pad does: pushed, then let go.
    bool ended = false;
    for (int attempt = 0; attempt < 6 && !ended; ++attempt) {
        ended = PadUntil("A", "EndPlacement", 1);
        if (ended) break;
        Pad("stick left -1 0");
        Pad("stick left 0 0");
    }
    ASSERT_TRUE(ended) << "the carried tile was never laid down\n" << Log();
    EXPECT_EQ(Count("TilePlaced"), 1) << "the tile was not placed";
    EXPECT_FALSE(Holds("\"EndPlacement\",\"args\":[false]"))
        << "a press where the tile does not fit must keep carrying it";

    for (int press = 0; press < 6; ++press) Pad("press Up");
    for (int press = 0; press < 6; ++press) Pad("press Right");
    ASSERT_TRUE(PadUntil("A", "LevelCompleted", 6, 2)) << "the level was not finished with the controller";
    EXPECT_EQ(CloseGame(child), 0);
}

} // namespace

#endif
