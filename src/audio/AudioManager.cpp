/*
 * Plays music and effects through a pool of reusable audio sources. Bus events and direct calls
 * end in Take, which moves a source from the free list to the started or the muted one, depending
 * on the volume of its kind; Update sweeps finished effects back, and volume changes move sources
 * between started and muted. Such a move is an add to one list and a removal from another, so both
 * halves must stay together. Two maps remember what each source was last taken for, even after it
 * is free again.
 */
#include "audio/AudioManager.h"

#include <algorithm>

#include "core/EventsManager.h"
#include "core/MPlayerPrefs.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

namespace quillmere {

namespace {

using SourceList = std::vector<engine::Ref<engine::AudioSource>>;

// Matches by the source pointed to and erases only the first hit, which is enough as a source sits
// in a list once; an absent source changes nothing.
void Remove(SourceList& list, const engine::AudioSource* source) {
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& ref) { return ref.Get() == source; });
    if (found != list.end()) list.erase(found);
}

} // namespace

void AudioManager::Awake() {
    Singleton::Awake();
    // Each Add here needs its matching Remove in OnDestroy, or the bus would go on calling a
    // destroyed manager. OnTileDrop is not among them: it takes a volume and has to be called
    // directly.
    EventsManager::VolumeSet.Add(this, &AudioManager::OnVolumeSet);
    EventsManager::SFX_ButtonClick.Add(this, &AudioManager::OnButtonClick);
    EventsManager::SFX_LevelCleared.Add(this, &AudioManager::OnLevelCleared);
    EventsManager::SFX_TileRotate.Add(this, &AudioManager::OnTileRotate);
    EventsManager::SFX_QuestCompleted.Add(this, &AudioManager::OnQuestCompleted);
    EventsManager::SFX_CrownObtained.Add(this, &AudioManager::OnCrownObtained);
    EventsManager::SFX_StarGained.Add(this, &AudioManager::OnStarGained);
    EventsManager::SFX_WorldUnlock.Add(this, &AudioManager::OnWorldUnlock);
    EventsManager::SFX_Share.Add(this, &AudioManager::OnShareButtonClick);
    EventsManager::ProgressReset.Add(this, &AudioManager::OnProgressReset);
    EventsManager::Undo.Add(this, &AudioManager::OnUndo);
}

void AudioManager::OnDestroy() {
    EventsManager::VolumeSet.Remove(this, &AudioManager::OnVolumeSet);
    EventsManager::SFX_ButtonClick.Remove(this, &AudioManager::OnButtonClick);
    EventsManager::SFX_LevelCleared.Remove(this, &AudioManager::OnLevelCleared);
    EventsManager::SFX_TileRotate.Remove(this, &AudioManager::OnTileRotate);
    EventsManager::SFX_QuestCompleted.Remove(this, &AudioManager::OnQuestCompleted);
    EventsManager::SFX_CrownObtained.Remove(this, &AudioManager::OnCrownObtained);
    EventsManager::SFX_StarGained.Remove(this, &AudioManager::OnStarGained);
    EventsManager::SFX_WorldUnlock.Remove(this, &AudioManager::OnWorldUnlock);
    EventsManager::SFX_Share.Remove(this, &AudioManager::OnShareButtonClick);
    EventsManager::ProgressReset.Remove(this, &AudioManager::OnProgressReset);
    EventsManager::Undo.Remove(this, &AudioManager::OnUndo);
}

void AudioManager::Start() {
    Init();
}

// A sound asked for before the first frame builds the pool early; the first
// frame then finds it built rather than making a second pool and a second
// music source.
void AudioManager::Init() {
    if (initiated) return;
    // Read before the music starts below, because Take looks at the kind's volume to choose
    // between playing a sound and holding it back.
    volumes[SoundTypes::BGM] = MPlayerPrefs::BGMVolume();
    volumes[SoundTypes::SFX] = MPlayerPrefs::SFXVolume();
    engine::Runtime& runtime = engine::Runtime::Current();
    for (int i = 0; i < kPoolSize; ++i) {
        engine::GameObject& object = runtime.CreateObject("AudioSource", &GetTransform());
        auto& source = object.AddComponent<engine::AudioSource>();
        // The pool decides when a source plays; waking one must not start it.
        source.playOnAwake = false;
        inactiveSources.emplace_back(&source);
        object.SetActive(false);
        sources[&source] = SoundTypes::NONE;
    }
    initiated = true;
    // The music takes the first source of the new pool, so with a BGM clip set, nine of the ten
    // are left for effects.
    Play(BGM, SoundTypes::BGM, true, 1.0f, 1.0f);
}

