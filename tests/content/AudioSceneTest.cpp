/*
 * Checks that the sounds named by the shipped content exist and that the sound service behaves
 * across scenes. Sounds are registered in SetUp, while each test registers the scenes it needs,
 * since whether the menu came first decides which AudioManager a level ends up with. One started
 * in the menu persists into the level, and a level loaded alone gets its own. The last test
 * follows a world's tune from its soft start to its end with the balloon's flight.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "ShippedContentFixture.h"
#include "art/GameSounds.h"
#include "art/SoundLibrary.h"
#include "audio/AudioManager.h"
#include "content/AudioScene.h"
#include "content/ContentLoader.h"
#include "content/LevelScene.h"
#include "content/MenuScene.h"
#include "core/EventsManager.h"
#include "core/WeatherData.h"
#include "core/WorldData.h"
#include "engine/AudioSource.h"
#include "engine/Folders.h"
#include "engine/Runtime.h"
#include "ui/MainMenuLayout.h"
#include "ui/UI_MainMenu.h"

namespace quillmere {
namespace {

class AudioSceneTest : public testing::ShippedContentFixture {
protected:
    void SetUp() override {
        ShippedContentFixture::SetUp();
        // Registering sounds dereferences the catalogue, so a base SetUp that failed has to stop
        // here.
        if (HasFatalFailure()) return;
        AudioScene::RegisterSounds(*runtime, *content.catalogue);
    }

    art::SoundLibrary& Library() { return runtime->Get<art::SoundLibrary>(); }
};

TEST_F(AudioSceneTest, EverySoundTheContentNamesIsThere) {
    // An empty weather list would let the loop below pass without checking a single clip.
    ASSERT_FALSE(content.catalogue->Weathers().empty());
    for (const WeatherData& weather : content.catalogue->Weathers()) {
        SCOPED_TRACE(weather.Name());
        auto clip = Library().Find(weather.WeatherClip());
        ASSERT_NE(clip, nullptr);
        EXPECT_GE(clip->Length(), 5.0f) << "an ambience loops a few seconds";
    }
    for (const WorldData& world : content.catalogue->worlds) {
        SCOPED_TRACE(world.WorldClip());
        // A world needs both its clip and the volume curve the tune is played with; either name
        // may be misspelt on its own.
        EXPECT_NE(Library().Find(world.WorldClip()), nullptr);
        EXPECT_NE(Library().Curve(world.AudioCurve()), nullptr);
    }
    // A headless run renders nothing: clips carry only their lengths.
    EXPECT_TRUE(Library().Find(art::GameSounds::Music)->Samples().empty());
}

TEST_F(AudioSceneTest, TheMenusSoundServiceKeepsItsMusicPlayingIntoALevel) {
    ASSERT_TRUE(MenuScene::Register(*runtime, *content.catalogue, Data()));
    LevelScene::RegisterAll(*runtime, *content.catalogue);
    runtime->LoadScene("Menu");
    runtime->StepFrames(2);
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->IsPersistent);
    ASSERT_EQ(audio->tileDropClips.size(), static_cast<std::size_t>(art::GameSounds::kTileDropVariants));
    for (const auto& clip : {audio->BGM, audio->erase, audio->worldUnlock, audio->buttonClickClip, audio->undo,
                             audio->tileRotateClip, audio->questCompletedClip, audio->levelClearedClip, audio->platinum,
                             audio->starsGameOverClip, audio->screenshot})
        EXPECT_NE(clip, nullptr);
    // The front source is the music because it is the first one started; front() on an empty list
    // would be undefined, hence the assertion.
    ASSERT_FALSE(audio->activeSources.empty());
    engine::AudioSource* music = audio->activeSources.front().Get();
    EXPECT_EQ(music->Clip(), audio->BGM);
    EXPECT_TRUE(music->IsPlaying());

    const LevelData* first = content.catalogue->Worlds().Worlds().front()->Levels().front();
    runtime->LoadScene(first->SceneInfo().SceneName());
    runtime->StepFrames(3);
    // The same object must still be the instance after the level's scene has loaded, although a
    // level loaded alone brings a service of its own.
    EXPECT_EQ(AudioManager::Instance(), audio);
    EXPECT_EQ(runtime->FindObjectsOfType<AudioManager>(true).size(), 1u);
    EXPECT_TRUE(music->IsPlaying());
    // One handler means one service is subscribed. With two, a single rotation would sound twice.
    EXPECT_EQ(EventsManager::SFX_TileRotate.Count(), 1u);
}

// Without a menu before it, the level's service is the instance, is not persistent, and must have
// finished its own start-up to answer events.
TEST_F(AudioSceneTest, ALevelLoadedOnItsOwnBringsItsOwnSoundService) {
    LevelScene::RegisterAll(*runtime, *content.catalogue);
    const LevelData* first = content.catalogue->Worlds().Worlds().front()->Levels().front();
    runtime->LoadScene(first->SceneInfo().SceneName());
    runtime->StepFrames(2);
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_FALSE(audio->IsPersistent);
    EXPECT_TRUE(audio->initiated);
    EventsManager::Undo.Raise();
    // The newest source is at the back of the list, so the sound just started by the event is
    // found there.
    EXPECT_EQ(audio->activeSources.back()->Clip(), audio->undo);
}

TEST_F(AudioSceneTest, TheBalloonFliesToItsWorldsTuneWhichEndsWithTheFlight) {
    const WorldDatabase& worlds = content.catalogue->Worlds();
    ASSERT_TRUE(MenuScene::Register(*runtime, *content.catalogue, Data(), [&worlds](engine::Runtime& rt) {
        MainMenuLayout::Build(rt, worlds, {"https://maker.example.org", "https://social.example.org"});
    }));
    // Straight to the level selection, whose first visit flies the balloon.
    UI_MainMenu::mainMenuAccess = 1;
    // The access count is set before the load because the menu reads it while starting up.
    runtime->LoadScene("Menu");
    auto tune = Library().Find(worlds.Worlds().front()->WorldClip());
    // Looks afresh on each call and demands that the source is playing, so a null result covers
    // both a tune not yet started and one that has stopped.
    auto sourceOfTune = [&]() -> engine::AudioSource* {
        for (engine::AudioSource* source : runtime->FindObjectsOfType<engine::AudioSource>())
            if (source->Clip() == tune && source->IsPlaying()) return source;
        return nullptr;
    };
    ASSERT_TRUE(runtime->StepUntil([&] { return sourceOfTune() != nullptr; }, 120));
    engine::AudioSource* source = sourceOfTune();
    EXPECT_LT(source->Volume(), 0.5f) << "the tune comes in softly";
    // Half a second at 60 frames a second is enough for the volume to climb from below 0.5 to
    // above 0.9.
    runtime->StepFrames(30);
    EXPECT_GT(source->Volume(), 0.9f);
    EXPECT_TRUE(runtime->StepUntil([&] { return sourceOfTune() == nullptr; }, 600));
    // The count is static and outlives this runtime, so it is put back to 0 for the tests that run
    // later in the same process.
    UI_MainMenu::mainMenuAccess = 0;
}

} // namespace
} // namespace quillmere
