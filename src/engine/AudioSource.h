#pragma once

#include <memory>

#include "engine/AudioClip.h"
#include "engine/Component.h"

namespace engine {

// Plays a clip through the runtime's AudioDevice. Play starts the clip from
// its beginning, Pause holds it where it is and UnPause resumes it, Stop ends
// it and rewinds. A source can only play while enabled and active: becoming
// disabled stops it, and becoming enabled plays it when playOnAwake is set
// (as common engines do, playOnAwake is on by default).
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
    // A new clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float Volume() const { return m_Volume; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    float Pitch() const { return m_Pitch; }
    // Clamped to [-3, 3]; the clip runs at the pitch's size times normal speed.
    void SetPitch(float pitch);

    // Starts the clip from its beginning, loading its sample data if it was
    // unloaded. Without a clip, or on a disabled source (a warning), nothing plays.
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    bool IsPlaying() const { return m_Playing; }
    bool IsPaused() const { return m_Paused; }
    // Seconds into the clip.
    float Time() const { return m_Time; }
    // Clamped into the clip.
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

    // Moves playback on by seconds of clip time: the end of the clip stops a
    // source that does not loop and wraps one that does. Called by the device.
    void Advance(float clipSeconds);

    bool loop = false;
    // A muted source still plays (and ends) silently.
    bool mute = false;
    bool playOnAwake = true;

private:
    std::shared_ptr<AudioClip> m_Clip;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    float m_Time = 0.0f;
    bool m_Playing = false;
    bool m_Paused = false;
};

} // namespace engine
