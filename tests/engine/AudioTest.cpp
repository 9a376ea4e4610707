/*
 * Steps an engine runtime by hand and checks how audio sources and clips react. The fixture puts a
 * source with a clip of a chosen length into the runtime, and the test then moves time on in
 * quarter-second frames, reading the source's state and time between them. Some tests also ask the
 * AudioDevice of the same runtime which sources it still counts as playing. Two tests leave
 * sources out and check how clips work out their length and hand over their samples.
 */
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

using namespace engine;

namespace {

class AudioTest : public ::testing::Test {
protected:
    // The returned source belongs to an object in the runtime, so the reference must not be used
    // once that object is destroyed.
    AudioSource& MakeSource(float clipSeconds) {
        auto& source = runtime.CreateObject("speaker").AddComponent<AudioSource>();
        source.SetClip(std::make_shared<AudioClip>("chime", clipSeconds));
        return source;
    }

    // The test framework builds a new fixture for each test, so sources and clock settings do not
    // carry over.
    Runtime runtime;
};

} // namespace

TEST_F(AudioTest, AOneSecondClipStopsAfterOneSecondOfGameTime) {
    AudioSource& source = MakeSource(1.0f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // Three quarter-second frames reach 0.75, just short of the end. The fourth makes exactly 1.0,
    // and reaching the length is enough to stop.
    runtime.StepFrames(3, 0.25f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.75f);
    runtime.Step(0.25f);
    EXPECT_FALSE(source.IsPlaying());
    // A clip that runs out goes back to its start instead of resting at 1.0.
    EXPECT_FLOAT_EQ(source.Time(), 0.0f);
    EXPECT_TRUE(runtime.Get<AudioDevice>().PlayingSources().empty());
}

TEST_F(AudioTest, ALoopingClipKeepsPlayingAndWraps) {
    AudioSource& source = MakeSource(1.0f);
    source.loop = true;
    source.Play();
    // Ten frames make 2.5 seconds: two whole passes, then 0.5 into the third.
    runtime.StepFrames(10, 0.25f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.5f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TimeScaleZeroFreezesPlayback) {
    AudioSource& source = MakeSource(1.0f);
    source.Play();
    runtime.Step(0.25f);
    runtime.GetClock().timeScale = 0.0f;
    // Each frame is scaled to zero length, so the time stays at 0.25. Unlike a paused source, a
    // frozen one still reports that it is playing.
    runtime.StepFrames(20, 0.25f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.25f);
}

TEST_F(AudioTest, PitchScalesHowLongTheClipLasts) {
    AudioSource& source = MakeSource(1.0f);
    source.SetPitch(2.0f);
    source.Play();
    // At pitch 2 a frame of 0.25 uses up 0.5 seconds of clip, so two frames finish it.
    runtime.Step(0.25f);
    EXPECT_TRUE(source.IsPlaying());
    runtime.Step(0.25f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ASourceStartedDuringAFrameCountsFromTheNextOne) {
    struct StartsOnFirstFrame : Component {
        AudioSource* source = nullptr;
        // Calls Play from inside a frame, where the other tests call it between frames.
        void Start() override { source->Play(); }
    };
    AudioSource& source = MakeSource(0.5f);
    runtime.CreateObject("starter").AddComponent<StartsOnFirstFrame>().source = &source;
    // The frame that starts the clip adds nothing to its time. The second brings it to 0.25 and
    // the third to 0.5, its full length.
    runtime.Step(0.25f);
    EXPECT_FLOAT_EQ(source.Time(), 0.0f);
    runtime.Step(0.25f);
    EXPECT_TRUE(source.IsPlaying());
    runtime.Step(0.25f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, PauseHoldsThePlaceAndUnPauseResumes) {
    AudioSource& source = MakeSource(1.0f);
    source.Play();
    runtime.Step(0.25f);
    source.Pause();
    // A paused source also reports that it is not playing, so IsPaused is needed to tell it from a
    // stopped one.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    runtime.StepFrames(8, 0.25f);
    EXPECT_FLOAT_EQ(source.Time(), 0.25f);
    source.UnPause();
    // The kept 0.25 and three more frames make 1.0. Had the pause lost the place, the clip would
    // be at 0.75 and still playing.
    runtime.StepFrames(3, 0.25f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, DisablingStopsAndPlayOnAwakePlaysWhenEnabled) {
    AudioSource& source = MakeSource(1.0f);
    source.Play();
    source.GetGameObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());

    LogCapture log;
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "disabled audio source"));

    source.GetGameObject().SetActive(true);
    EXPECT_TRUE(source.IsPlaying()) << "playOnAwake is on by default";
    // With the flag off, the same switch off and on leaves the source silent, so enabling does not
    // resume what was cut off.
    source.playOnAwake = false;
    source.GetGameObject().SetActive(false);
    source.GetGameObject().SetActive(true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, PlayingAnUnloadedClipLoadsItsDataAgain) {
    AudioSource& source = MakeSource(1.0f);
    source.Clip()->UnloadAudioData();
    EXPECT_FALSE(source.Clip()->IsLoaded());
    source.Play();
    EXPECT_TRUE(source.Clip()->IsLoaded());
}

TEST_F(AudioTest, ClipLengthFollowsItsSamplesWhichReadEmptyWhileUnloaded) {
    // 300 samples in 2 channels are 150 per channel, which last 1.5 seconds at 100 a second.
    AudioClip clip("tone", 100, 2, std::vector<float>(300, 0.5f));
    EXPECT_FLOAT_EQ(clip.Length(), 1.5f);
    EXPECT_EQ(clip.Samples().size(), 300u);
    clip.UnloadAudioData();
    EXPECT_TRUE(clip.Samples().empty());
    clip.LoadAudioData();
    EXPECT_EQ(clip.Samples().size(), 300u);
}

// The mixer asks without waiting: a clip still being made is silent, then sounds.
TEST_F(AudioTest, AClipMadeElsewhereKnowsItsLengthAtOnceAndItsSamplesOnceMade) {
    std::promise<std::vector<float>> made;
    // The length comes from the stated count of 300 samples, so it is known before the future has
    // a value.
    const AudioClip clip("tone", 100, 2, 300, made.get_future());
    EXPECT_FLOAT_EQ(clip.Length(), AudioClip("same", 100, 2, std::vector<float>(300)).Length());
    EXPECT_TRUE(clip.ReadySamples().empty());
    made.set_value(std::vector<float>(300, 0.5f));
    ASSERT_EQ(clip.ReadySamples().size(), 300u);
    EXPECT_FLOAT_EQ(clip.ReadySamples()[299], 0.5f);

    // Asked for with waiting, they are there as soon as they are made.
    std::promise<std::vector<float>> later;
    const AudioClip waited("tone", 100, 1, 2, later.get_future());
    // Samples may be asked for before this thread has set them, so the call has to wait. The
    // thread holds a reference to the promise and must be joined before the promise goes out of
    // scope.
    std::thread maker([&later] { later.set_value({0.25f, -0.25f}); });
    EXPECT_EQ(waited.Samples().size(), 2u);
    maker.join();
}

TEST_F(AudioTest, ADestroyedSourceLeavesTheDevice) {
    // Five seconds are far more than the single frame below, so the source cannot leave the device
    // by running out.
    AudioSource& source = MakeSource(5.0f);
    source.Play();
    // Shows that the source was listed at all; without this the empty list at the end would prove
    // nothing.
    ASSERT_EQ(runtime.Get<AudioDevice>().PlayingSources().size(), 1u);
    runtime.Destroy(source.GetGameObject());
    runtime.Step(0.25f);
    EXPECT_TRUE(runtime.Get<AudioDevice>().PlayingSources().empty());
}

TEST_F(AudioTest, VolumeAndPitchAreClamped) {
    AudioSource& source = MakeSource(1.0f);
    source.SetVolume(1.5f);
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
    source.SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.0f);
    source.SetPitch(10.0f);
    EXPECT_FLOAT_EQ(source.Pitch(), 3.0f);
}
