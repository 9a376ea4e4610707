/*
 * Checks the mixer's output sample by sample, and the SDL device with and without a working
 * output, in builds that have SDL. Mixer tests hand the full set of voices to Update and then pull
 * stereo buffers, in which frame n sits at indices 2n and 2n+1. The clips are mostly ramps, so a
 * sample's value tells which clip frame was read. The mixer keeps its place in a voice between
 * updates for as long as source and play number stay the same.
 */
#if QUILLMERE_HAS_SDL

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "platform/sdl/AudioMixer.h"
#include "platform/sdl/SdlAudioDevice.h"

using namespace engine;
using engine::sdl::AudioMixer;

namespace {

// At 100 frames a second one frame lasts 0.01 seconds, so with Ramp's default scale a sample's
// value equals its time in the clip.
constexpr int kRate = 100;

// A mono clip whose samples count up, so the mix shows where it reads.
std::shared_ptr<AudioClip> Ramp(int frames, float scale = 0.01f) {
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) samples[static_cast<std::size_t>(i)] = static_cast<float>(i) * scale;
    return std::make_shared<AudioClip>("ramp", kRate, 1, samples);
}

// The source is just an address that tells voices apart, so the tests pass that of any local
// variable at hand. A new play number marks a new start of the same source.
AudioMixer::Voice VoiceOf(const std::shared_ptr<AudioClip>& clip, const void* source, std::uint64_t play = 1) {
    AudioMixer::Voice voice;
    voice.source = source;
    voice.play = play;
    voice.clip = clip;
    voice.samples = clip->Samples();
    return voice;
}

std::vector<float> Pull(AudioMixer& mixer, int frames) {
    std::vector<float> stereo(static_cast<std::size_t>(frames) * 2);
    mixer.Mix(stereo);
    return stereo;
}

} // namespace

TEST(AudioMixerTest, AMonoClipSoundsOnBothSidesAtItsVolume) {
    AudioMixer mixer(kRate);
    auto clip = Ramp(50);
    AudioMixer::Voice voice = VoiceOf(clip, &mixer);
    voice.volume = 0.5f;
    mixer.Update({voice});
    std::vector<float> out = Pull(mixer, 4);
    // Index 2 is the left side of frame 1: 0.01 at half volume is 0.005. Index 6 is frame 3: 0.03
    // becomes 0.015.
    EXPECT_FLOAT_EQ(out[2], 0.005f);
    EXPECT_FLOAT_EQ(out[3], 0.005f);
    EXPECT_FLOAT_EQ(out[6], 0.015f);
}

TEST(AudioMixerTest, PitchAndTheOutputRateSetHowFastTheClipIsRead) {
    auto clip = Ramp(50);
    const struct {
        int outputRate;
        float pitch;
        // Frame 2 of the output, at index 4. Pitch 2 reads clip frame 4, giving 0.04; a doubled
        // output rate or a pitch of 0.5 reads clip frame 1, giving 0.01.
        float thirdFrame;
    } cases[] = {{kRate, 2.0f, 0.04f}, {kRate * 2, 1.0f, 0.01f}, {kRate, 0.5f, 0.01f}};
    for (const auto& c : cases) {
        AudioMixer mixer(c.outputRate);
        AudioMixer::Voice voice = VoiceOf(clip, &mixer);
        voice.pitch = c.pitch;
        mixer.Update({voice});
        EXPECT_NEAR(Pull(mixer, 3)[4], c.thirdFrame, 1e-6f);
    }
}

TEST(AudioMixerTest, AOneShotFallsSilentAtItsEndAndALoopComesRound) {
    AudioMixer mixer(kRate);
    // Four frames: 0, 0.1, 0.2 and 0.3. Output frame 4 is 0 for the one-shot, which has ended, and
    // also for the loop, which is back at its start; frame 5, with 0.1, tells them apart.
    auto clip = Ramp(4, 0.1f);
    int source = 0;
    AudioMixer::Voice once = VoiceOf(clip, &source);
    AudioMixer::Voice looped = VoiceOf(clip, &mixer);
    looped.loop = true;
    mixer.Update({once});
    std::vector<float> out = Pull(mixer, 6);
    EXPECT_FLOAT_EQ(out[6], 0.3f);
    EXPECT_FLOAT_EQ(out[8], 0.0f);
    EXPECT_EQ(mixer.SoundingCount(), 0);
    mixer.Update({looped});
    out = Pull(mixer, 6);
    EXPECT_FLOAT_EQ(out[8], 0.0f);
    EXPECT_FLOAT_EQ(out[10], 0.1f);
    EXPECT_EQ(mixer.SoundingCount(), 1);
}

