#pragma once

#include <gtest/gtest.h>

#include "GameProcess.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace quillmere::testing {

// A test of the game in a real window, driven by real input events from the
// X server through xdotool. The test gets a virtual screen of its own when
// Xvfb is installed (else it uses its display), so no other window takes its
// pointer, its keys or its focus. The game runs with its home, log, trace and
// heartbeat in the test's folder. The waits follow the game's trace and its
// frames, never the clock alone: a busy machine only slows the steps down,
// and each wait has a deadline after which the test fails saying what it
// waited for.
class GameWindowFixture : public ::testing::Test {
protected:
    // How long the game may take to show its window, and any one step.
    static constexpr std::chrono::seconds kStartLimit{90};
    static constexpr std::chrono::seconds kStepLimit{60};
    // Frames the game runs after an input before it counts as ignored (the
    // screen may still be fading in, or a page sliding).
    static constexpr int kSettleFrames = 30;

    void SetUp() override {
        if (std::system("command -v xdotool > /dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("quillmere-window-" + std::to_string(::getpid()) + "-" + test->name());
        std::filesystem::create_directories(folder / "home");
        if (const char* display = std::getenv("DISPLAY")) m_OuterDisplay = display;
        m_OwnServer = std::system("command -v Xvfb > /dev/null 2>&1") == 0;
        if (m_OwnServer) {
            ASSERT_TRUE(OpenScreen()) << "no virtual screen took a client\n" << ReadAll(folder / "xvfb.txt");
        }
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to open a window on";
    }
    void TearDown() override {
        StopGame();
        StopServer();
        if (m_OuterDisplay)
            ::setenv("DISPLAY", m_OuterDisplay->c_str(), 1);
        else
            ::unsetenv("DISPLAY");
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }

    // Starts `quillmere play` with the arguments, its trace and heartbeat in
    // the folder, and waits until its window is on the screen and has the
    // keyboard's focus.
    void Start(const std::vector<std::string>& args) {
        std::vector<std::string> all{
            QUILLMERE_BINARY, "play",           "--size",      "540x960",
            "--trace",        Trace().string(), "--heartbeat", (folder / "frames.txt").string()};
        all.insert(all.end(), args.begin(), args.end());
        // On a machine where many virtual screens come and go, a game can
        // now and then not reach the test's own one, and stops saying so:
        // the screen and the game are then started again.
        for (int attempt = 0; attempt < 3 && window.empty(); ++attempt) {
            if (attempt > 0) {
                if (!m_OwnServer || !OffScreen()) break;
                StopGame();
                StopServer();
                ASSERT_TRUE(OpenScreen()) << "no virtual screen took a client\n" << ReadAll(folder / "xvfb.txt");
            }
            ASSERT_TRUE(SpawnGame(folder, all, child));
            window = ShownWindow();
        }
        ASSERT_FALSE(window.empty()) << "the game's window was never shown on " << std::getenv("DISPLAY") << "\n"
                                     << Log() << ReadAll(folder / "xvfb.txt");
        ASSERT_EQ(Xdotool("windowfocus --sync " + window), 0) << Log();
    }

    // Starts the game on a level of a world and waits until its board is set.
    void StartLevel(int world, int level, const std::vector<std::string>& more = {}) {
        std::vector<std::string> args{"--world", std::to_string(world), "--level", std::to_string(level)};
        args.insert(args.end(), more.begin(), more.end());
        Start(args);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(WaitCount("TileRefreshed", 1)) << "the level never set its board\n" << Log();
    }

    std::filesystem::path Trace() const { return folder / "trace.jsonl"; }
    std::string Log() const { return ReadAll(folder / "log.txt"); }

    // How often the trace holds the event.
    int Count(const std::string& event) const {
        const std::string all = ReadAll(Trace());
        const std::string needle = "\"event\":\"" + event + "\"";
        int count = 0;
        for (std::size_t at = all.find(needle); at != std::string::npos; at = all.find(needle, at + 1)) ++count;
        return count;
    }
    bool Holds(const std::string& text) const { return ReadAll(Trace()).find(text) != std::string::npos; }

    // The frames the game has run, as its heartbeat last told.
    int Frames() const {
        const std::string text = ReadAll(folder / "frames.txt");
        const int frames = text.empty() ? 0 : std::atoi(text.c_str());
        m_Frames = std::max(m_Frames, frames);
        return m_Frames;
    }

    // Waits until the game has run the frames more; false when it stopped.
    bool WaitFrames(int frames) const { return WaitUntil(FramesRun(frames)); }

    // Waits until the trace holds the event the times given; false when the
    // step's time is up.
    bool WaitCount(const std::string& event, int count) const {
        return WaitUntil([&] { return Count(event) >= count; });
    }

    // Does the act until the trace holds the event the times given, at most
    // the tries given. A try after which the game runs its settling frames
    // without the event was ignored, and is done again.
    bool Until(const std::function<void()>& act, const std::string& event, int count, int tries) const {
        for (int attempt = 0; attempt < tries; ++attempt) {
            act();
            const std::function<bool()> settled = FramesRun(kSettleFrames);
            if (!WaitUntil([&] { return Count(event) >= count || settled(); })) return false;
            // The frame that settled may also be the one that heard the input.
            if (Count(event) >= count) return true;
        }
        return false;
    }

    int Xdotool(const std::string& arguments) const { return std::system(("xdotool " + arguments).c_str()); }
    // A tap at a point of the 540 x 960 window, measured from its top left.
    void Click(int x, int y) const {
        EXPECT_EQ(Xdotool("mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) +
                          " sleep 0.15 mousedown 1 sleep 0.05 mouseup 1"),
                  0);
    }
    // Real key presses to the focused window; the game takes each press in
    // its own frames, in order, however late it reads them.
    void Keys(const std::string& keys) const { EXPECT_EQ(Xdotool("key " + keys), 0); }

    std::filesystem::path folder;
    pid_t child = -1;
    std::string window;

private:
    // A test that holds once the game has run the frames after the call. The
    // count starts at the first beat written after it, as the one read now
    // may be half a second old.
    std::function<bool()> FramesRun(int frames) const {
        return [this, frames, seen = Frames(), from = -1]() mutable {
            const int now = Frames();
            if (from < 0 && now > seen) from = now;
            return from >= 0 && now >= from + frames;
        };
    }

    // Polls until the condition holds; false when the step's time is up or
    // the game has ended.
    bool WaitUntil(const std::function<bool()>& condition) const {
        const auto end = std::chrono::steady_clock::now() + kStepLimit;
        while (std::chrono::steady_clock::now() < end) {
            if (condition()) return true;
            if (Ended()) return condition();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // Whether the game has exited; it is left for CloseGame to collect.
    bool Ended() const {
        siginfo_t info{};
        return child > 0 && ::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid != 0;
    }

    bool OffScreen() const { return Log().find("video driver: offscreen") != std::string::npos; }

    void StopGame() {
        if (child <= 0) return;
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        child = -1;
        // A game started after it counts its frames from the start again.
        std::error_code ignored;
        std::filesystem::remove(folder / "frames.txt", ignored);
        m_Frames = 0;
    }

    // Starts a virtual screen that a client reaches; a server that started
    // but takes no client is let go, and another started.
    bool OpenScreen() {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (StartServer() && Xdotool("getdisplaygeometry > /dev/null 2>&1") == 0) return true;
            StopServer();
        }
        return false;
    }

    // A virtual screen for this test alone; the server writes its display
    // number to the pipe once it takes connections.
    bool StartServer() {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return false;
        const std::string fd = std::to_string(pipeEnds[1]);
        const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                              "1280x1280x24", "-nolisten",  "tcp",      nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        const std::string log = (folder / "xvfb.txt").string();
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        const int spawned = posix_spawnp(&m_Server, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        std::string number;
        char c = 0;
        while (spawned == 0 && ::read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(pipeEnds[0]);
        if (spawned != 0) m_Server = -1;
        if (spawned != 0 || number.empty()) return false;
        ::setenv("DISPLAY", (":" + number).c_str(), 1);
        return true;
    }

    // Asks the server to end, so that it takes its lock file and socket with
    // it; one that has not gone after five seconds is killed.
    void StopServer() {
        if (m_Server <= 0) return;
        ::kill(m_Server, SIGTERM);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (::waitpid(m_Server, nullptr, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end) {
                ::kill(m_Server, SIGKILL);
                ::waitpid(m_Server, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        m_Server = -1;
    }

    // The game's own window once it is mapped. It is looked for by the
    // game's process (the server may hold windows of others) and again until
    // it shows: a search that meets a window closing under it fails with
    // BadWindow, and one made before the window is mapped would find a window
    // that takes no focus.
    std::string ShownWindow() const {
        const std::string search =
            "xdotool search --onlyvisible --pid " + std::to_string(child) + " --name '^Quillmere$' 2>/dev/null";
        const auto end = std::chrono::steady_clock::now() + kStartLimit;
        while (std::chrono::steady_clock::now() < end) {
            const std::string out = Output(search);
            if (!out.empty()) return out.substr(0, out.find('\n'));
            if (Ended() || OffScreen()) return {};
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return {};
    }

    std::optional<std::string> m_OuterDisplay;
    bool m_OwnServer = false;
    pid_t m_Server = -1;
    mutable int m_Frames = 0;
};

} // namespace quillmere::testing
