/*
 * Drives an AudioManager inside an engine runtime and checks which pooled sources play, wait muted
 * or go back to being free. Sounds are asked for by raising EventsManager events or by calling
 * Play, Stop and OnTileDrop, and time passes through the runtime's step calls. Results are read
 * straight from the manager's inactive, active and muted lists. The events are static and outlive
 * a test, so the fixture clears them on both sides, and stored volumes go to a preferences file of
 * the test's own. A test that needs a stored volume sets it before it makes the manager.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "audio/AudioManager.h"
#include "core/EventsManager.h"
#include "core/MPlayerPrefs.h"
#include "engine/AudioDevice.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"

using namespace quillmere;
using Clip = AudioManager::Clip;

namespace {

Clip MakeClip(const std::string& name, float seconds) {
    return std::make_shared<engine::AudioClip>(name, seconds);
}

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() {
        EventsManager::ClearAllForTests();
        // Process id and test name together keep parallel runs and neighbouring tests from sharing
        // one preferences file.
        file = std::filesystem::temp_directory_path() /
               ("quillmere-audio-prefs-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
        // A file left by a run that ended early would bring its stored volumes into this test.
        std::filesystem::remove(file);
        runtime.Provide(std::make_shared<engine::Preferences>(file));
    }
    ~AudioManagerTest() override {
        EventsManager::ClearAllForTests();
        std::filesystem::remove(file);
    }

    // A manager with every clip set; music is optional so pool arithmetic stays simple.
    AudioManager& MakeManager(bool withMusic = true) {
        engine::GameObject& object = runtime.CreateObject("AudioManager");
        // The object stays inactive until the clips are assigned, so whatever the manager does on
        // activation already finds them.
        object.SetActive(false);
        AudioManager& audio = object.AddComponent<AudioManager>();
        if (withMusic) audio.BGM = music;
        audio.erase = MakeClip("erase", 0.5f);
        audio.worldUnlock = MakeClip("worldUnlock", 0.5f);
        audio.buttonClickClip = MakeClip("click", 0.1f);
        audio.undo = MakeClip("undo", 0.3f);
        audio.tileRotateClip = MakeClip("rotate", 0.1f);
        audio.questCompletedClip = MakeClip("quest", 0.8f);
        audio.levelClearedClip = MakeClip("cleared", 1.5f);
        audio.platinum = MakeClip("crown", 1.0f);
        audio.starsGameOverClip = MakeClip("star", 0.4f);
        audio.screenshot = MakeClip("shutter", 0.2f);
        audio.tileDropClips = {MakeClip("drop0", 0.2f), MakeClip("drop1", 0.2f)};
        object.SetActive(true);
        return audio;
    }

    // Sources started and still sounding the clip.
    static int Playing(const AudioManager& audio, const Clip& clip) {
        int count = 0;
        for (const auto& ref : audio.activeSources)
            if (ref && ref->Clip() == clip && ref->IsPlaying()) ++count;
        return count;
    }
    // A source belongs to one of the three lists at a time, so a sum other than kPoolSize means
    // one was lost, duplicated or added.
    static int PoolTotal(const AudioManager& audio) {
        return static_cast<int>(audio.inactiveSources.size() + audio.activeSources.size() + audio.mutedSources.size());
    }
    // Looks through the active list first, then the muted one, and returns the first match. Free
    // sources are left out on purpose: nullptr after a sweep is how the tests see that a clip's
    // source was released.
    static engine::AudioSource* SourceOf(const AudioManager& audio, const Clip& clip) {
        for (const auto& list : {&audio.activeSources, &audio.mutedSources})
            for (const auto& ref : *list)
                if (ref && ref->Clip() == clip) return ref.Get();
        return nullptr;
    }

    // A tune whose volume rises from 0 to 1 over two seconds; its source.
    static engine::AudioSource* PlayRisingJingle(AudioManager& audio, const Clip& jingle) {
        // The curve runs from 0 to 1 on both axes and is stretched over the 2 seconds, so one
        // second in the volume should be 0.5.
        audio.Play(jingle, engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f), 2.0f, SoundTypes::SFX);
        return SourceOf(audio, jingle);
    }

    std::filesystem::path file;
    engine::Runtime runtime;
    Clip music = MakeClip("music", 30.0f);
};

} // namespace

TEST_F(AudioManagerTest, TheFirstFrameBuildsTenSourcesAndStartsTheMusicLooped) {
    AudioManager& audio = MakeManager();
    runtime.Step(1.0f / 60.0f);
    EXPECT_TRUE(audio.initiated);
    EXPECT_EQ(PoolTotal(audio), AudioManager::kPoolSize);
    // The music holds one of the ten sources, which leaves nine free.
    EXPECT_EQ(audio.inactiveSources.size(), 9u);
    EXPECT_EQ(audio.GetTransform().ChildCount(), AudioManager::kPoolSize);
    engine::AudioSource* source = SourceOf(audio, music);
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->loop);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    // The sources map records the kind a source is playing as, which decides the volume switch it
    // answers to.
    EXPECT_EQ(audio.sources.at(source), SoundTypes::BGM);
    for (const auto& free : audio.inactiveSources) EXPECT_FALSE(free->GetGameObject().ActiveSelf());
}

// The click arrives before any step, so the pool has to exist earlier than usual. The first frame
// must then neither build ten more sources nor start the music a second time.
TEST_F(AudioManagerTest, ASoundBeforeTheFirstFrameBuildsThePoolOnceWithOneMusicSource) {
    AudioManager& audio = MakeManager();
    EventsManager::SFX_ButtonClick.Raise();
    runtime.StepFrames(3);
    EXPECT_EQ(PoolTotal(audio), AudioManager::kPoolSize);
    EXPECT_EQ(audio.GetTransform().ChildCount(), AudioManager::kPoolSize);
    EXPECT_EQ(Playing(audio, music), 1);
    EXPECT_EQ(Playing(audio, audio.buttonClickClip), 1);
}

TEST_F(AudioManagerTest, EachSoundEventPlaysItsClipOnceAsAnEffect) {
    // Without music the whole pool is free, so the count after the last case can be the full ten.
    AudioManager& audio = MakeManager(false);
    runtime.Step(1.0f / 60.0f);
    // The clips are copied from the manager into the table, so it can only be filled once
    // MakeManager has assigned them. Only the star event carries a number, and for 2 a raised
    // pitch of 1.4 is expected.
    const struct {
        const char* name;
        std::function<void()> raise;
        Clip clip;
        float pitch;
    } cases[] = {
        {"button", [] { EventsManager::SFX_ButtonClick.Raise(); }, audio.buttonClickClip, 1.0f},
        {"cleared", [] { EventsManager::SFX_LevelCleared.Raise(); }, audio.levelClearedClip, 1.0f},
        {"rotate", [] { EventsManager::SFX_TileRotate.Raise(); }, audio.tileRotateClip, 1.0f},
        {"quest", [] { EventsManager::SFX_QuestCompleted.Raise(); }, audio.questCompletedClip, 1.0f},
        {"crown", [] { EventsManager::SFX_CrownObtained.Raise(); }, audio.platinum, 1.0f},
        {"star 2", [] { EventsManager::SFX_StarGained.Raise(2); }, audio.starsGameOverClip, 1.4f},
        {"world", [] { EventsManager::SFX_WorldUnlock.Raise(); }, audio.worldUnlock, 1.0f},
        {"share", [] { EventsManager::SFX_Share.Raise(); }, audio.screenshot, 1.0f},
        {"reset", [] { EventsManager::ProgressReset.Raise(); }, audio.erase, 1.0f},
        {"undo", [] { EventsManager::Undo.Raise(); }, audio.undo, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.raise();
        EXPECT_EQ(Playing(audio, c.clip), 1);
        engine::AudioSource* source = SourceOf(audio, c.clip);
        ASSERT_NE(source, nullptr);
        EXPECT_FLOAT_EQ(source->Pitch(), c.pitch);
        EXPECT_FALSE(source->loop);
        EXPECT_EQ(audio.sources.at(source), SoundTypes::SFX);
        // Let it end and be swept so the next case starts from a free pool.
        runtime.StepFrames(120);
        EXPECT_EQ(Playing(audio, c.clip), 0);
    }
    // Ten free sources after ten different sounds show that none of them kept its source.
    EXPECT_EQ(audio.inactiveSources.size(), 10u);
}

TEST_F(AudioManagerTest, FinishedEffectsReturnToThePoolWithinFiveFramesAndAreReused) {
    AudioManager& audio = MakeManager(false);
    runtime.Step(1.0f / 60.0f);
    EventsManager::SFX_TileRotate.Raise();
    engine::AudioSource* first = SourceOf(audio, audio.tileRotateClip);
    ASSERT_NE(first, nullptr);
    // Waiting for the real end of the clip first means the frames that follow measure only the
    // sweep's delay.
    runtime.StepUntil([&] { return !first->IsPlaying(); }, 60);
    runtime.StepFrames(AudioManager::kSweepInterval);
    EXPECT_TRUE(audio.activeSources.empty());
    EXPECT_EQ(audio.inactiveSources.size(), 10u);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    // The freed source goes to the back of the free pool; the pool never grows.
    for (int i = 0; i < 10; ++i) EventsManager::SFX_TileRotate.Raise();
    EXPECT_EQ(Playing(audio, audio.tileRotateClip), 10);
    EXPECT_EQ(audio.GetTransform().ChildCount(), AudioManager::kPoolSize);
    // The ten raises use up the free list from the front. The source freed last is therefore taken
    // last and ends up at the back of the active list.
    EXPECT_EQ(audio.activeSources.back().Get(), first);
}

TEST_F(AudioManagerTest, TheEleventhEffectOfAFrameIsDropped) {
    AudioManager& audio = MakeManager(false);
    runtime.Step(1.0f / 60.0f);
    // No step runs between the raises, so no source can finish or be swept. The eleventh request
    // finds the free list empty and is neither queued nor given a source that is already sounding.
    for (int i = 0; i < 11; ++i) EventsManager::SFX_ButtonClick.Raise();
    EXPECT_EQ(Playing(audio, audio.buttonClickClip), 10);
    EXPECT_TRUE(audio.inactiveSources.empty());
    EXPECT_EQ(runtime.Get<engine::AudioDevice>().PlayingSources().size(), 10u);
}

TEST_F(AudioManagerTest, WithEffectsOffAnEffectWaitsMutedAndIsSweptBackUnheard) {
    // Stored before the manager exists, so it comes up with effects already off.
    MPlayerPrefs::SetSFXVolume(0.0f);
    AudioManager& audio = MakeManager(false);
    runtime.Step(1.0f / 60.0f);
    EventsManager::SFX_QuestCompleted.Raise();
    // An effect asked for at volume zero still takes a source, but the source is parked in the
    // muted list and not started.
    ASSERT_EQ(audio.mutedSources.size(), 1u);
    EXPECT_FALSE(audio.mutedSources.front()->IsPlaying());
    EXPECT_TRUE(runtime.Get<engine::AudioDevice>().PlayingSources().empty());
    runtime.StepFrames(AudioManager::kSweepInterval);
    // A one-shot effect is not kept for later: the sweep frees it even though it never sounded.
    EXPECT_TRUE(audio.mutedSources.empty());
    EXPECT_EQ(audio.inactiveSources.size(), 10u);
}

TEST_F(AudioManagerTest, MusicStoredOffWaitsAndStartsAtTheNewVolumeWhenSwitchedOn) {
    MPlayerPrefs::SetBGMVolume(0.0f);
    AudioManager& audio = MakeManager();
    // Twenty frames leave time for sweeps, and the waiting music has to survive them, unlike a
    // one-shot effect.
    runtime.StepFrames(20);
    ASSERT_EQ(audio.mutedSources.size(), 1u);
    engine::AudioSource* source = audio.mutedSources.front().Get();
    EXPECT_FALSE(source->IsPlaying());
    // Raising the volume above zero starts the waiting source inside the event itself, with no
    // step needed, and moves it out of the muted list.
    EventsManager::VolumeSet.Raise(SoundTypes::BGM, 0.5f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    EXPECT_TRUE(audio.mutedSources.empty());
    EXPECT_FLOAT_EQ(audio.VolumeOf(SoundTypes::BGM), 0.5f);
}

TEST_F(AudioManagerTest, MutingBothKindsAndSwitchingThemBackStartsTheMusicAgain) {
    AudioManager& audio = MakeManager();
    runtime.Step(1.0f / 60.0f);
    engine::AudioSource* source = SourceOf(audio, music);
    EventsManager::VolumeSet.Raise(SoundTypes::BGM, 0.0f);
    EXPECT_FALSE(source->IsPlaying());
    EventsManager::VolumeSet.Raise(SoundTypes::SFX, 0.0f);
    runtime.StepFrames(12);
    // Switching effects back on must wake effects only; the music was muted by its own switch and
    // has to stay silent here.
    EventsManager::VolumeSet.Raise(SoundTypes::SFX, 1.0f);
    // Muted music is never swept: it keeps its place until switched back on.
    EXPECT_EQ(audio.mutedSources.size(), 1u);
    EventsManager::VolumeSet.Raise(SoundTypes::BGM, 1.0f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    EXPECT_EQ(PoolTotal(audio), AudioManager::kPoolSize);
}

TEST_F(AudioManagerTest, MutingEffectsStopsEveryPlayingEffectAndLeavesTheMusic) {
    AudioManager& audio = MakeManager();
    runtime.Step(1.0f / 60.0f);
    for (int i = 0; i < 3; ++i) EventsManager::SFX_LevelCleared.Raise();
    ASSERT_EQ(Playing(audio, audio.levelClearedClip), 3);
    // Muting moves the three sources to the muted list at once and also unloads their clip. The
    // music keeps playing because its kind is not the one being switched.
    EventsManager::VolumeSet.Raise(SoundTypes::SFX, 0.0f);
    EXPECT_EQ(Playing(audio, audio.levelClearedClip), 0);
    EXPECT_EQ(audio.mutedSources.size(), 3u);
    EXPECT_FALSE(audio.levelClearedClip->IsLoaded());
    EXPECT_EQ(Playing(audio, music), 1);
    runtime.StepFrames(AudioManager::kSweepInterval);
    EXPECT_TRUE(audio.mutedSources.empty());
    EventsManager::VolumeSet.Raise(SoundTypes::SFX, 1.0f);
    EventsManager::SFX_LevelCleared.Raise();
    EXPECT_EQ(Playing(audio, audio.levelClearedClip), 1);
    // The clip was unloaded by the mute, so playing it again has to load it first.
    EXPECT_TRUE(audio.levelClearedClip->IsLoaded());
}

TEST_F(AudioManagerTest, AVolumeChangeLevelsOnlyTheSoundsStartedAfterIt) {
    AudioManager& audio = MakeManager();
    runtime.Step(1.0f / 60.0f);
    EventsManager::VolumeSet.Raise(SoundTypes::SFX, 0.25f);
    EventsManager::VolumeSet.Raise(SoundTypes::BGM, 0.5f);
    // A change from one audible volume to another does not reach sources that already play, so the
    // music stays at 1.0 although its kind is now set to 0.5.
    EXPECT_FLOAT_EQ(SourceOf(audio, music)->Volume(), 1.0f);
    audio.OnTileDrop(0.5f);
    // OnTileDrop picks one of two clips, so the new source is found as the last one added and not
    // by its clip.
    const auto& dropped = audio.activeSources.back();
    EXPECT_TRUE(dropped->Clip() == audio.tileDropClips[0] || dropped->Clip() == audio.tileDropClips[1]);
    // The drop's own volume is multiplied by the effects volume: 0.5 * 0.25 = 0.125.
    EXPECT_FLOAT_EQ(dropped->Volume(), 0.125f);
}

TEST_F(AudioManagerTest, StopSilencesOnlyThatClipAndTheSweepFreesIt) {
    AudioManager& audio = MakeManager();
    runtime.Step(1.0f / 60.0f);
    Clip rain = MakeClip("rain", 4.0f);
    audio.Play(rain, SoundTypes::SFX, true);
    EventsManager::SFX_LevelCleared.Raise();
    // Long enough for the 1.5 second effect to end, which leaves the loop as the only effect still
    // sounding.
    runtime.StepFrames(120);
    EXPECT_EQ(Playing(audio, rain), 1);
    audio.Stop(rain);
    // Stopping a null clip must do nothing; the music is checked at the end to be sure.
    audio.Stop(nullptr);
    EXPECT_EQ(Playing(audio, rain), 0);
    // Stop only silences. The source keeps its clip and its place in the list until the next sweep
    // frees it.
    EXPECT_NE(SourceOf(audio, rain), nullptr);
    runtime.StepFrames(AudioManager::kSweepInterval);
    EXPECT_EQ(SourceOf(audio, rain), nullptr);
    EXPECT_EQ(Playing(audio, music), 1);
}

TEST_F(AudioManagerTest, ACurvedJingleStartsSilentAndEndsNearFullVolume) {
    AudioManager& audio = MakeManager();
    runtime.Step(1.0f / 60.0f);
    engine::AudioSource* source = PlayRisingJingle(audio, MakeClip("jingle", 3.0f));
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    // Sixty frames make one second, half of the ramp, hence 0.5. The tolerance of 0.02 covers
    // about two frames, as one frame moves the volume by 1/120.
    runtime.StepFrames(60, 1.0f / 60.0f);
    EXPECT_NEAR(source->Volume(), 0.5f, 0.02f);
    // 130 frames are about 2.17 seconds: past the 2 second ramp but still inside the 3 second
    // clip, so the volume is full and the source still sounds.
    runtime.StepFrames(70, 1.0f / 60.0f);
    EXPECT_NEAR(source->Volume(), 1.0f, 0.02f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioManagerTest, AJingleRampedWhileEffectsAreOffLeavesTheMusicAlone) {
    AudioManager& audio = MakeManager();
    runtime.Step(1.0f / 60.0f);
    EventsManager::VolumeSet.Raise(SoundTypes::SFX, 0.0f);
    // The jingle lands in the muted list, yet its ramp was asked for. The ramp must not write its
    // low volumes to the music, the one source that is sounding.
    PlayRisingJingle(audio, MakeClip("jingle", 3.0f));
    runtime.StepFrames(30);
    EXPECT_FLOAT_EQ(SourceOf(audio, music)->Volume(), 1.0f);
    EXPECT_TRUE(runtime.Get<engine::AudioDevice>().PlayingSources().size() == 1u);
}

TEST_F(AudioManagerTest, AMissingClipIsIgnoredAndADestroyedManagerHearsNothing) {
    AudioManager& audio = MakeManager(false);
    audio.undo = nullptr;
    runtime.Step(1.0f / 60.0f);
    EventsManager::Undo.Raise();
    // Neither the null undo clip nor the null jingle may take a source, so all ten stay free.
    audio.Play(nullptr, engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f), 1.0f, SoundTypes::SFX);
    EXPECT_EQ(audio.inactiveSources.size(), 10u);
    runtime.DestroyImmediate(audio.GetGameObject());
    // The fixture cleared the events before the manager was made, so an empty event shows that the
    // manager removed its own handler.
    EXPECT_TRUE(EventsManager::SFX_ButtonClick.IsEmpty());
    EXPECT_TRUE(EventsManager::VolumeSet.IsEmpty());
    EXPECT_TRUE(EventsManager::Undo.IsEmpty());
}

// A weather's loop and the effects switch: switching effects back on brings
// the loop back at its own volume, whether it was sounding when they were
// switched off or began while they were off, unless it was stopped meanwhile.
TEST_F(AudioManagerTest, SwitchingEffectsBackOnResumesEveryLoopThatShouldBeSounding) {
    const struct {
        const char* name;
        bool startedMuted;
        bool stoppedWhileMuted;
    } cases[] = {
        {"muted while sounding", false, false},
        {"begun while muted", true, false},
        {"stopped while muted", false, true},
    };
    // One manager serves the three cases, so a source lost in one case would show up in the pool
    // count of that case or a later one.
    AudioManager& audio = MakeManager();
    runtime.Step(1.0f / 60.0f);
    Clip rain = MakeClip("rain", 4.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.startedMuted) EventsManager::VolumeSet.Raise(SoundTypes::SFX, 0.0f);
        // The last argument is the loop's own volume. It has to come back as 0.5 after the mute,
        // not as the 1.0 the switch is set to.
        audio.Play(rain, SoundTypes::SFX, true, 1.0f, 0.5f);
        runtime.StepFrames(10);
        EventsManager::VolumeSet.Raise(SoundTypes::SFX, 0.0f);
        // Several sweeps pass while the loop is muted. They would free a one-shot effect, but a
        // loop has to keep its source.
        runtime.StepFrames(4 * AudioManager::kSweepInterval);
        if (c.stoppedWhileMuted) audio.Stop(rain);
        EventsManager::VolumeSet.Raise(SoundTypes::SFX, 1.0f);
        // A loop stopped while muted is released by a sweep, so one has to run before its source
        // is looked for.
        runtime.StepFrames(AudioManager::kSweepInterval);
        if (c.stoppedWhileMuted) {
            EXPECT_EQ(SourceOf(audio, rain), nullptr);
        } else {
            ASSERT_EQ(Playing(audio, rain), 1);
            EXPECT_FLOAT_EQ(SourceOf(audio, rain)->Volume(), 0.5f);
            EXPECT_TRUE(rain->IsLoaded());
        }
        // Clears the loop for the next case; in the stopped case it is already gone and the call
        // has nothing to find.
        audio.Stop(rain);
        runtime.StepFrames(AudioManager::kSweepInterval);
        EXPECT_EQ(PoolTotal(audio), AudioManager::kPoolSize);
        EXPECT_EQ(Playing(audio, music), 1);
    }
}

// The world tune cut short (the balloon flight left early): the source it
// leaves is reused by the next sounds, which play at their own volume.
TEST_F(AudioManagerTest, AJinglesRampEndsWithItsSoundAndLeavesTheSourceToTheNextSounds) {
    AudioManager& audio = MakeManager();
    runtime.Step(1.0f / 60.0f);
    Clip jingle = MakeClip("jingle", 3.0f);
    engine::AudioSource* tuned = PlayRisingJingle(audio, jingle);
    ASSERT_NE(tuned, nullptr);
    // Half a second into the 2 second ramp the tune is at about a quarter of full volume, with
    // most of its rise still ahead.
    runtime.StepFrames(30, 1.0f / 60.0f);
    audio.Stop(jingle);
    runtime.StepFrames(AudioManager::kSweepInterval);
    ASSERT_EQ(SourceOf(audio, jingle), nullptr);
    // Every free source, the tune's among them, takes one of these.
    for (std::size_t i = audio.inactiveSources.size(); i > 0; --i) EventsManager::SFX_LevelCleared.Raise();
    // Makes sure the tune's old source really was reused; otherwise the volume check below would
    // prove nothing.
    ASSERT_EQ(tuned->Clip(), audio.levelClearedClip);
    // A ramp that had outlived its tune would rewrite the reused source's volume during these
    // frames. The 1.5 second clips are still sounding when they end.
    runtime.StepFrames(20, 1.0f / 60.0f);
    for (const auto& ref : audio.activeSources) {
        if (ref->Clip() != audio.levelClearedClip) continue;
        EXPECT_FLOAT_EQ(ref->Volume(), 1.0f);
    }
}