float AudioManager::VolumeOf(SoundTypes type) const {
    auto found = volumes.find(type);
    return found == volumes.end() ? 0.0f : found->second;
}

SoundTypes AudioManager::KindOf(const engine::AudioSource& source) const {
    auto found = sources.find(&source);
    return found == sources.end() ? SoundTypes::NONE : found->second;
}

// A source never taken reports request 0. Take counts up before it stores, so real requests start
// at 1 and cannot be confused with it.
AudioManager::SourceUse AudioManager::UseOf(const engine::AudioSource& source) const {
    auto found = m_Uses.find(&source);
    return found == m_Uses.end() ? SourceUse{} : found->second;
}

void AudioManager::Play(const Clip& clip, SoundTypes type, bool loop, float pitch, float volumeMultiplier) {
    Take(clip, type, loop, pitch, volumeMultiplier);
}

engine::AudioSource* AudioManager::Take(const Clip& clip, SoundTypes type, bool loop, float pitch,
                                        float volumeMultiplier) {
    if (!clip) return nullptr;
    // References to destroyed sources go first, so that the front of the list is a live source
    // when it is used below.
    std::erase_if(inactiveSources, [](const auto& ref) { return !ref; });
    if (inactiveSources.empty()) {
        // Every source is busy: the sound is dropped.
        if (initiated) return nullptr;
        Init();
        if (inactiveSources.empty()) return nullptr;
    }
    engine::AudioSource* source = inactiveSources.front().Get();
    sources[source] = type;
    m_Uses[source] = {++m_Requests, volumeMultiplier};
    source->SetClip(clip);
    // The kind's volume and the sound's own share are multiplied: 0.5 for effects and a share of
    // 0.4 give 0.2. The test for muting looks at the kind alone, so a sound that starts at share 0
    // for a ramp still plays.
    const float kindVolume = VolumeOf(type);
    source->SetVolume(kindVolume * volumeMultiplier);
    source->loop = loop;
    source->SetPitch(pitch);
    if (kindVolume == 0.0f) {
        // Held back without being started. The next sweep returns a one-off effect to the pool,
        // while music and loops wait here for OnVolumeSet.
        mutedSources.emplace_back(source);
    } else {
        source->GetGameObject().SetActive(true);
        source->Stop();
        source->Play();
        activeSources.emplace_back(source);
    }
    inactiveSources.erase(inactiveSources.begin());
    return source;
}

void AudioManager::Play(const Clip& clip, const engine::AnimationCurve& curve, float duration, SoundTypes type,
                        bool loop, float pitch) {
    if (!clip) return;
    // The share of 0 makes the sound start silent. The request number is read right after taking
    // the source, so the ramp can tell when a later sound has claimed the same source.
    engine::AudioSource* source = Take(clip, type, loop, pitch, 0.0f);
    if (source)
        StartCoroutine(RampVolume(engine::Ref<engine::AudioSource>(source), UseOf(*source).request, curve, duration));
}

