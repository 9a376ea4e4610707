// Kills a process in the middle of its saves, many times, and checks that
// the file always holds one whole record: the one before or the one after.
#include "content/AchievementsConfig.h"
#include "core/LocalGamesService.h"
#include "core/SaveManager.h"
#include "engine/Log.h"
#include "engine/Preferences.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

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

// What a home holds that must never go backwards: per world file, each level's
// rank, crown and lock; per achievement, whether it is complete.
struct HomeProgress {
    std::map<std::string, int> values;
};

// Reads every file of a home that a bot run writes with the game's own
// readers; every file there must read whole, and without a complaint.
HomeProgress ReadHome(const fs::path& home, const std::vector<AchievementDefinition>& definitions, int round) {
    HomeProgress progress;
    engine::LogCapture log;
    const SaveManager saves(home / "data");
    for (int world = 0; fs::exists(home / "data" / ("WorldSaveData" + std::to_string(world) + ".txt")); ++world) {
        const auto read = saves.Read<WorldSaveData>(SaveManager::WorldFileName, std::to_string(world));
        EXPECT_EQ(read.status, SaveFileStatus::Loaded)
            << "round " << round << ", world " << world << ": " << read.problem;
        if (!read.record) continue;
        const std::string prefix = "world " + std::to_string(world) + " ";
        progress.values[prefix + "open"] = read.record->isUnlocked;
        for (std::size_t level = 0; level < read.record->levelSaveData.size(); ++level) {
            if (!read.record->levelSaveData[level]) continue;
            const LevelSaveData& data = *read.record->levelSaveData[level];
            const std::string name = prefix + "level " + std::to_string(level);
            progress.values[name + " open"] = data.isUnlocked;
            progress.values[name + " rank"] = data.rank;
            progress.values[name + " crown"] = data.platinum;
        }
    }
    if (fs::exists(home / "data" / "PlayerFileName.txt")) {
        const auto player = saves.Read<PlayerSaveData>(SaveManager::PlayerFileName, "");
        EXPECT_EQ(player.status, SaveFileStatus::Loaded) << "round " << round << ": " << player.problem;
    }
    LocalGamesService service(home / "data" / LocalGamesService::FileName);
    service.Configure(definitions);
    for (const Achievement& achievement : service.PlayerAchievements())
        progress.values["achievement " + achievement.id] = achievement.completed;
    const engine::Preferences preferences(home / "config" / engine::Preferences::FileName);
    if (fs::exists(preferences.File())) {
        EXPECT_TRUE(preferences.HasKey("SelectedWorldIndex")) << "round " << round;
    }
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.level, engine::LogLevel::Info) << "round " << round << ": " << entry.message;
    return progress;
}

pid_t StartBot(const fs::path& home, const fs::path& data, int seed) {
    std::vector<std::string> args = {QUILLMERE_BINARY, "--home", home.string(),       "bot",
                                     "--all",          "--seed", std::to_string(seed)};
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string named = "QUILLMERE_DATA=" + data.string();
    std::vector<char*> envp;
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("QUILLMERE_DATA=")) envp.push_back(*variable);
    }
    envp.push_back(named.data());
    envp.push_back(nullptr);
    pid_t child = -1;
    const int started = posix_spawn(&child, QUILLMERE_BINARY, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return started == 0 ? child : -1;
}

// A whole run of the bot over every level, killed at random moments and
// started again in the same home: its saves, achievements and preferences
// always read whole, and nothing earned is ever lost.
TEST(SaveKillTest, AKilledBotRunLosesNothingItEarned) {
    std::string pattern = (fs::temp_directory_path() / "quillmere-kill-bot-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path home = pattern;
    const fs::path data = fs::path(QUILLMERE_SOURCE_DIR) / "data";
    const AchievementsLoadResult achievements = AchievementsConfig::Load(data);
    ASSERT_TRUE(achievements.Ok());

    std::mt19937 random(20261225);
    HomeProgress before;
    constexpr int BotRounds = 12;
    for (int round = 0; round < BotRounds; ++round) {
        const pid_t child = StartBot(home, data, round + 1);
        ASSERT_GT(child, 0);
        // From its start-up, through the first saves, to well into the run.
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 2500)(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        const HomeProgress now = ReadHome(home, achievements.definitions, round);
        for (const auto& [key, value] : before.values) {
            const auto found = now.values.find(key);
            ASSERT_NE(found, now.values.end()) << "round " << round << ": " << key << " is gone";
            EXPECT_GE(found->second, value) << "round " << round << ": " << key << " went backwards";
        }
        before = now;
    }
    EXPECT_FALSE(before.values.empty()) << "no run got as far as its first save";
    fs::remove_all(home);
}

} // namespace
} // namespace quillmere
