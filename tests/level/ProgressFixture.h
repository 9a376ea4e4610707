/*
 * Gives the level tests an in-memory database of worlds, a runtime working out of a temporary home
 * folder, and helpers that store and load save records there. A test may first edit the worlds or
 * store records; it then calls CreateGame, which hands the database to the service and wakes it.
 * World and Player load through the fixture's own SaveManager and not through the service, so they
 * show what has reached the disk. The event bus is shared through static calls, so it is cleared
 * both before and after a test.
 */
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../engine/TemporaryHome.h"
#include "core/EventsManager.h"
#include "core/LevelData.h"
#include "core/PlayerSaveData.h"
#include "core/QuestData.h"
#include "core/SaveManager.h"
#include "core/WorldData.h"
#include "core/WorldDatabase.h"
#include "engine/Folders.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "level/GameManager.h"

namespace quillmere::testing {

// Worlds of seven levels built in memory, each level with three quests named
// "w<world>l<level>q<position>", none hidden unless a test says so.
class ProgressWorlds {
public:
    explicit ProgressWorlds(int worldCount) {
        for (int w = 0; w < worldCount; ++w) {
            WorldData& world = m_Worlds.emplace_back("World" + std::to_string(w));
            for (int l = 0; l < WorldData::levelsCount; ++l) {
                LevelData& level = m_Levels.emplace_back("W" + std::to_string(w) + "L" + std::to_string(l));
                level.sceneInfo.scene = level.recordName;
                for (int q = 0; q < 3; ++q) {
                    QuestData& data = m_Quests.emplace_back();
                    data.questName = "w" + std::to_string(w) + "l" + std::to_string(l) + "q" + std::to_string(q);
                    level.quests.emplace_back(&data, 1, false);
                }
                world.levels.push_back(&level);
            }
            database.worlds.push_back(&world);
        }
    }
    // The database holds addresses inside this object's own deques, so a copy would still point at
    // the original's worlds.
    ProgressWorlds(const ProgressWorlds&) = delete;
    ProgressWorlds& operator=(const ProgressWorlds&) = delete;

    LevelData& Level(int world, int level) {
        // The world's list gives read-only access, but the levels themselves are plain elements of
        // m_Levels, so casting the const away to edit one is well defined.
        return const_cast<LevelData&>(
            *m_Worlds[static_cast<std::size_t>(world)].levels[static_cast<std::size_t>(level)]);
    }
    const Quest& QuestOf(int world, int level, int position) {
        return Level(world, level).quests[static_cast<std::size_t>(position)];
    }
    void Hide(int world, int level, int position) {
        Level(world, level).quests[static_cast<std::size_t>(position)].isHidden = true;
    }

    WorldDatabase database;

private:
    // Deques, because appending to one leaves references to its earlier elements valid. In a
    // vector, growth would move the records and break the addresses already stored in the worlds
    // and quests.
    std::deque<WorldData> m_Worlds;
    std::deque<LevelData> m_Levels;
    std::deque<QuestData> m_Quests;
};

// A home folder of its own, a runtime, a silent bus and the worlds; the
// level flow's service is created on demand, as the menu scene authors it.
class ProgressTest : public ::testing::Test {
protected:
    explicit ProgressTest(int worldCount = 3) : worlds(worldCount) {}

    void SetUp() override {
        EventsManager::ClearAllForTests();
        // The home is switched before the data folder is looked up below, so the saves land in the
        // temporary folder.
        home = testing::EnterTemporaryHome("quillmere-progress-");
        std::filesystem::create_directories(home);
        runtime = std::make_unique<engine::Runtime>();
        saves = SaveManager(engine::Folders::Data());
    }
    void TearDown() override {
        // The runtime goes first, so its objects are destroyed while the bus and the home folder
        // are still there.
        runtime.reset();
        EventsManager::ClearAllForTests();
        testing::LeaveTemporaryHome(home);
    }

    // The service as the menu scene authors it: fields set before it wakes.
    GameManager& CreateGame() {
        engine::GameObject& object = runtime->CreateObject("GameManager");
        // Kept inactive until the fields are set; switching the object on at the end wakes the
        // service with worldDB already in place.
        object.SetActive(false);
        GameManager& game = object.AddComponent<GameManager>();
        game.worldDB = &worlds.database;
        game.IsPersistent = true;
        object.SetActive(true);
        return game;
    }

    std::optional<WorldSaveData> World(int index) const {
        return saves.Load<WorldSaveData>(SaveManager::WorldFileName, std::to_string(index));
    }
    std::optional<PlayerSaveData> Player() const { return saves.Load<PlayerSaveData>(SaveManager::PlayerFileName, ""); }
    // Returns nothing because a fatal assertion needs a void function. A failed save ends this
    // helper but not the test that called it.
    void StoreWorld(const WorldSaveData& world, int index) const {
        ASSERT_TRUE(saves.Save(world, SaveManager::WorldFileName, std::to_string(index)));
    }
    // A world record with every level unlocked at the given rank and crown.
    static WorldSaveData Scored(bool unlocked, std::int32_t rank, bool platinum) {
        // The flag goes into the record and into its levels alike, so Scored(false, 0, false) is a
        // locked world with nothing earned.
        WorldSaveData world(WorldData::levelsCount, unlocked);
        for (auto& level : world.levelSaveData) level = LevelSaveData(unlocked, rank, platinum);
        return world;
    }

    ProgressWorlds worlds;
    std::filesystem::path home;
    std::unique_ptr<engine::Runtime> runtime;
    // Holds a placeholder path until SetUp puts in a manager for the real data folder.
    SaveManager saves{std::filesystem::path("unset")};
};

} // namespace quillmere::testing
