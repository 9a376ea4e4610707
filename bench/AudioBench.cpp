/*
 * Times how long the game's sound scores take to render and, in builds with SDL, how long the
 * mixer takes to fill one output buffer. The render benchmarks go through GameSounds on each
 * iteration, so fetching the score is timed along with Render. The mixing benchmark prepares its
 * clip and voices first and times Mix alone.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "art/GameSounds.h"
#include "engine/AudioClip.h"

#if QUILLMERE_HAS_SDL
#include "platform/sdl/AudioMixer.h"
#endif

using quillmere::art::GameSounds;

// The music loop is the largest score; it renders once per start of the game.
static void BM_RenderMusicLoop(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(GameSounds::MusicLoop().Render());
}
BENCHMARK(BM_RenderMusicLoop)->Unit(benchmark::kMillisecond);

static void BM_RenderEveryEffect(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameSounds::LevelClearedSound().Render());
        benchmark::DoNotOptimize(GameSounds::CrownSound().Render());
        benchmark::DoNotOptimize(GameSounds::QuestCompletedSound().Render());
        benchmark::DoNotOptimize(GameSounds::WorldUnlockSound().Render());
        benchmark::DoNotOptimize(GameSounds::EraseSound().Render());
        benchmark::DoNotOptimize(GameSounds::StarSound().Render());
        benchmark::DoNotOptimize(GameSounds::UndoSound().Render());
        benchmark::DoNotOptimize(GameSounds::ButtonClickSound().Render());
        benchmark::DoNotOptimize(GameSounds::TileRotateSound().Render());
        benchmark::DoNotOptimize(GameSounds::ScreenshotSound().Render());
        for (int i = 0; i < GameSounds::kTileDropVariants; ++i)
            benchmark::DoNotOptimize(GameSounds::TileDropSound(i).Render());
    }
}
BENCHMARK(BM_RenderEveryEffect)->Unit(benchmark::kMillisecond);

#if QUILLMERE_HAS_SDL
// One output buffer of 1024 frames at 48 kHz with the whole pool of ten sources sounding.
static void BM_MixTenVoices(benchmark::State& state) {
    auto clip = GameSounds::MusicLoop().ToClip("music");
    engine::sdl::AudioMixer mixer(48000);
    // Each voice keeps a pointer to its own element as its source, so this vector has its full
    // size from the start and must not grow while the voices are in use.
    std::vector<int> sources(10);
    std::vector<engine::sdl::AudioMixer::Voice> voices;
    for (int& source : sources) {
        engine::sdl::AudioMixer::Voice voice;
        voice.source = &source;
        voice.play = 1;
        voice.clip = clip;
        voice.samples = clip->Samples();
        voice.loop = true;
        // Ten voices of the same clip at 0.1 add up to about the level of one voice at full
        // volume.
        voice.volume = 0.1f;
        voices.push_back(voice);
    }
    mixer.Update(voices);
    // 1024 frames of two channels make 2048 floats.
    std::vector<float> out(2048);
    for (auto _ : state) {
        mixer.Mix(out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixTenVoices)->Unit(benchmark::kMicrosecond);
#endif
