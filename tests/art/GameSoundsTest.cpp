/*
 * Renders the game's synthesised sounds to plain floats and measures peaks, neighbour steps and
 * lengths, then checks the library that turns a score into a clip on demand. The measuring helpers
 * take sample vectors, so they serve clips found in a library and synths rendered directly alike.
 * A clip carries samples only if withSamples was set before it was made, so a test that reads
 * samples sets the flag before its Find. Sounds are compared exactly, float by float, which rests
 * on synthesis being deterministic.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/GameSounds.h"
#include "art/SoundLibrary.h"
#include "engine/AudioClip.h"

using namespace quillmere::art;

namespace {

// Takes the half-open range [from, to) and stops at the end of the buffer if to lies beyond it; an
// empty range gives 0. Swings below zero count as much as those above: {-0.5, 0.25} gives 0.5.
float Peak(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    float peak = 0.0f;
    for (std::size_t i = from; i < to && i < samples.size(); ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

// The largest jump between neighbouring samples inside the buffer.
float LargestStep(const std::vector<float>& samples) {
    float step = 0.0f;
    // Starts at 1 so that each sample has a left neighbour; a buffer of one sample or none gives
    // 0. The wrap from the last sample to the first is left out, because the loop test measures
    // that jump against this result.
    for (std::size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    return step;
}

// The fixed names come first, then the tile drops, numbered from 0 to kTileDropVariants - 1 after
// their prefix. The music is not in the list: it is a long loop, and the test using these names
// demands a short clip that ends in silence.
std::vector<std::string> EffectNames() {
    std::vector<std::string> names = {GameSounds::Erase,        GameSounds::WorldUnlock, GameSounds::ButtonClick,
                                      GameSounds::Undo,         GameSounds::TileRotate,  GameSounds::QuestCompleted,
                                      GameSounds::LevelCleared, GameSounds::Crown,       GameSounds::Star,
                                      GameSounds::Screenshot};
    for (int i = 0; i < GameSounds::kTileDropVariants; ++i)
        names.push_back(GameSounds::TileDropPrefix + std::to_string(i));
    return names;
}

} // namespace

TEST(GameSoundsTest, EveryEffectIsAudibleUnclippedShortAndEndsInSilence) {
    SoundLibrary library;
    library.withSamples = true;
    GameSounds::Register(library);
    for (const std::string& name : EffectNames()) {
        SCOPED_TRACE(name);
        auto clip = library.Find(name);
        // Asserted, not expected: the lines below read through the pointer.
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), name);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_EQ(clip->Frequency(), SoundSynth::kRate);
        EXPECT_GT(clip->Length(), 0.05f);
        EXPECT_LT(clip->Length(), 4.0f);
        std::vector<float> samples(clip->Samples().begin(), clip->Samples().end());
        const float peak = Peak(samples, 0, samples.size());
        EXPECT_GT(peak, 0.2f);
        EXPECT_LE(peak, 0.75f);
        // The last 5 ms: a clip cut off while still sounding would click.
        const std::size_t tail = SoundSynth::kRate / 200;
        // kRate / 200 samples are 5 ms. The subtraction is unsigned, so a clip must hold at least
        // that many samples; one longer than 0.05 s holds ten times as many.
        EXPECT_LT(Peak(samples, samples.size() - tail, samples.size()), 0.02f);
    }
}

TEST(GameSoundsTest, TheMusicAndTheAmbiencesLoopWithoutASeam) {
    std::vector<std::pair<std::string, SoundSynth>> loops;
    loops.emplace_back("music", GameSounds::MusicLoop());
    loops.emplace_back("rain", GameSounds::AmbienceLoop(GameSounds::Ambience::Rain));
    loops.emplace_back("wind", GameSounds::AmbienceLoop(GameSounds::Ambience::Wind));
    loops.emplace_back("dry", GameSounds::AmbienceLoop(GameSounds::Ambience::DryBreeze));
    loops.emplace_back("surf", GameSounds::AmbienceLoop(GameSounds::Ambience::Surf));
    loops.emplace_back("crackle", GameSounds::AmbienceLoop(GameSounds::Ambience::Crackle));
    for (const auto& [name, synth] : loops) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(synth.Circular());
        const std::vector<float> samples = synth.Render();
        EXPECT_GT(Peak(samples, 0, samples.size()), 0.3f);
        // The jump from the last sample back to the first is no larger than
        // the sound's own steps, and the loop does not fade out at its ends.
        EXPECT_LE(std::abs(samples.front() - samples.back()), LargestStep(samples));
        // A tenth of a second at each end must still sound. A loop that faded to zero at both ends
        // would meet the seam comparison above, yet leave an audible gap at each turn.
        EXPECT_GT(Peak(samples, samples.size() - SoundSynth::kRate / 10, samples.size()), 0.02f);
        EXPECT_GT(Peak(samples, 0, SoundSynth::kRate / 10), 0.02f);
    }
    EXPECT_GT(GameSounds::MusicLoop().Seconds(), 20.0f);
}

TEST(GameSoundsTest, SynthesisIsTheSameEveryTimeAndWorldTunesDiffer) {
    // Each call builds and renders a synth of its own, so unseeded randomness or state carried
    // from one call to the next would break the equality.
    EXPECT_EQ(GameSounds::TileDropSound(1).Render(), GameSounds::TileDropSound(1).Render());
    EXPECT_NE(GameSounds::TileDropSound(0).Render(), GameSounds::TileDropSound(1).Render());
    const std::vector<float> firstTune = GameSounds::WorldTune(0).Render();
    EXPECT_EQ(firstTune, GameSounds::WorldTune(0).Render());
    EXPECT_NE(firstTune, GameSounds::WorldTune(1).Render());
}

TEST(GameSoundsTest, EveryWorldWithAStyleHasATuneOfItsOwn) {
    std::vector<std::vector<float>> tunes;
    for (int world = 0; world < 8; ++world) {
        SCOPED_TRACE(world);
        tunes.push_back(GameSounds::WorldTune(world).Render());
        EXPECT_GT(Peak(tunes.back(), 0, tunes.back().size()), 0.3f);
        // Compares the new tune with the earlier ones only: world 3 meets 0, 1 and 2, and world 0
        // meets none. Over eight worlds that covers each of the 28 pairs once, which is why the
        // rendered tunes are kept.
        for (int other = 0; other < world; ++other) EXPECT_NE(tunes.back(), tunes[static_cast<std::size_t>(other)]);
    }
}

TEST(GameSoundsTest, TheWorldTuneCurveRisesHoldsAndFallsWithinItsAnimation) {
    const auto curve = GameSounds::WorldTuneCurve();
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 0.0f);
}

TEST(SoundLibraryTest, ClipsAreMadeOnFirstUseSharedAndRenderedOnlyWhenAsked) {
    SoundLibrary library;
    int made = 0;
    // The builder counts its own calls, which is how the test sees when the library really makes
    // the sound. It holds made by reference.
    library.Add("beep", [&made] {
        ++made;
        SoundSynth synth(0.5f, false);
        synth.AddTone(0.0f, SoundSynth::Tone{});
        return synth;
    });
    library.AddCurve("fade", engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_EQ(made, 0);
    auto first = library.Find("beep");
    auto second = library.Find("beep");
    EXPECT_EQ(made, 1);
    EXPECT_EQ(first, second);
    EXPECT_EQ(library.SynthesisedCount(), 1u);
    EXPECT_FLOAT_EQ(first->Length(), 0.5f);
    // withSamples is still off: the clip knows its length but carries no samples.
    EXPECT_TRUE(first->Samples().empty());
    library.withSamples = true;
    // Adding under a name already in use must drop the clip made before. Otherwise Find would hand
    // back the half-second clip without samples, not one of 0.2 s, which is kRate / 5 samples.
    library.Add("beep", [] { return SoundSynth(0.2f, false); });
    EXPECT_EQ(library.Find("beep")->Samples().size(), static_cast<std::size_t>(SoundSynth::kRate / 5));
    EXPECT_EQ(library.Find("missing"), nullptr);
    ASSERT_NE(library.Curve("fade"), nullptr);
    EXPECT_FLOAT_EQ(library.Curve("fade")->Evaluate(1.0f), 0.0f);
    EXPECT_EQ(library.Curve("missing"), nullptr);
}

// Made on the library's own thread, every game sound is sample for sample the
// one its score renders at once, with the length such a clip had.
TEST(SoundLibraryTest, SoundsMadeOnItsOwnThreadAreTheOnesRenderedAtOnce) {
    // Pairs each registered name with the function that writes its score, so a name registered
    // with another sound's function shows up as differing samples.
    const std::vector<std::pair<std::string, SoundSynth (*)()>> sounds = {
        {GameSounds::Music, &GameSounds::MusicLoop},
        {GameSounds::Erase, &GameSounds::EraseSound},
        {GameSounds::WorldUnlock, &GameSounds::WorldUnlockSound},
        {GameSounds::ButtonClick, &GameSounds::ButtonClickSound},
        {GameSounds::Undo, &GameSounds::UndoSound},
        {GameSounds::TileRotate, &GameSounds::TileRotateSound},
        {GameSounds::QuestCompleted, &GameSounds::QuestCompletedSound},
        {GameSounds::LevelCleared, &GameSounds::LevelClearedSound},
        {GameSounds::Crown, &GameSounds::CrownSound},
        {GameSounds::Star, &GameSounds::StarSound},
        {GameSounds::Screenshot, &GameSounds::ScreenshotSound},
    };
    SoundLibrary library;
    library.withSamples = true;
    GameSounds::Register(library);
    std::vector<SoundLibrary::Clip> clips;
    // The clips are all asked for before any samples are read, so sounds can pile up for the
    // library's thread while this one goes on.
    for (const auto& [name, make] : sounds) clips.push_back(library.Find(name));
    const auto drop = library.Find(std::string(GameSounds::TileDropPrefix) + "1");
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        SCOPED_TRACE(sounds[i].first);
        const std::vector<float> rendered = sounds[i].second().Render();
        ASSERT_NE(clips[i], nullptr);
        // The expected length comes from a clip built out of the finished samples, and the
        // comparison is exact. A length worked out before rendering must therefore give the very
        // same float.
        EXPECT_EQ(clips[i]->Length(), engine::AudioClip("at once", SoundSynth::kRate, 1, rendered).Length());
        const auto samples = clips[i]->Samples();
        EXPECT_TRUE(std::equal(samples.begin(), samples.end(), rendered.begin(), rendered.end()));
        // Samples() has already handed over the whole sound, so the part that is ready must be all
        // of it.
        EXPECT_EQ(clips[i]->ReadySamples().size(), rendered.size());
        EXPECT_EQ(library.Find(sounds[i].first), clips[i]);
    }
    const std::vector<float> dropRendered = GameSounds::TileDropSound(1).Render();
    const auto dropSamples = drop->Samples();
    EXPECT_TRUE(std::equal(dropSamples.begin(), dropSamples.end(), dropRendered.begin(), dropRendered.end()));
    // Eleven sounds from the table and one tile drop make 12. The other registered drops do not
    // count, as nobody asked for them.
    EXPECT_EQ(library.SynthesisedCount(), sounds.size() + 1);
}

// A library let go while its thread still has sounds to make finishes them first.
TEST(SoundLibraryTest, ClipsOutliveTheLibraryWithTheirSamples) {
    // Declared outside the block so that the clip is still held when the library is destroyed at
    // the closing brace.
    SoundLibrary::Clip music;
    {
        SoundLibrary library;
        library.withSamples = true;
        GameSounds::Register(library);
        music = library.Find(GameSounds::Music);
    }
    EXPECT_EQ(music->Samples().size(), GameSounds::MusicLoop().SampleCount());
}
