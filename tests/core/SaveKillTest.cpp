// Kills a process in the middle of its saves, many times, and checks that
// the file always holds one whole record: the one before or the one after.
#include "core/SaveManager.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace quillmere {
namespace {

namespace fs = std::filesystem;

constexpr int Rounds = 150;

WorldSaveData World(std::size_t levels, std::int32_t rank) {
    WorldSaveData world(levels, true);
    for (auto& level : world.levelSaveData) level = LevelSaveData(true, rank, false);
    return world;
}

TEST(SaveKillTest, AKilledSaveLeavesTheOldOrTheNewRecord) {
    std::string pattern = (fs::temp_directory_path() / "quillmere-kill-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    const SaveManager saves(folder);
    // Two records of different sizes, so a half-written file could not pass
    // for either.
    const WorldSaveData small = World(2, 1);
    const WorldSaveData large = World(40, 3);
    ASSERT_TRUE(saves.Save(small, SaveManager::WorldFileName, "0"));

    // Kill within a few saves' time, measured here, so kills land before,
    // during and after the writes.
    const auto start = std::chrono::steady_clock::now();
    for (int save = 0; save < 10; ++save)
        ASSERT_TRUE(saves.Save(save % 2 ? small : large, SaveManager::WorldFileName, "0"));
    const auto perSave = (std::chrono::steady_clock::now() - start) / 10;
    auto longest = std::chrono::duration_cast<std::chrono::microseconds>(perSave * 6).count() + 200;

    std::mt19937 random(20240611);
    int seenOld = 0;
    int seenNew = 0;
    WorldSaveData onDisk = small;
    for (int round = 0; round < Rounds; ++round) {
        // A busy machine saves more slowly than measured: when no save has
        // got through for a while, wait longer.
        if (round % 25 == 24 && seenNew == 0) longest *= 2;
        const WorldSaveData& next = onDisk == small ? large : small;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::LogCapture quiet;
            for (;;) {
                saves.Save(next, SaveManager::WorldFileName, "0");
                saves.Save(onDisk, SaveManager::WorldFileName, "0");
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<long>(0, longest)(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        const auto read = saves.Read<WorldSaveData>(SaveManager::WorldFileName, "0");
        ASSERT_EQ(read.status, SaveFileStatus::Loaded) << "round " << round << ": " << read.problem;
        ASSERT_TRUE(*read.record == small || *read.record == large) << "round " << round;
        ++(*read.record == onDisk ? seenOld : seenNew);
        onDisk = *read.record;
    }
    EXPECT_GT(seenNew, 0) << "some kills came after a whole save";
    EXPECT_GT(seenOld, 0) << "some came before one was through";
    fs::remove_all(folder);
}

} // namespace
} // namespace quillmere
