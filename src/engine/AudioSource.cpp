/*
 * Holds the play, pause and stop state of one source and reports each change to the audio device,
 * which calls Advance in return to move the time on. Playing and paused are never both set, and a
 * stopped source has neither.
 */
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioDevice.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

namespace {

AudioDevice& Device() {
    return Runtime::Current().Get<AudioDevice>();
}

} // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == m_Clip) return;
    // Stopped before the swap, so the new clip starts from time 0 and waits for its own Play.
    Stop();
    m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // NaN is caught first because std::clamp would let it through.
    m_Volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    m_Pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, -3.0f, 3.0f);
}

void AudioSource::Play() {
    if (!m_Clip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source on \"" + GetGameObject().Name() + "\".");
        return;
    }
    if (!m_Clip->IsLoaded()) m_Clip->LoadAudioData();
    m_Time = 0.0f;
    m_Playing = true;
    m_Paused = false;
    Device().OnPlay(*this);
}

void AudioSource::Stop() {
    bool wasSounding = m_Playing;
    m_Playing = false;
    m_Paused = false;
    m_Time = 0.0f;
    // A paused source already left the device in Pause and is only rewound here; without a current
    // runtime there is no device to tell.
    if (wasSounding && Runtime::HasCurrent()) Device().OnStop(*this);
}

void AudioSource::Pause() {
    if (!m_Playing) return;
    m_Playing = false;
    m_Paused = true;
    Device().OnStop(*this);
}

void AudioSource::UnPause() {
    if (!m_Paused || !m_Clip || !IsActiveAndEnabled()) return;
    m_Paused = false;
    m_Playing = true;
    Device().OnPlay(*this);
}

void AudioSource::SetTime(float seconds) {
    float length = m_Clip ? m_Clip->Length() : 0.0f;
    m_Time = std::isnan(seconds) ? 0.0f : std::clamp(seconds, 0.0f, length);
}

void AudioSource::OnEnable() {
    if (playOnAwake && m_Clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Advance(float clipSeconds) {
    if (!m_Playing || !m_Clip) return;
    float length = m_Clip->Length();
    m_Time += std::max(0.0f, clipSeconds);
    if (m_Time < length) return;
    if (loop) {
        // Keeps the overshoot: 2.5 s into a 2 s clip goes on at 0.5. An empty clip stays at 0, as
        // fmod by zero gives NaN.
        m_Time = length > 0.0f ? std::fmod(m_Time, length) : 0.0f;
        return;
    }
    Stop();
}

} // namespace engine
