/*
 * Runs the shipped content through the menu and into a level to check the level's look, ground
 * colour, wind and weather. The fixture registers templates, sounds, looks and scenes before it
 * loads the menu, because levels are opened through the GameManager that is live there. Open picks
 * a level with or without weather and remembers its world; Handler then finds the level's own
 * post-processing handler. The tests compare that handler with the data the level was made from.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "ShippedContentFixture.h"
#include "audio/PostProcessHandler.h"
#include "audio/WindHandler.h"
#include "content/AtmosphereScene.h"
#include "content/AudioScene.h"
#include "content/ContentLoader.h"
#include "content/GameTemplates.h"
#include "content/LevelLook.h"
#include "content/LevelScene.h"
#include "content/MenuScene.h"
#include "core/EventsManager.h"
#include "core/LevelData.h"
#include "core/WeatherData.h"
#include "core/WorldData.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Folders.h"
#include "engine/MeshRenderer.h"
#include "engine/PostProcessVolume.h"
#include "engine/Runtime.h"
#include "level/GameManager.h"

namespace quillmere {
namespace {

class AtmosphereSceneTest : public testing::ShippedContentFixture {
protected:
    void SetUp() override {
        ShippedContentFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the next line would go on to use a catalogue that may not have loaded.
        if (HasFatalFailure()) return;
        Catalogue& catalogue = *content.catalogue;
        GameTemplates::Register(*runtime, catalogue);
        AudioScene::RegisterSounds(*runtime, catalogue);
        AtmosphereScene::RegisterLooks(*runtime, catalogue);
        ASSERT_TRUE(MenuScene::Register(*runtime, catalogue, Data()));
        // The catalogue is captured by reference and used when a level scene is built, so it has
        // to outlive the scene loads.
        LevelScene::RegisterAll(*runtime, catalogue, [&catalogue](engine::Runtime& rt, const LevelData& level) {
            LevelLook::Dress(rt, level, catalogue);
        });
        runtime->LoadScene("Menu");
        runtime->StepFrames(2);
    }

    // Opens the first level that has (or lacks) a weather through the menu's level flow.
    const LevelData* Open(bool withWeather) {
        const auto& worlds = content.catalogue->Worlds().Worlds();
        for (std::size_t w = 0; w < worlds.size(); ++w) {
            const auto& levels = worlds[w]->Levels();
            for (std::size_t l = 0; l < levels.size(); ++l) {
                // Empty places in a world's level list are skipped, and the comparison keeps a
                // level when having a weather record equals the wish.
                if (!levels[l] || (levels[l]->Weather().data != nullptr) != withWeather) continue;
                world = worlds[w];
                // The world is chosen first because the level index counts within it. The result
                // of the wait is not checked here, so the tests assert on Handler themselves.
                GameManager::Instance()->OnWorldSelected(*world, static_cast<std::int32_t>(w));
                GameManager::Instance()->SelectLevel(static_cast<std::int32_t>(l));
                runtime->StepUntil([this] { return Handler() != nullptr; }, 60);
                return levels[l];
            }
        }
        return nullptr;
    }
    // Handlers marked as the menu's are passed over, so this stays null until the level has
    // brought its own.
    PostProcessHandler* Handler() {
        for (PostProcessHandler* handler : runtime->FindObjectsOfType<PostProcessHandler>())
            if (!handler->isMenu) return handler;
        return nullptr;
    }

    const WorldData* world = nullptr;
};

TEST_F(AtmosphereSceneTest, ALevelWithoutWeatherWearsTheDefaultLookOnItsWorldsGround) {
    ASSERT_NE(Open(false), nullptr);
    PostProcessHandler* handler = Handler();
    ASSERT_NE(handler, nullptr);
    engine::PostProcessVolume* look = handler->volume.Get();
    ASSERT_NE(look, nullptr);
    ASSERT_NE(look->Profile(), nullptr);
    EXPECT_EQ(look->Profile()->name, AtmosphereScene::DefaultLook);
    EXPECT_FLOAT_EQ(look->Weight(), 1.0f);
    ASSERT_TRUE(handler->pnl_Background);
    auto* ground = handler->pnl_Background->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(ground->GetMaterial().GetColor(engine::Material::BaseColor), world->LevelColorBackground());
    EXPECT_NE(runtime->FindObjectOfType<WindHandler>(), nullptr);
}

TEST_F(AtmosphereSceneTest, AWeatherTurningOnBringsItsLookEffectAndSound) {
    const LevelData* level = Open(true);
    ASSERT_NE(level, nullptr);
    PostProcessHandler* handler = Handler();
    ASSERT_NE(handler, nullptr);
    // A level with weather starts with its volume at weight 0, which makes the fade below visible.
    EXPECT_FLOAT_EQ(handler->volume->Weight(), 0.0f);
    const Weather& weather = level->Weather();
    // The event is raised by hand with the full countdown, so no tiles have to be placed to turn
    // the weather on.
    EventsManager::WeatherUpdate.Raise(weather, weather.countDown, true);
    ASSERT_TRUE(handler->vfxWeather);
    EXPECT_EQ(handler->vfxWeather->GetTransform().Parent(), &engine::Camera::Main()->GetTransform());
    EXPECT_EQ(handler->volume->Profile()->name, weather.data->WeatherVolume());
    // Seconds become frames at 60 a second, with two to spare: a fade of 1.5 seconds would step 92
    // frames.
    runtime->StepFrames(static_cast<int>(AtmosphereScene::WeatherFadeSeconds * 60.0f) + 2);
    EXPECT_FLOAT_EQ(handler->volume->Weight(), 1.0f);
    int sounding = 0;
    for (engine::AudioSource* source : runtime->FindObjectsOfType<engine::AudioSource>())
        if (source->Clip() && source->Clip()->Name() == weather.data->WeatherClip() && source->IsPlaying()) ++sounding;
    // Exactly one source may play the clip; two would mean the ambience was started twice.
    EXPECT_EQ(sounding, 1);
}

} // namespace
} // namespace quillmere
