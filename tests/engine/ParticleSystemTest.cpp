/*
 * Steps particle effects through a Runtime in slices of 0.25 seconds and checks emission, motion,
 * expiry and the stopped notification. The fixture builds each effect with a listener that raises
 * one counter, which all effects of a test share. Tests set their fields after the effect is made
 * and then advance time, so the expected counts follow from rate, lifetime and number of steps.
 */
#include <gtest/gtest.h>

#include "engine/ParticleSystem.h"
#include "engine/Runtime.h"

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // The object is inactive while the component is added, so playOnAwake and the listener are in
    // place before activation can start the effect. The lifetime of 0.5 equals two steps of 0.25.
    ParticleSystem& MakeEffect(bool playOnAwake) {
        GameObject& object = runtime.CreateObject("effect");
        object.SetActive(false);
        auto& effect = object.AddComponent<ParticleSystem>();
        effect.playOnAwake = playOnAwake;
        effect.startLifetime = 0.5f;
        effect.AddStoppedListener([this] { ++stops; });
        object.SetActive(true);
        return effect;
    }

    Runtime runtime;
    int stops = 0;
};

} // namespace

TEST_F(ParticleSystemTest, EmitsAtItsRateWhilePlaying) {
    ParticleSystem& effect = MakeEffect(true);
    effect.emissionRate = 8.0f;
    // Ten seconds outlast the test, so no particle dies and the count is all that was emitted: 8
    // per second over 4 * 0.25 seconds gives 8.
    effect.startLifetime = 10.0f;
    EXPECT_TRUE(effect.IsPlaying());
    runtime.StepFrames(4, 0.25f);
    EXPECT_EQ(effect.ParticleCount(), 8);
    EXPECT_EQ(stops, 0);
}

TEST_F(ParticleSystemTest, ParticlesMoveAndDieAtTheEndOfTheirLifetime) {
    ParticleSystem& effect = MakeEffect(false);
    // Without spread the particle flies straight along +z: 2 units per second for 0.25 seconds
    // gives z = 0.5.
    effect.spreadDegrees = 0.0f;
    effect.startSpeed = 2.0f;
    effect.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    effect.Emit(1);
    ASSERT_EQ(effect.ParticleCount(), 1);
    runtime.Step(0.25f);
    ASSERT_EQ(effect.ParticleCount(), 1);
    const Particle& particle = effect.Particles().front();
    EXPECT_NEAR(particle.position.x, 1.0f, 1e-5f);
    EXPECT_NEAR(particle.position.z, 0.5f, 1e-5f) << "along the forward direction";
    // The age now equals the lifetime of 0.5, which is already enough to die.
    runtime.Step(0.25f);
    EXPECT_EQ(effect.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, EmittingOneIntoAStoppedEffectNotifiesOnceItsParticleDies) {
    ParticleSystem& effect = MakeEffect(false);
    EXPECT_FALSE(effect.IsPlaying());
    effect.Emit(1);
    runtime.Step(0.25f);
    EXPECT_EQ(stops, 0);
    runtime.Step(0.25f);
    EXPECT_EQ(stops, 1);
    runtime.StepFrames(4, 0.25f);
    EXPECT_EQ(stops, 1) << "once per run";
    effect.Emit(1);
    runtime.StepFrames(2, 0.25f);
    EXPECT_EQ(stops, 2);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndNotifiesWhenTheLastParticleHasDied) {
    ParticleSystem& effect = MakeEffect(true);
    effect.emissionRate = 4.0f;
    runtime.StepFrames(2, 0.25f);
    int alive = effect.ParticleCount();
    // With nothing alive here, the checks after Stop would prove nothing.
    ASSERT_GT(alive, 0);
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_FALSE(effect.IsEmitting());
    runtime.Step(0.25f);
    EXPECT_LE(effect.ParticleCount(), alive) << "no new particles";
    EXPECT_EQ(stops, 0) << "particles still alive";
    runtime.StepFrames(2, 0.25f);
    EXPECT_EQ(effect.ParticleCount(), 0);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, StopWithClearNotifiesOnTheNextUpdate) {
    ParticleSystem& effect = MakeEffect(true);
    runtime.Step(0.25f);
    effect.Stop(true);
    EXPECT_EQ(effect.ParticleCount(), 0);
    EXPECT_EQ(stops, 0);
    runtime.Step(0.25f);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, AOneShotRunEndsAfterItsDurationAndItsParticles) {
    ParticleSystem& effect = MakeEffect(false);
    effect.looping = false;
    // Half a second at 4 per second emits 2 particles, the number checked at the end.
    effect.duration = 0.5f;
    effect.emissionRate = 4.0f;
    effect.Play();
    runtime.StepFrames(2, 0.25f);
    EXPECT_FALSE(effect.IsEmitting());
    EXPECT_TRUE(effect.IsPlaying()) << "its particles are still alive";
    int emitted = effect.ParticleCount();
    runtime.StepFrames(2, 0.25f);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(emitted, 2);
}

TEST_F(ParticleSystemTest, GameTimeScaleZeroFreezesIt) {
    ParticleSystem& effect = MakeEffect(false);
    effect.Emit(3);
    runtime.GetClock().timeScale = 0.0f;
    // At normal speed these 2.5 seconds would be five lifetimes.
    runtime.StepFrames(10, 0.25f);
    EXPECT_EQ(effect.ParticleCount(), 3);
    EXPECT_EQ(stops, 0);
}

TEST_F(ParticleSystemTest, EmitRespectsTheParticleLimitAndTheSeedRepeatsThePattern) {
    ParticleSystem& effect = MakeEffect(false);
    effect.maxParticles = 5;
    effect.Emit(9);
    EXPECT_EQ(effect.ParticleCount(), 5);

    ParticleSystem& twin = MakeEffect(false);
    // Makes room under the limit of 5; otherwise the next Emit could add nothing and index 1 would
    // be an old particle.
    effect.Clear();
    effect.SetRandomSeed(42);
    twin.SetRandomSeed(42);
    effect.Emit(2);
    twin.Emit(2);
    EXPECT_EQ(effect.Particles()[1].velocity, twin.Particles()[1].velocity);
}

TEST_F(ParticleSystemTest, DeactivatingClearsItWithoutANotification) {
    ParticleSystem& effect = MakeEffect(true);
    runtime.Step(0.25f);
    effect.GetGameObject().SetActive(false);
    EXPECT_EQ(effect.ParticleCount(), 0);
    EXPECT_FALSE(effect.IsPlaying());
    // Keeps the reactivation from starting a new run, so a notification in the next steps could
    // come just from the cleared one.
    effect.playOnAwake = false;
    effect.GetGameObject().SetActive(true);
    runtime.StepFrames(3, 0.25f);
    EXPECT_EQ(stops, 0);
}
