// The heartbeat that tells a player from outside that the game's frames go on.
#include "app/FrameHeartbeat.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace quillmere {
namespace {

namespace fs = std::filesystem;

// A missing or empty file leaves the -1 in place, which no real frame count equals.
long long Written(const fs::path& file) {
    std::ifstream in(file);
    long long frames = -1;
    in >> frames;
    return frames;
}

TEST(FrameHeartbeatTest, WritesTheFramesRunAtMostTwiceASecond) {
    // The process number in the name keeps test runs at the same time from sharing a file.
    const fs::path file = fs::temp_directory_path() / ("quillmere-heartbeat-" + std::to_string(::getpid()));
    engine::Runtime runtime;
    FrameHeartbeat heartbeat(file);
    std::string error;
    ASSERT_TRUE(heartbeat.Beat(error)) << error;
    EXPECT_EQ(Written(file), 0);
    for (int frame = 0; frame < 5; ++frame) heartbeat.EndFrame(runtime);
    EXPECT_EQ(Written(file), 0) << "five quick frames write nothing new";
    // Just over half a second, so the next frame may write again. It writes 6, the five quick
    // frames and itself, as frames are counted even when nothing is written.
    std::this_thread::sleep_for(std::chrono::milliseconds(550));
    heartbeat.EndFrame(runtime);
    EXPECT_EQ(Written(file), 6);
    fs::remove(file);
}

// The folder does not exist, so no write can succeed.
TEST(FrameHeartbeatTest, AFileThatCannotBeWrittenIsSaidOnce) {
    FrameHeartbeat heartbeat(fs::temp_directory_path() / "quillmere-no-such-folder" / "beat");
    std::string error;
    EXPECT_FALSE(heartbeat.Beat(error));
    EXPECT_NE(error.find("quillmere-no-such-folder"), std::string::npos) << error;

    engine::Runtime runtime;
    engine::LogCapture log;
    // Both waits are long enough for a new write to be tried, so two attempts fail and yet only
    // one entry may reach the log.
    for (int beat = 0; beat < 2; ++beat) {
        std::this_thread::sleep_for(std::chrono::milliseconds(550));
        heartbeat.EndFrame(runtime);
    }
    EXPECT_EQ(log.Entries().size(), 1u);
}

} // namespace
} // namespace quillmere
