// The game in a real window, driven by real input events from the X server:
// a player's long press on a tray tile, a drag onto the board and a release
// place the tile; the complete-level button asks before it ends the level. Runs where a display and xdotool are
// available.
#if QUILLMERE_HAS_SDL

#include <gtest/gtest.h>

#include "GameProcess.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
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

// The frame of the trace's last line, 0 before any.
int LastFrame(const fs::path& trace) {
    const std::string text = ReadAll(trace);
    const std::size_t at = text.rfind("{\"frame\":");
    return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + 9);
}

// Waits until the game has run the frames (each frame of a held finger leaves a line).
bool WaitFrames(const fs::path& trace, int frames, std::chrono::seconds limit) {
    const int until = LastFrame(trace) + frames;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (LastFrame(trace) >= until) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

int Xdotool(const std::string& arguments) {
    return std::system(("xdotool " + arguments).c_str());
}

class PlayEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to open a window on";
        if (std::system("command -v xdotool > /dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
        folder = fs::temp_directory_path() / ("quillmere-e2e-" + std::to_string(::getpid()));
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

    fs::path folder;
    pid_t child = -1;
};

TEST_F(PlayEndToEndTest, ALongPressOnATrayTileAndADragPlaceItOnTheBoard) {
    const fs::path trace = folder / "trace.jsonl";
    const fs::path shot = folder / "placed.png";
    Start({QUILLMERE_BINARY, "play", "--world", "0", "--level", "3", "--size", "540x960", "--trace", trace.string(),
           "--shot", shot.string()});
    const std::string window = FindGameWindow();
    ASSERT_FALSE(window.empty()) << ReadAll(folder / "log.txt");
    ASSERT_TRUE(WaitFor(trace, "\"TileRefreshed\"", 60s)) << ReadAll(folder / "log.txt");
    // The level fades in and the tray slides up.
    std::this_thread::sleep_for(1500ms);

    // The first of three tray tiles sits at a fifth of the window's width, a
    // ninth above its foot. Held for longer than a long tap, the tile is
    // picked; the mouse carries it up to the board's nearest row, left end.
    // The steps wait for the game's frames, so a busy machine only slows them.
    const std::string w = "--window " + window + " ";
    ASSERT_EQ(Xdotool("mousemove " + w + "105 858 sleep 0.2 mousedown 1"), 0);
    ASSERT_TRUE(WaitFor(trace, "\"TileSelected\"", 30s)) << "the long press picked no tile";
    for (int step = 1; step <= 8; ++step) {
        ASSERT_EQ(Xdotool("mousemove " + w + std::to_string(105 + step * 8) + " " + std::to_string(858 - step * 34)),
                  0);
        ASSERT_TRUE(WaitFrames(trace, 3, 30s));
    }
    // The tile glides to the cell under the pointer before the button lifts.
    ASSERT_TRUE(WaitFrames(trace, 90, 60s));
    ASSERT_EQ(Xdotool("mouseup 1"), 0);

    ASSERT_TRUE(WaitFor(trace, "\"EndPlacement\"", 30s)) << "the tile was never picked up";
    EXPECT_NE(ReadAll(trace).find("\"TilePlaced\""), std::string::npos) << "the tile was not placed";
    EXPECT_NE(ReadAll(trace).find("\"EndPlacement\",\"args\":[true]"), std::string::npos);
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(CloseGame(child), 0);
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 10000u);
    if (const char* keep = std::getenv("QUILLMERE_KEEP_SHOTS"))
        fs::copy_file(shot, fs::path(keep) / "placed.png", fs::copy_options::overwrite_existing);
}

TEST_F(PlayEndToEndTest, TheCompleteLevelButtonAsksBeforeItEndsTheLevel) {
    const fs::path trace = folder / "trace.jsonl";
    Start({QUILLMERE_BINARY, "play", "--world", "0", "--level", "3", "--size", "540x960", "--trace", trace.string()});
    const std::string window = FindGameWindow();
    ASSERT_FALSE(window.empty()) << ReadAll(folder / "log.txt");
    ASSERT_TRUE(WaitFor(trace, "\"TileRefreshed\"", 60s)) << ReadAll(folder / "log.txt");
    std::this_thread::sleep_for(1500ms);
    // The button sits in the window's top right corner.
    const std::string click = "mousemove --window " + window + " 500 40 sleep 0.15 mousedown 1 sleep 0.05 mouseup 1";
    ASSERT_EQ(Xdotool(click), 0);
    ASSERT_TRUE(WaitFor(trace, "\"SFX_ButtonClick\"", 30s)) << "the button took no tap";
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(ReadAll(trace).find("\"LevelCompleted\""), std::string::npos) << "one tap ended the level";
    ASSERT_EQ(Xdotool(click), 0);
    EXPECT_TRUE(WaitFor(trace, "\"LevelCompleted\"", 30s)) << "the second tap did not end the level";
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(CloseGame(child), 0);
}

} // namespace

#endif
