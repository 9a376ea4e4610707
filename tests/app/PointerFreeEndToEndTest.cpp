// A whole level played without a pointer, in a real window: once with real
// key events from the X server, once with a game controller that SDL makes
// inside the game (driven through a file the test appends to). The focus
// picks a tray tile, the arrows or the pad carry it over the board until
// Enter or A lays it down where it fits, then the focus goes to the level's
// finish button and the same press brings up the end page. Runs where a
// display and xdotool are available.
#if QUILLMERE_HAS_SDL

#include <gtest/gtest.h>

#include "GameProcess.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using quillmere::testing::CloseGame;
using quillmere::testing::FindGameWindow;
using quillmere::testing::ReadAll;
using quillmere::testing::SpawnGame;
using quillmere::testing::WaitFor;

class PointerFreeEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to open a window on";
        if (std::system("command -v xdotool > /dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
        folder = fs::temp_directory_path() / ("quillmere-keys-e2e-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        if (child > 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        std::error_code ignored;
        if (!folder.empty()) fs::remove_all(folder, ignored);
    }

    void Start(const std::vector<std::string>& args) { ASSERT_TRUE(SpawnGame(folder, args, child)); }

    // Real key presses to the focused window. The game takes each press in
    // its own frames, in order, however late it reads them.
    static void Keys(const std::string& keys) { ASSERT_EQ(std::system(("xdotool key " + keys).c_str()), 0); }

    // Presses the key until the trace holds the text; false if it never does.
    bool PressUntil(const std::string& key, const std::string& text, int tries, const fs::path& trace) {
        for (int attempt = 0; attempt < tries; ++attempt) {
            Keys(key);
            if (WaitFor(trace, text, 5s)) return true;
        }
        return false;
    }

    // Presses the controller's button (the times given in a row) until the trace holds the text.
    bool PadUntil(const std::string& button, const std::string& text, int tries, const fs::path& trace, int times = 1) {
        for (int attempt = 0; attempt < tries; ++attempt) {
            for (int press = 0; press < times; ++press) Pad("press " + button);
            if (WaitFor(trace, text, 5s)) return true;
        }
        return false;
    }
    void Pad(const std::string& line) {
        std::ofstream out(folder / "pad.txt", std::ios::app);
        out << line << '\n';
    }

    fs::path folder;
    pid_t child = -1;
};

TEST_F(PointerFreeEndToEndTest, KeysAlonePlaceATileAndFinishTheLevel) {
    const fs::path trace = folder / "trace.jsonl";
    Start({QUILLMERE_BINARY, "play", "--world", "0", "--level", "3", "--size", "540x960", "--trace", trace.string()});
    const std::string window = FindGameWindow();
    ASSERT_FALSE(window.empty()) << ReadAll(folder / "log.txt");
    ASSERT_EQ(std::system(("xdotool windowfocus --sync " + window).c_str()), 0);
    ASSERT_TRUE(WaitFor(trace, "\"TileRefreshed\"", 60s)) << ReadAll(folder / "log.txt");

    // The first Enter shows the focus on the tray's first tile, the next picks it.
    ASSERT_TRUE(PressUntil("Return", "\"TileSelected\"", 12, trace)) << "no tile was picked with the keys";
    // The tile starts at the middle of the board, on the mountain; Enter
    // lays it down only where it fits, so it goes left until it does.
    bool placed = false;
    for (int attempt = 0; attempt < 6 && !placed; ++attempt) {
        Keys("Return");
        placed = WaitFor(trace, "\"TilePlaced\"", 5s);
        if (!placed) Keys("Left");
    }
    ASSERT_TRUE(placed) << "the carried tile was never laid down";
    EXPECT_NE(ReadAll(trace).find("\"EndPlacement\",\"args\":[true]"), std::string::npos);
    EXPECT_EQ(ReadAll(trace).find("\"EndPlacement\",\"args\":[false]"), std::string::npos)
        << "a press where the tile does not fit must keep carrying it";

    // The finish button sits in the top right corner, above everything else.
    Keys("Up Up Up Up Up Up Right Right Right Right Right Right");
    // The button asks first; a second press soon after finishes the level.
    ASSERT_TRUE(PressUntil("Return Return", "\"LevelCompleted\"", 6, trace))
        << "the level was not finished with the keys";
    EXPECT_EQ(CloseGame(child), 0);
}

// After the level, the end page's postcard with keys alone: the message is
// typed (Space among its letters), kept with Enter and shared, which keeps
// the postcard as a picture in the home's pictures folder.
TEST_F(PointerFreeEndToEndTest, KeysAloneWriteAndShareAPostcard) {
    const fs::path trace = folder / "trace.jsonl";
    Start({QUILLMERE_BINARY, "play", "--world", "0", "--level", "3", "--size", "540x960", "--trace", trace.string()});
    const std::string window = FindGameWindow();
    ASSERT_FALSE(window.empty()) << ReadAll(folder / "log.txt");
    ASSERT_EQ(std::system(("xdotool windowfocus --sync " + window).c_str()), 0);
    ASSERT_TRUE(WaitFor(trace, "\"TileRefreshed\"", 60s)) << ReadAll(folder / "log.txt");
    // Past the level's fade-in, the first key shows the focus on the tray.
    std::this_thread::sleep_for(2s);
    Keys("Return");
    std::this_thread::sleep_for(500ms);
    Keys("Up Up Up Up Up Up Right Right Right Right Right Right");
    ASSERT_TRUE(PressUntil("Return Return", "\"LevelCompleted\"", 6, trace));
    // The postcard button lies below everything else of the end page, once it has slid in.
    std::this_thread::sleep_for(4s);
    Keys("Down Down Down Down Down Right");
    ASSERT_TRUE(PressUntil("Return", "\"SFX_Share\"", 4, trace)) << "the postcard did not open with the keys";
    std::this_thread::sleep_for(1s);
    // The first key shows the focus on the message field, the next opens it.
    Keys("Return Return");
    std::this_thread::sleep_for(500ms);
    ASSERT_EQ(std::system("xdotool type --delay 120 'a b'"), 0);
    Keys("Return");
    std::this_thread::sleep_for(500ms);
    Keys("Down Return");
    const fs::path kept = folder / "home" / "pictures" / "Quillmere";
    const auto end = std::chrono::steady_clock::now() + 30s;
    bool found = false;
    while (!found && std::chrono::steady_clock::now() < end) {
        std::error_code ignored;
        found = fs::is_directory(kept, ignored) && !fs::is_empty(kept, ignored);
        if (!found) std::this_thread::sleep_for(200ms);
    }
    EXPECT_TRUE(found) << "no postcard was shared with the keys\n" << ReadAll(folder / "log.txt");
    Keys("Escape");
    EXPECT_EQ(CloseGame(child), 0);
}

TEST_F(PointerFreeEndToEndTest, AGameControllerPlacesATileAndFinishesTheLevel) {
    const fs::path trace = folder / "trace.jsonl";
    Pad("# the test's presses follow");
    Start({QUILLMERE_BINARY, "play", "--world", "0", "--level", "3", "--size", "540x960", "--trace", trace.string(),
           "--virtual-pad", (folder / "pad.txt").string()});
    ASSERT_FALSE(FindGameWindow().empty()) << ReadAll(folder / "log.txt");
    ASSERT_TRUE(WaitFor(trace, "\"TileRefreshed\"", 60s)) << ReadAll(folder / "log.txt");

    ASSERT_TRUE(PadUntil("A", "\"TileSelected\"", 12, trace)) << "no tile was picked with the controller";
    // The right stick turns the view around the carried tile.
    ASSERT_EQ(ReadAll(trace).find("\"CameraRotation\""), std::string::npos) << "the view turned by itself";
    Pad("stick right 1 0");
    EXPECT_TRUE(WaitFor(trace, "\"CameraRotation\"", 30s)) << "the right stick did not turn the view";
    Pad("stick right 0 0");
    // The shoulders turn the carried tile.
    Pad("press RightShoulder");
    ASSERT_TRUE(WaitFor(trace, "\"RotateTileInput\"", 30s)) << "the shoulder did not turn the tile";
    // The left stick carries it as the pad does: pushed, then let go.
    bool placed = false;
    for (int attempt = 0; attempt < 6 && !placed; ++attempt) {
        Pad("press A");
        placed = WaitFor(trace, "\"TilePlaced\"", 5s);
        if (placed) break;
        Pad("stick left -1 0");
        Pad("stick left 0 0");
    }
    ASSERT_TRUE(placed) << "the carried tile was never laid down";
    EXPECT_EQ(ReadAll(trace).find("\"EndPlacement\",\"args\":[false]"), std::string::npos);

    for (int press = 0; press < 6; ++press) Pad("press Up");
    for (int press = 0; press < 6; ++press) Pad("press Right");
    ASSERT_TRUE(PadUntil("A", "\"LevelCompleted\"", 6, trace, 2)) << "the level was not finished with the controller";
    EXPECT_EQ(CloseGame(child), 0);
}

} // namespace

#endif