// The ramp belongs to one sound: once that stops (its tune cut short, or
// held back muted) or its source was taken by another request, it ends.
engine::Routine AudioManager::RampVolume(engine::Ref<engine::AudioSource> source, std::uint64_t request,
                                         engine::AnimationCurve curve, float duration) {
    float t = 0.0f;
    while (t < duration) {
        engine::AudioSource* target = source.Get();
        if (!target || UseOf(*target).request != request || !target->IsPlaying()) co_return;
        // Time is below duration here, so the curve is read from 0 up to, but not including, 1:
        // half a second into a two-second ramp reads it at 0.25.
        target->SetVolume(curve.Evaluate(t / duration));
        t += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
}

void AudioManager::Stop(const Clip& clip) {
    if (!clip) return;
    for (const auto& ref : activeSources)
        if (engine::AudioSource* source = ref.Get(); source && source->Clip() == clip) source->Stop();
    // Walk a copy: freeing takes sources out of the muted list.
    const SourceList muted = mutedSources;
    for (const auto& ref : muted)
        if (engine::AudioSource* source = ref.Get(); source && source->Clip() == clip) {
            Free(*source);
            Remove(mutedSources, source);
        }
}

// Does only half of the move: the caller must also take the source out of the list it came from,
// or it could be handed out again while still listed there.
void AudioManager::Free(engine::AudioSource& source) {
    source.GetGameObject().SetActive(false);
    inactiveSources.emplace_back(&source);
}

void AudioManager::Update() {
    if (engine::Time::FrameCount() % kSweepInterval != 0) return;
    Sweep(activeSources, false);
    Sweep(mutedSources, true);
}

void AudioManager::Sweep(SourceList& list, bool keepLoops) {
    // The index advances only past sources that stay. Erasing shifts the next one into the same
    // slot, so stepping on after an erase would skip it.
    for (std::size_t i = 0; i < list.size();) {
        engine::AudioSource* source = list[i].Get();
        if (!source) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // A silent loop means different things in the two lists: among the started it was stopped
        // and can be reused, among the muted it is waiting to resume, hence keepLoops.
        if (source->IsPlaying() || KindOf(*source) == SoundTypes::BGM || (keepLoops && source->loop)) {
            ++i;
            continue;
        }
        Free(*source);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void AudioManager::OnVolumeSet(SoundTypes type, float volume) {
    volumes[type] = volume;
    if (volume == 0.0f) {
        for (std::size_t i = 0; i < activeSources.size();) {
            engine::AudioSource* source = activeSources[i].Get();
            if (!source || KindOf(*source) != type) {
                ++i;
                continue;
            }
            // Effects are stopped and their clip data is released; the branch for a volume above 0
            // loads it again. Music is only silenced by switching its object off.
            if (type == SoundTypes::SFX) {
                source->Stop();
                if (source->Clip()) source->Clip()->UnloadAudioData();
            }
            source->GetGameObject().SetActive(false);
            mutedSources.emplace_back(source);
            activeSources.erase(activeSources.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
    }
    // Walk a copy: the loop moves sources out of the muted list. What should
    // still be sounding (the music, a weather's loop) starts again; a held
    // back one-off effect is over and its source is freed.
    const SourceList muted = mutedSources;
    for (const auto& ref : muted) {
        engine::AudioSource* source = ref.Get();
        if (!source || KindOf(*source) != type) continue;
        if (type == SoundTypes::SFX && source->Clip()) source->Clip()->LoadAudioData();
        if (type == SoundTypes::BGM || source->loop) {
            source->GetGameObject().SetActive(true);
            // Worked out anew, since the volume stored when the source was muted is out of date: a
            // new volume of 0.8 and a share of 0.5 give 0.4.
            source->SetVolume(volume * UseOf(*source).volumeMultiplier);
            source->Play();
            activeSources.emplace_back(source);
        } else {
            // Its object is already inactive, as it is for every source in the muted list, so
            // joining the free list is enough.
            inactiveSources.emplace_back(source);
        }
        Remove(mutedSources, source);
    }
}

void AudioManager::OnTileDrop(float volumeMultiplier) {
    if (tileDropClips.empty()) return;
    const int pick = engine::Runtime::Current().GetRandom().Range(0, static_cast<int>(tileDropClips.size()));
    Play(tileDropClips[static_cast<std::size_t>(pick)], SoundTypes::SFX, false, 1.0f, volumeMultiplier);
}

void AudioManager::OnStarGained(std::int32_t index) {
    // Each further star sounds higher: index 0 plays at pitch 1.0, index 1 at 1.2 and index 2 at
    // 1.4.
    Play(starsGameOverClip, SoundTypes::SFX, false, 1.0f + 0.2f * static_cast<float>(index), 1.0f);
}

// This handler and those below rely on Play's defaults: once through, normal pitch and the full
// effects volume. A clip left unset simply makes no sound.
void AudioManager::OnButtonClick() {
    Play(buttonClickClip, SoundTypes::SFX);
}

void AudioManager::OnLevelCleared() {
    Play(levelClearedClip, SoundTypes::SFX);
}

void AudioManager::OnTileRotate() {
    Play(tileRotateClip, SoundTypes::SFX);
}

void AudioManager::OnQuestCompleted() {
    Play(questCompletedClip, SoundTypes::SFX);
}

void AudioManager::OnCrownObtained() {
    Play(platinum, SoundTypes::SFX);
}

void AudioManager::OnWorldUnlock() {
    Play(worldUnlock, SoundTypes::SFX);
}

void AudioManager::OnShareButtonClick() {
    Play(screenshot, SoundTypes::SFX);
}

void AudioManager::OnProgressReset() {
    Play(erase, SoundTypes::SFX);
}

void AudioManager::OnUndo() {
    Play(undo, SoundTypes::SFX);
}

} // namespace quillmere
