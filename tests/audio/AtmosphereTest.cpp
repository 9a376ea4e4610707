/*
 * Runs small scenes frame by frame and checks how a weather change moves the look, the particles
 * and the rain sound, how wind puffs are timed and which render scale applies. Weather arrives as
 * a static event, not as a call on the handler, so the fixture clears the listeners before and
 * after each test. It also registers the profile, effect and sound under the names its weather
 * data refers to. Fixed time steps let a fade or a pause be checked after a known number of
 * frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "art/ProfileLibrary.h"
#include "art/SoundLibrary.h"
#include "audio/AudioManager.h"
#include "audio/PostProcessHandler.h"
#include "audio/WindHandler.h"
#include "audio/WindParticleHandler.h"
#include "core/EventsManager.h"
#include "core/Weather.h"
#include "core/WeatherData.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/PostProcessVolume.h"
#include "engine/Preferences.h"
#include "engine/RenderSettings.h"
#include "engine/Runtime.h"

using namespace quillmere;

namespace {

class AtmosphereTest : public ::testing::Test {
protected:
    AtmosphereTest() {
        EventsManager::ClearAllForTests();
        // The process id and the test's name keep tests that run at the same time from sharing one
        // preferences file.
        file = std::filesystem::temp_directory_path() /
               ("quillmere-atmosphere-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
        runtime.Provide(std::make_shared<engine::Preferences>(file));
        // Six seconds long, which is shorter than the ten seconds the fade test waits, so a rain
        // sound that did not loop would have ended by then.
        runtime.Get<art::SoundLibrary>().Add("Sound_Rain", [] { return art::SoundSynth(6.0f, true); });
        runtime.Get<art::ProfileLibrary>().Add("PostProcess_Rain", {});
        runtime.Templates().Register("VFX_Rain", [](engine::GameObject& root) {
            root.CreateChild("Particles").AddComponent<engine::ParticleSystem>();
        });
        rain.weatherVolume = "PostProcess_Rain";
        rain.weatherVFX.name = "VFX_Rain";
        rain.weatherClip = "Sound_Rain";
    }
    ~AtmosphereTest() override {
        EventsManager::ClearAllForTests();
        std::filesystem::remove(file);
    }

    // A level scene: camera, sound service and a handler whose look starts off.
    PostProcessHandler& BuildLevel(engine::Runtime& rt) {
        engine::GameObject& camera = rt.CreateObject("Main Camera");
        camera.SetTag(engine::Camera::kMainCameraTag);
        camera.AddComponent<engine::Camera>();
        rt.CreateObject("AudioManager").AddComponent<AudioManager>();
        engine::GameObject& object = rt.CreateObject("PostProcess");
        auto& look = object.AddComponent<engine::PostProcessVolume>();
        look.SetWeight(0.0f);
        auto& handler = object.AddComponent<PostProcessHandler>();
        handler.volume = &look;
        // Two seconds are 120 frames at 1/60 s, so each frame moves the weight by 1/120.
        handler.weatherInterpolationTime = 2.0f;
        handler.renderPipeline = &rt.Get<engine::RenderSettings>();
        // The two scales differ so that the resulting value tells which one was applied.
        handler.menuRenderScale = 1.0f;
        handler.gameRenderScale = 0.5f;
        return handler;
    }
    // The same event both starts and ends the rain: raised with changed set it fades the weather
    // in, and raised so again it fades it out. With changed false it must leave the look alone.
    void Flip(bool changed = true) { EventsManager::WeatherUpdate.Raise(Weather{&rain, 3}, 3, changed); }
    engine::PostProcessVolume& Look() { return *runtime.FindObjectOfType<engine::PostProcessVolume>(); }
    // Counts playing sources by the name of their clip, so a rain sound started twice would show
    // as 2. A source that still holds the clip but has stopped is not counted.
    int RainPlaying() {
        int count = 0;
        for (engine::AudioSource* source : runtime.FindObjectsOfType<engine::AudioSource>())
            if (source->Clip() && source->Clip()->Name() == "Sound_Rain" && source->IsPlaying()) ++count;
        return count;
    }

    std::filesystem::path file;
    engine::Runtime runtime;
    WeatherData rain;
};

} // namespace

TEST_F(AtmosphereTest, TheMenuAndTheLevelsEachGetTheirRenderScale) {
    // isMenu is set after the handler has been added, so the handler must choose its scale later
    // than that.
    runtime.RegisterScene("Menu", [this](engine::Runtime& rt, engine::Scene&) { BuildLevel(rt).isMenu = true; });
    runtime.RegisterScene("Level", [this](engine::Runtime& rt, engine::Scene&) { BuildLevel(rt); });
    // The level comes first, so the menu has to raise the scale from 0.5 to 1, not merely leave it
    // untouched.
    runtime.LoadScene("Level");
    EXPECT_FLOAT_EQ(runtime.Get<engine::RenderSettings>().RenderScale(), 0.5f);
    runtime.LoadScene("Menu");
    EXPECT_FLOAT_EQ(runtime.Get<engine::RenderSettings>().RenderScale(), 1.0f);
}

TEST_F(AtmosphereTest, AWeatherFadesInWithItsEffectAndSoundAndOutAgain) {
    runtime.RegisterScene("Level", [this](engine::Runtime& rt, engine::Scene&) { BuildLevel(rt); });
    runtime.LoadScene("Level");
    // One frame lets the scene's components start before the event is raised.
    runtime.Step(1.0f / 60.0f);
    Flip(false);
    EXPECT_FLOAT_EQ(Look().Weight(), 0.0f) << "only a flip changes the look";
    Flip();
    PostProcessHandler& handler = *runtime.FindObjectOfType<PostProcessHandler>();
    ASSERT_TRUE(handler.vfxWeather);
    // The effect hangs on the camera, so it moves along with the view.
    EXPECT_EQ(handler.vfxWeather->GetTransform().Parent(), &engine::Camera::Main()->GetTransform());
    EXPECT_EQ(Look().Profile()->name, "PostProcess_Rain");
    EXPECT_EQ(RainPlaying(), 1);
    runtime.StepFrames(60, 1.0f / 60.0f);
    // Sixty frames are one of the two seconds. The tolerance of 0.02 covers a little over two
    // frames.
    EXPECT_NEAR(Look().Weight(), 0.5f, 0.02f);
    // One frame more than the 60 that remain, so that rounding in the summed steps cannot leave
    // the fade just short of its end.
    runtime.StepFrames(61, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Look().Weight(), 1.0f);
    runtime.StepFrames(600, 1.0f / 60.0f);
    EXPECT_EQ(RainPlaying(), 1) << "the ambience loops while the weather lasts";

    Flip();
    auto* particles = handler.vfxWeather->GetComponentInChildren<engine::ParticleSystem>();
    // Fifty frames bring the weight down to about 0.58 and the next twenty to about 0.42, so the
    // effect must stop between the two checks.
    runtime.StepFrames(50, 1.0f / 60.0f);
    EXPECT_TRUE(particles->IsEmitting());
    runtime.StepFrames(20, 1.0f / 60.0f);
    EXPECT_FALSE(particles->IsEmitting()) << "past half way the effect stops";
    EXPECT_EQ(RainPlaying(), 1);
    // This makes 130 frames since the second flip, past the two-second fade. The sound ends with
    // the fade, not with the particles.
    runtime.StepFrames(60, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Look().Weight(), 0.0f);
    EXPECT_EQ(RainPlaying(), 0);
}

TEST_F(AtmosphereTest, AWindEffectPuffsAfterItsPauseInRealTimeAndAgainAfterEachStop) {
    engine::GameObject& low = runtime.CreateObject("BotLeft");
    low.GetTransform().SetPosition({-2.0f, 0.0f, -1.0f});
    engine::GameObject& high = runtime.CreateObject("TopRight");
    high.GetTransform().SetPosition({2.0f, 5.0f, 1.0f});
    engine::GameObject& object = runtime.CreateObject("Wind");
    // Kept inactive while it is put together, so that the components wake only once the corners,
    // delays and child are in place.
    object.SetActive(false);
    auto& wind = object.AddComponent<WindHandler>();
    wind.botLeft = &low;
    wind.topRight = &high;
    // Equal bounds take the chance out of the pause: it is exactly three seconds.
    wind.minDelay = 3.0f;
    wind.maxDelay = 3.0f;
    engine::GameObject& puff = object.CreateChild("Puff");
    puff.GetTransform().SetPosition({0.0f, 0.7f, 0.0f});
    auto& particles = puff.AddComponent<engine::ParticleSystem>();
    particles.playOnAwake = false;
    particles.startLifetime = 1.0f;
    auto& relay = puff.AddComponent<WindParticleHandler>();
    // Passes the end of a puff on to the wind, which starts its next pause from there.
    relay.onParticleStop.push_back([&wind](WindParticleHandler& handler) { wind.OnParticleStop(handler); });
    object.SetActive(true);

    // Game time stands still, so a pause counted in game time would never end. The steps below
    // still advance real time.
    runtime.GetClock().timeScale = 0.0f;
    runtime.Step(0.5f);
    const glm::vec3 first = puff.GetTransform().Position();
    // The height stays that of the puff itself, although the corners lie at 0 and 5; only x and z
    // are drawn from between them.
    EXPECT_FLOAT_EQ(first.y, 0.7f);
    EXPECT_GE(first.x, -2.0f);
    EXPECT_LE(first.x, 2.0f);
    EXPECT_GE(first.z, -1.0f);
    EXPECT_LE(first.z, 1.0f);
    // Four steps are two seconds of the pause, too early for a puff; the two that follow complete
    // the three.
    runtime.StepFrames(4, 0.5f);
    EXPECT_EQ(particles.ParticleCount(), 0);
    runtime.StepFrames(2, 0.5f);
    EXPECT_EQ(particles.ParticleCount(), 1) << "a puff three seconds of real time after the first frame";
    EXPECT_EQ(wind.randomPos, puff.GetTransform().Position());

    // The puff lives out its second of game time and stops, then the wind waits again.
    runtime.GetClock().timeScale = 1.0f;
    runtime.StepFrames(2, 0.5f);
    EXPECT_EQ(particles.ParticleCount(), 0);
    // Five steps are 2.5 seconds after the stop, still within the pause; the sixth reaches three.
    runtime.StepFrames(5, 0.5f);
    EXPECT_EQ(particles.ParticleCount(), 0);
    runtime.Step(0.5f);
    EXPECT_EQ(particles.ParticleCount(), 1) << "and three seconds after the stop it puffs again";
}

// The menu's sound service lives on through the levels: leaving a level while
// it rains (or while effects are off) leaves no rain in the menu.
TEST_F(AtmosphereTest, LeavingALevelInItsWeatherTakesTheWeathersSoundAlong) {
    runtime.RegisterScene("Menu", [](engine::Runtime& rt, engine::Scene&) {
        engine::GameObject& object = rt.CreateObject("AudioManager");
        // Inactive until IsPersistent is set, so that the service already knows it must outlive
        // its scene when it wakes.
        object.SetActive(false);
        object.AddComponent<AudioManager>().IsPersistent = true;
        object.SetActive(true);
    });
    runtime.RegisterScene("Level", [this](engine::Runtime& rt, engine::Scene&) { BuildLevel(rt); });
    for (bool effectsOff : {false, true}) {
        SCOPED_TRACE(effectsOff ? "effects off" : "effects on");
        runtime.LoadScene("Menu");
        runtime.StepFrames(2);
        runtime.LoadScene("Level");
        runtime.StepFrames(2);
        if (effectsOff) EventsManager::VolumeSet.Raise(SoundTypes::SFX, 0.0f);
        Flip();
        // 130 frames take the weather past its two-second fade, so the level is left in full rain.
        runtime.StepFrames(130, 1.0f / 60.0f);
        EXPECT_EQ(RainPlaying(), effectsOff ? 0 : 1);
        runtime.LoadScene("Menu");
        // Turning the effects up again in the menu would bring back a rain that had only been
        // silenced and not stopped.
        EventsManager::VolumeSet.Raise(SoundTypes::SFX, 1.0f);
        runtime.StepFrames(10, 1.0f / 60.0f);
        EXPECT_EQ(RainPlaying(), 0);
    }
}
