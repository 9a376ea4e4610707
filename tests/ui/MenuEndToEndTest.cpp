// The menus in a real window, driven by real input events from the X server:
// from the title screen to the level selection, into the first level, and
// back to the menu from the level's own menu. Runs where a display and
// xdotool are available.
#if QUILLMERE_HAS_SDL

#include <gtest/gtest.h>

#include "../app/GameProcess.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using quillmere::testing::CloseGame;
using quillmere::testing::FindGameWindow;
using quillmere::testing::ReadAll;

// How often the trace holds an event's line.
int Count(const fs::path& trace, const std::string& event) {
    const std::string all = ReadAll(trace);
    const std::string needle = "\"" + event + "\"";
    int count = 0;
    for (std::size_t at = all.find(needle); at != std::string::npos; at = all.find(needle, at + 1)) ++count;
    return count;
}

bool WaitCount(const fs::path& trace, const std::string& event, int count, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (Count(trace, event) >= count) return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

class MenuEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v xdotool > /dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
        if (std::system("command -v Xvfb > /dev/null 2>&1") == 0) StartServer();
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to open a window on";
        folder = fs::temp_directory_path() / ("quillmere-menus-e2e-" + std::to_string(::getpid()));
        fs::create_directories(folder / "home");
    }
    void TearDown() override {
        for (pid_t* process : {&child, &server})
            if (*process > 0) {
                ::kill(*process, SIGKILL);
                ::waitpid(*process, nullptr, 0);
            }
        std::error_code ignored;
        if (!folder.empty()) fs::remove_all(folder, ignored);
    }

    // A virtual screen for this test alone; the server writes its display number to the pipe.
    void StartServer() {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return;
        const std::string fd = std::to_string(pipeEnds[1]);
        const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                              "1280x1280x24", "-nolisten",  "tcp",      nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&server, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        std::string number;
        char c = 0;
        while (spawned == 0 && ::read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(pipeEnds[0]);
        if (spawned != 0 || number.empty()) {
            server = -1;
            return;
        }
        ::setenv("DISPLAY", (":" + number).c_str(), 1);
    }

    // The game in its own home folder, with its log in the test's folder.
    void Start() {
        const std::string command = "cd '" + folder.string() + "' && QUILLMERE_HOME=home QUILLMERE_DATA='" +
                                    std::string(QUILLMERE_SOURCE_DIR) +
                                    "/data' ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" exec '" +
                                    QUILLMERE_BINARY + "' play --size 540x960 --trace trace.jsonl > log.txt 2>&1";
        const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
        ASSERT_EQ(posix_spawn(&child, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    }
    // A click at a point of the 540 x 960 window, measured from its top left.
    int Click(const std::string& window, int x, int y) {
        return std::system(("xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) +
                            " sleep 0.15 mousedown 1 sleep 0.05 mouseup 1")
                               .c_str());
    }
    std::string Log() const { return ReadAll(folder / "log.txt"); }
    fs::path Trace() const { return folder / "trace.jsonl"; }
    // Taps are tried again until they take, so a busy machine only slows the
    // steps down: the title ignores taps until it has faded in, and the
    // balloon of a first visit covers the world's page while it flies.
    bool Until(const std::function<void()>& act, const std::string& event, int count, int tries) const {
        for (int attempt = 0; attempt < tries; ++attempt) {
            act();
            if (WaitCount(Trace(), event, count, 3s)) return true;
        }
        return false;
    }
    int Key(const std::string& window, const std::string& key) const {
        return std::system(("xdotool key --window " + window + " " + key).c_str());
    }
    // From the title into the first level and back to the level selection.
    void IntoTheFirstLevelAndBack(const std::string& window) {
        const fs::path trace = Trace();
        std::this_thread::sleep_for(1s);
        EXPECT_EQ(Count(trace, "WorldSelected"), 0) << "the first menu opens on the title screen";
        ASSERT_TRUE(Until([&] { Click(window, 270, 480); }, "WorldSelected", 1, 20)) << Log();
        // The first level's plate sits low on the left of the world's page.
        ASSERT_TRUE(Until([&] { Click(window, 162, 816); }, "LevelButtonClick", 1, 30))
            << "the first level's plate took no tap";
        ASSERT_TRUE(WaitCount(trace, "TileRefreshed", 1, 60s)) << Log();
        // The level's own menu opens with Escape (which closes it again); its menu button leads back.
        ASSERT_TRUE(Until(
            [&] {
                Key(window, "Escape");
                std::this_thread::sleep_for(1500ms);
                Click(window, 345, 530);
            },
            "WorldSelected", 2, 12))
            << "the return opens the level selection at once";
    }

    fs::path folder;
    pid_t child = -1;
    pid_t server = -1;
};

TEST_F(MenuEndToEndTest, FromTheTitleIntoTheFirstLevelAndBackToTheLevelSelection) {
    Start();
    const std::string window = FindGameWindow();
    ASSERT_FALSE(window.empty()) << Log();
    IntoTheFirstLevelAndBack(window);
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(CloseGame(child), 0);
}

TEST_F(MenuEndToEndTest, AfterALevelTheTitleKeepsItsAchievementsAndEscapeClosesTheWorldsInfoFirst) {
    Start();
    const std::string window = FindGameWindow();
    ASSERT_FALSE(window.empty()) << Log();
    IntoTheFirstLevelAndBack(window);
    if (HasFatalFailure()) return;
    const fs::path trace = Trace();
    std::this_thread::sleep_for(1500ms);
    // Escape leads from the level selection back to the title.
    Key(window, "Escape");
    std::this_thread::sleep_for(1500ms);

    // The star button at the title's lower left takes the tap itself: it
    // clicks, and the play button under it never opens the map.
    const int clicks = Count(trace, "SFX_ButtonClick");
    Click(window, 75, 860);
    EXPECT_TRUE(WaitCount(trace, "SFX_ButtonClick", clicks + 1, 5s)) << "no achievements button to take the tap";
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(Count(trace, "WorldSelected"), 2) << "the tap went through to the play button";
    // The achievements close with Escape; the title's play button opens the map again.
    Key(window, "Escape");
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(Until([&] { Click(window, 270, 480); }, "WorldSelected", 3, 10)) << Log();
    std::this_thread::sleep_for(1500ms);

    // The world's info opens from the top bar; Escape closes it and leaves the
    // map open, so the first level's plate takes the next tap.
    Click(window, 465, 65);
    std::this_thread::sleep_for(1500ms);
    Key(window, "Escape");
    std::this_thread::sleep_for(1500ms);
    const int levelTaps = Count(trace, "LevelButtonClick");
    Click(window, 162, 816);
    EXPECT_TRUE(WaitCount(trace, "LevelButtonClick", levelTaps + 1, 10s)) << "Escape left the map, or the info stayed";
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(CloseGame(child), 0);
}

} // namespace

#endif
