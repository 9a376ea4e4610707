#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "core/SoundTypes.h"
#include "engine/AnimationCurve.h"
#include "engine/AudioClip.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class AudioSource;
}

namespace quillmere {

// The game's sound service: a fixed pool of sources that plays the music
// from the first frame and the effects the bus asks for, with one volume for
// music and one for effects. A kind whose volume is 0 holds its sounds back:
// music waits to be switched on again, effects are dropped.
//
// Every pooled source is in exactly one of three lists: free, started (until
// the sweep on every fifth frame finds it silent) or muted. Music is never
// swept, so the music source keeps its place for the manager's lifetime; a
// muted loop (the weather's sound) waits too, until its kind is switched on
// again or it is stopped.
class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr int kPoolSize = 10;
    static constexpr int kSweepInterval = 5;

    using Clip = std::shared_ptr<engine::AudioClip>;

    // Authored clips.
    Clip BGM;
    Clip erase;
    Clip worldUnlock;
    Clip buttonClickClip;
    Clip undo;
    Clip tileRotateClip;
    Clip questCompletedClip;
    Clip levelClearedClip;
    Clip platinum;
    Clip starsGameOverClip;
    Clip screenshot;
    std::vector<Clip> tileDropClips;

    std::vector<engine::Ref<engine::AudioSource>> inactiveSources;
    std::vector<engine::Ref<engine::AudioSource>> activeSources;
    bool initiated = false;
    std::map<SoundTypes, float> volumes{{SoundTypes::BGM, 0.0f}, {SoundTypes::SFX, 0.0f}};
    std::map<const engine::AudioSource*, SoundTypes> sources;
    std::vector<engine::Ref<engine::AudioSource>> mutedSources;

    // Reads the stored volumes, builds the pool and starts the music. A
    // second call does nothing: the pool is built once per manager.
    void Init();

    // Nothing plays without a clip, or when every source is busy.
    void Play(const Clip& clip, SoundTypes type, bool loop = false, float pitch = 1.0f, float volumeMultiplier = 1.0f);
    // Starts silent and then takes its volume from the curve over `duration`
    // seconds of game time (not scaled by the kind's volume). The ramp ends
    // early when the sound stops, so it never levels the next sound of its source.
    void Play(const Clip& clip, const engine::AnimationCurve& curve, float duration, SoundTypes type, bool loop = false,
              float pitch = 1.0f);
    // Stops every started source holding the clip; the sweep frees them. A
    // muted loop of the clip is freed at once, so it is not resumed later.
    void Stop(const Clip& clip);

    void OnTileDrop(float volumeMultiplier);
    void OnStarGained(std::int32_t index);

    void OnVolumeSet(SoundTypes type, float volume);
    void OnButtonClick();
    void OnLevelCleared();
    void OnTileRotate();
    void OnQuestCompleted();
    void OnCrownObtained();
    void OnWorldUnlock();
    void OnShareButtonClick();
    void OnProgressReset();
    void OnUndo();

    // The kind's current volume; 0 for a kind without one.
    float VolumeOf(SoundTypes type) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // What a source was last asked to play: which request took it (counted
    // over the manager's life) and its share of the kind's volume.
    struct SourceUse {
        std::uint64_t request = 0;
        float volumeMultiplier = 1.0f;
    };

    // The source a request took, or null when it was dropped.
    engine::AudioSource* Take(const Clip& clip, SoundTypes type, bool loop, float pitch, float volumeMultiplier);
    SoundTypes KindOf(const engine::AudioSource& source) const;
    SourceUse UseOf(const engine::AudioSource& source) const;
    // Moves every silent effect source of the list back to the free pool,
    // but for loops waiting there when keepLoops is set.
    void Sweep(std::vector<engine::Ref<engine::AudioSource>>& list, bool keepLoops);
    void Free(engine::AudioSource& source);
    engine::Routine RampVolume(engine::Ref<engine::AudioSource> source, std::uint64_t request,
                               engine::AnimationCurve curve, float duration);

    std::map<const engine::AudioSource*, SourceUse> m_Uses;
    std::uint64_t m_Requests = 0;
};

} // namespace quillmere
