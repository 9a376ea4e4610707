/*
 * Loads the menu scene over the shipped content twice and checks that the services it brings
 * outlive it without being doubled. The first load must create the game, scenes and play service
 * managers, connect them to the catalogue and write the first save files into the fixture's
 * temporary home. After the second load the same instances must still be there, with the same
 * number of event handlers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "ShippedContentFixture.h"
#include "content/ContentLoader.h"
#include "content/MenuScene.h"
#include "core/EventsManager.h"
#include "core/LocalGamesService.h"
#include "core/PlayServiceManager.h"
#include "core/SaveManager.h"
#include "engine/Folders.h"
#include "engine/Runtime.h"
#include "level/GameManager.h"
#include "level/ScenesManager.h"

namespace quillmere {
namespace {

class MenuSceneTest : public testing::ShippedContentFixture {};

TEST_F(MenuSceneTest, TheMenuHoldsTheLastingServicesOnce) {
    ASSERT_TRUE(MenuScene::Register(*runtime, *content.catalogue, Data()));
    EXPECT_FALSE(runtime->Get<LocalGamesService>().Definitions().empty());
    runtime->LoadScene("Menu");
    runtime->StepFrames(2);
    GameManager* game = GameManager::Instance();
    ScenesManager* scenes = ScenesManager::Instance();
    PlayServiceManager* play = PlayServiceManager::Instance();
    ASSERT_TRUE(game);
    ASSERT_TRUE(scenes);
    ASSERT_TRUE(play);
    EXPECT_EQ(game->worldDB, &content.catalogue->Worlds());
    EXPECT_TRUE(scenes->IsSceneOfType(SceneType::MENU));
    EXPECT_TRUE(play->IsPlayerSignedIn());
    EXPECT_TRUE(std::filesystem::exists(SaveManager().PathOf(SaveManager::WorldFileName, "0")))
        << "the first launch made the save files";
    // Handler counts show up a second set of services: if a copy also subscribed on the second
    // load, this number would grow and each event would be handled twice.
    EXPECT_EQ(EventsManager::GridSetup.Count(), 1u);

    runtime->LoadScene("Menu");
    runtime->StepFrames(2);
    EXPECT_EQ(GameManager::Instance(), game) << "returning to the menu keeps the first services";
    EXPECT_EQ(ScenesManager::Instance(), scenes);
    EXPECT_EQ(PlayServiceManager::Instance(), play);
    // The instance pointer alone could stay the same while a duplicate object lingered in the
    // scene, so the objects are counted too.
    EXPECT_EQ(runtime->FindObjectsOfType<GameManager>(true).size(), 1u);
    EXPECT_EQ(EventsManager::GridSetup.Count(), 1u);
    // The level flow (the game's one undo handler), the play service and the sound service.
    EXPECT_EQ(EventsManager::Undo.Count(), 3u);
}

} // namespace
} // namespace quillmere
