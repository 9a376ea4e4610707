/*
 * Checks how the scene service changes scenes over several frames, when a level change clears
 * quest progress, and how a change ends if its scene does not exist. The setup registers empty
 * scenes, makes Menu the active one and then wakes the service; the tests ask for changes and step
 * the runtime until the active scene's name shows the result. W0L2 is the one level scene
 * registered, so level 2 of the first world can load while level 4 cannot.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgressFixture.h"
#include "core/SceneData.h"
#include "engine/Log.h"
#include "level/ScenesManager.h"

namespace quillmere {
namespace {

class ScenesManagerTest : public testing::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        menu.sceneInfo = {"Menu", "Menu"};
        loading.sceneInfo = {"Loading", "Loading"};
        for (const char* name : {"Menu", "Loading", "W0L2"})
            runtime->RegisterScene(name, [](engine::Runtime&, engine::Scene&) {});
        runtime->LoadScene("Menu");
        engine::GameObject& object = runtime->CreateObject("ScenesManager");
        object.SetActive(false);
        scenes = &object.AddComponent<ScenesManager>();
        scenes->scn_Menu = &menu;
        scenes->scn_Loading = &loading;
        scenes->IsPersistent = true;
        object.SetActive(true);
    }

    std::string Active() { return runtime->ActiveScene().Name(); }

    // Frames until the active scene changes, at most a second's worth.
    int FramesUntilActive(const std::string& name) {
        // The name is checked after a step, so a scene that is already active still gives 1. The
        // result is -1 after 60 steps without it, which is why callers compare with 0.
        for (int frame = 1; frame <= 60; ++frame) {
            runtime->Step(1.0f / 60.0f);
            if (Active() == name) return frame;
        }
        return -1;
    }

    SceneData menu{"Menu"};
    SceneData loading{"Loading"};
    ScenesManager* scenes = nullptr;
};

TEST_F(ScenesManagerTest, AChangeLoadsInTheBackgroundAndRecognisesTheMenuOnlyOnceItIsActive) {
    EXPECT_TRUE(scenes->IsSceneOfType(SceneType::MENU));
    scenes->ChangeScene(SceneType::LOADING);
    runtime->Step(1.0f / 60.0f);
    EXPECT_EQ(Active(), "Menu") << "the load takes frames";
    EXPECT_GT(FramesUntilActive("Loading"), 0);
    EXPECT_FALSE(scenes->IsSceneOfType(SceneType::MENU));
    EXPECT_TRUE(scenes->IsSceneOfType(SceneType::LOADING));
    EXPECT_FALSE(scenes->IsSceneOfType(SceneType::GAME));
    EXPECT_EQ(ScenesManager::Instance(), scenes) << "the service outlives the scene it was made in";

    scenes->ChangeScene(SceneType::GAME);
    // Loading is the active scene here, so -1 means Menu did not come up in 60 frames.
    EXPECT_EQ(FramesUntilActive("Menu"), -1) << "GAME changes nothing";
    scenes->ChangeScene(SceneType::MENU);
    EXPECT_GT(FramesUntilActive("Menu"), 0);
    EXPECT_TRUE(scenes->IsSceneOfType(SceneType::MENU));
}

TEST_F(ScenesManagerTest, TheActivationIsHeldBackUntilTheLoadReportsReady) {
    runtime->LoadSceneAsync("Loading");
    // Measures a load without any hold-back as the yardstick for the one below. If it takes 3
    // frames, the held one must take 4.
    const int plain = FramesUntilActive("Loading");
    ASSERT_GT(plain, 1);
    std::shared_ptr<bool> finished = std::make_shared<bool>(false);
    // The flag is a parameter and not a capture: a coroutine keeps its own copies of its
    // parameters, while the closure object is gone once this statement ends.
    scenes->StartCoroutine([](std::shared_ptr<bool> done) -> engine::Routine {
        co_await ScenesManager::LoadingScene("Menu");
        *done = true;
    }(finished));
    EXPECT_EQ(FramesUntilActive("Menu"), plain + 1) << "allowed one frame after the load reports 0.9";
    EXPECT_FALSE(*finished);
    runtime->Step(1.0f / 60.0f);
    EXPECT_TRUE(*finished) << "the step ends once the load is done";
}

TEST_F(ScenesManagerTest, ARestartSetsTheLevelsQuestsBackToZeroButSelectingFromTheMenuDoesNot) {
    GameManager& game = CreateGame();
    game.SelectLevel(2);
    const Quest& quest = worlds.QuestOf(0, 2, 1);
    // Raised after CreateGame, because the service has to be listening to record the progress.
    EventsManager::QuestProgressUpdate.Raise(quest, 0.5f);
    scenes->ChangeScene(2);
    EXPECT_EQ(game.GetQuestProgress(quest), 0.5f) << "the menu is active: no restart";
    EXPECT_GT(FramesUntilActive("W0L2"), 0) << "a level without a scene name loads the scene it refers to";
    EXPECT_TRUE(scenes->IsSceneActive(2));
    EXPECT_FALSE(scenes->IsSceneOfType(SceneType::MENU));

    EventsManager::QuestProgressUpdate.Raise(quest, 1.0f);
    // The same call as before, but now a level is active instead of the menu, so it counts as a
    // restart. No frame is stepped before the check, so the reset has to happen inside the call.
    scenes->ChangeScene(2);
    EXPECT_EQ(game.GetQuestProgress(quest), 0.0f) << "reset before the scene loads again";
    EXPECT_FALSE(game.AllQuestsCompleted());
}

TEST_F(ScenesManagerTest, ASceneNoSceneBearsEndsTheChangeAndLeavesTheActiveScene) {
    GameManager& game = CreateGame();
    // Selecting the level is enough to start the change; no call to ChangeScene follows.
    game.SelectLevel(4);
    // The capture begins after the selection, so the error must be logged during the six frames
    // stepped next.
    engine::LogCapture log;
    runtime->StepFrames(6);
    EXPECT_EQ(Active(), "Menu");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "W0L4"));
}

} // namespace
} // namespace quillmere