TEST(AudioMixerTest, AVoiceCarriesOnAcrossUpdatesAndANewStartBeginsAgain) {
    AudioMixer mixer(kRate);
    auto clip = Ramp(50);
    mixer.Update({VoiceOf(clip, &mixer, 1)});
    Pull(mixer, 10);
    mixer.Update({VoiceOf(clip, &mixer, 1)});
    // Ten frames were pulled before, so the same play number goes on at clip frame 10, which holds
    // 0.1.
    EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], 0.1f);
    mixer.Update({VoiceOf(clip, &mixer, 2)});
    EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], 0.0f);
    AudioMixer::Voice resumed = VoiceOf(clip, &mixer, 3);
    // 0.2 seconds at 100 frames a second is clip frame 20, which holds 0.2.
    resumed.startTime = 0.2f;
    mixer.Update({resumed});
    EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], 0.2f);
    // A voice left out of the list stops sounding.
    mixer.Update({});
    EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], 0.0f);
}

TEST(AudioMixerTest, AVolumeChangeGlidesOverOneBufferAndTheMixIsClamped) {
    AudioMixer mixer(kRate);
    auto loud = std::make_shared<AudioClip>("loud", kRate, 1, std::vector<float>(100, 0.8f));
    AudioMixer::Voice voice = VoiceOf(loud, &mixer);
    voice.loop = true;
    mixer.Update({voice});
    Pull(mixer, 10);
    voice.volume = 0.0f;
    mixer.Update({voice});
    std::vector<float> out = Pull(mixer, 10);
    EXPECT_GT(out[0], 0.6f);
    // Index 18 is the left side of frame 9, the last of the buffer, where the glide has to have
    // reached zero.
    EXPECT_FLOAT_EQ(out[18], 0.0f);
    for (std::size_t i = 2; i < out.size(); i += 2) EXPECT_LE(out[i], out[i - 2]);
    voice.volume = 1.0f;
    // A different source address makes this a second voice beside the first, not an update of it.
    AudioMixer::Voice twin = VoiceOf(loud, &voice);
    twin.loop = true;
    mixer.Update({voice, twin});
    // Uses up the glide to the new volume. After it the two voices add up to 1.6, which is clamped
    // to 1.
    Pull(mixer, 10);
    EXPECT_FLOAT_EQ(Pull(mixer, 2)[0], 1.0f);
}

TEST(AudioMixerTest, AnUnloadedClipIsSilent) {
    AudioMixer mixer(kRate);
    auto clip = Ramp(50);
    clip->UnloadAudioData();
    mixer.Update({VoiceOf(clip, &mixer)});
    EXPECT_EQ(Pull(mixer, 4), std::vector<float>(8, 0.0f));
    EXPECT_EQ(mixer.SoundingCount(), 0);
}

// No sound output at all: the device stays closed, says nothing alarming
// and times playback exactly as the headless device does.
TEST(SdlAudioDeviceTest, WithoutASoundOutputTheGamePlaysOnSilently) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Runtime runtime;
    // The driver is chosen while the device is being built, so the variable is set just around
    // this line and does not carry over into later tests.
    auto device = std::make_shared<engine::sdl::SdlAudioDevice>();
    ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(device->IsOpen());
    runtime.Provide<AudioDevice>(device);
    auto& source = runtime.CreateObject("speaker").AddComponent<AudioSource>();
    // 100 frames last one second: two steps of 0.25 leave the clip half played, and four bring it
    // to its end.
    source.SetClip(Ramp(kRate));
    source.Play();
    runtime.StepFrames(2, 0.25f);
    EXPECT_TRUE(source.IsPlaying());
    runtime.StepFrames(2, 0.25f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(SdlAudioDeviceTest, AnOpenOutputMixesThePlayingSources) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Runtime runtime;
    auto device = std::make_shared<engine::sdl::SdlAudioDevice>();
    ::unsetenv("SDL_AUDIODRIVER");
    if (!device->IsOpen()) GTEST_SKIP() << "this SDL has no dummy sound output";
    EXPECT_GT(device->OutputRate(), 0);
    runtime.Provide<AudioDevice>(device);
    auto& source = runtime.CreateObject("speaker").AddComponent<AudioSource>();
    source.SetClip(Ramp(50));
    // Looped, so the clip cannot run out during the frames stepped before the check.
    source.loop = true;
    source.Play();
    runtime.StepFrames(5);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    runtime.StepFrames(2);
    EXPECT_TRUE(device->PlayingSources().empty());
}

#endif
