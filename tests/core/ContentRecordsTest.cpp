/*
 * Fills content records by hand, without loading data files, and reads them back through their
 * methods to pin down fallbacks, defaults and fixed list lengths. The two list checks change the
 * record they are called on and return true when they had to correct it, so a test looks at the
 * return value, the log and the resulting list together. Draws use a fixed seed and repeat from
 * run to run.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/HexJointDatabase.h"
#include "core/HexagonData.h"
#include "core/LevelData.h"
#include "core/SceneData.h"
#include "core/WorldData.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace quillmere {
namespace {

TEST(SceneInfo, TheSceneNameFallsBackToTheReferencedScene) {
    SceneData record("Menu");
    record.sceneInfo.scene = "MenuScene";
    EXPECT_EQ(record.SceneInfo().SceneName(), "MenuScene");
    record.sceneInfo.sceneName = "Elsewhere";
    EXPECT_EQ(record.SceneInfo().SceneName(), "Elsewhere");
    EXPECT_EQ(record.SceneInfo().SceneObject(), "MenuScene");
    SceneInfo info = record.SceneInfo();
    info.ResetScene();
    EXPECT_TRUE(info.SceneName().empty());
    EXPECT_EQ(record.SceneInfo().SceneName(), "Elsewhere"); // a copy was reset
}

TEST(WorldData, TheLevelCountCheckPadsOrCutsToSeven) {
    std::vector<LevelData> levels(9);
    // Five levels must gain two null entries at the end; nine must lose the last two and keep the
    // first seven pointers in order. Both lengths log the same message.
    for (std::size_t cut : {5u, 9u}) {
        engine::LogCapture log;
        WorldData world("world3");
        for (std::size_t i = 0; i < cut; ++i) world.levels.push_back(&levels[i]);
        EXPECT_TRUE(world.CheckLevelCount());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Level count for world3 exceeds 7"));
        ASSERT_EQ(world.Levels().size(), 7u);
        for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(world.Levels()[i], i < cut ? &levels[i] : nullptr);
    }
    engine::LogCapture log;
    WorldData seven("world0");
    for (std::size_t i = 0; i < 7; ++i) seven.levels.push_back(&levels[i]);
    EXPECT_FALSE(seven.CheckLevelCount());
    EXPECT_TRUE(log.Entries().empty());
}

TEST(HexagonData, TheElevationOffsetDefaultsToStraightUp) {
    HexagonData hex;
    hex.elevationRate = 0.1f;
    EXPECT_EQ(hex.ElevationOffset(), glm::vec3(0.0f, 0.1f, 0.0f));
    hex.elevationDir = {1.0f, 2.0f, 0.0f};
    // The direction is not normalised: its length scales the offset, so (1, 2, 0) at rate 0.1
    // gives (0.1, 0.2, 0).
    EXPECT_EQ(hex.ElevationOffset(), glm::vec3(0.1f, 0.2f, 0.0f));
}

TEST(HexagonData, PathfinderTemplatesAreDrawnUniformlyAtEveryCall) {
    HexagonData hex;
    engine::Random random(7);
    EXPECT_TRUE(hex.PathfinderPawnPrefab(random).IsEmpty());
    hex.pathfinderPawnPrefabs = {{"Pawn_A"}, {"Pawn_B"}, {"Pawn_C"}};
    std::set<std::string> drawn;
    // With three equally likely templates, the chance that 60 draws miss one is far below one in a
    // million.
    for (int i = 0; i < 60; ++i) drawn.insert(hex.PathfinderPawnPrefab(random).name);
    EXPECT_EQ(drawn, (std::set<std::string>{"Pawn_A", "Pawn_B", "Pawn_C"}));
}

TEST(LevelData, ALevelWithoutWeatherHasAnEmptyWeather) {
    LevelData level;
    EXPECT_EQ(level.Weather().data, nullptr);
    EXPECT_EQ(level.Weather().countDown, 0);
}

TEST(HexJointDatabase, TheCheckRebuildsTheRunTemplatesToTheAmount) {
    engine::LogCapture log;
    HexJointDatabase joints("Joints");
    joints.jointPrefabs = {{"J1"}, {}, {"J3"}, {"J4"}, {"J5"}};
    EXPECT_TRUE(joints.CheckJointPrefabs());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "You should add exactly 6 prefabas in the Database!"));
    // The empty second entry is dropped, the four named ones close up in their order, and two
    // empty references fill the list to six.
    EXPECT_EQ(joints.JointPrefabs(), (std::vector<TemplateRef>{{"J1"}, {"J3"}, {"J4"}, {"J5"}, {}, {}}));

    joints.jointPrefabs = {{"J1"}, {"J2"}, {"J3"}, {"J4"}, {"J5"}, {"J6"}, {"J7"}};
    EXPECT_TRUE(joints.CheckJointPrefabs());
    EXPECT_EQ(joints.JointPrefabs().size(), 6u);
    EXPECT_EQ(joints.JointPrefabs().back().name, "J6");
    // The call before cut J7 and left six named entries, so this one finds nothing to correct.
    EXPECT_FALSE(joints.CheckJointPrefabs());
}

} // namespace
} // namespace quillmere
