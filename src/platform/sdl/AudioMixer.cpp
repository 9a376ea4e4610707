/*
 * Keeps a list of playing voices that Update reconciles with the game's list and Mix reads to add
 * each voice into one stereo buffer. Both work on the same list, so they must not run at once.
 * Update carries over read position and current volume, and MixVoice advances them by resampling
 * the clip to the output rate.
 */
#include "platform/sdl/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioClip.h"

namespace engine::sdl {

AudioMixer::AudioMixer(int outputRate) : m_OutputRate(std::max(1, outputRate)) {}

void AudioMixer::Update(std::vector<Voice> voices) {
    std::vector<Playing> next;
    next.reserve(voices.size());
    for (Voice& voice : voices) {
        // A voice carries on only if source, play count and clip all match; a change in any of
        // them makes it a new one.
        auto same = std::find_if(m_Playing.begin(), m_Playing.end(), [&](const Playing& p) {
            return p.voice.source == voice.source && p.voice.play == voice.play && p.voice.clip == voice.clip;
        });
        Playing playing;
        if (same != m_Playing.end()) {
            playing = std::move(*same);
        } else {
            const int frequency = voice.clip ? voice.clip->Frequency() : 0;
            // Seconds become clip frames: 0.5 seconds at 44100 Hz starts at frame 22050.
            playing.position = static_cast<double>(voice.startTime) * frequency;
            // A new voice starts at its level at once: its clip begins softly anyway.
            playing.currentVolume = voice.volume;
        }
        // Volume, pitch, loop and samples are taken fresh, while position, currentVolume and
        // finished survive, so a one-shot that ended stays silent while it is still listed.
        playing.voice = std::move(voice);
        next.push_back(std::move(playing));
    }
    m_Playing = std::move(next);
}

int AudioMixer::SoundingCount() const {
    return static_cast<int>(std::count_if(m_Playing.begin(), m_Playing.end(),
                                          [](const Playing& p) { return !p.finished && !p.voice.samples.empty(); }));
}

void AudioMixer::Mix(std::span<float> stereo) {
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    for (Playing& playing : m_Playing) MixVoice(playing, stereo);
    // Clamped after all voices are summed, so 0.8 and 0.7 together give 1.
    for (float& sample : stereo) sample = std::clamp(sample, -1.0f, 1.0f);
}

void AudioMixer::MixVoice(Playing& playing, std::span<float> stereo) {
    const Voice& voice = playing.voice;
    if (playing.finished || !voice.clip || voice.samples.empty()) return;
    const int channels = std::max(1, voice.clip->Channels());
    const long frames = static_cast<long>(voice.samples.size()) / channels;
    if (frames <= 0) return;
    // Clip frames to advance per output frame: a 22050 Hz clip at pitch 1 into 44100 Hz gives 0.5.
    // A negative pitch plays forwards at the same speed.
    const double step = static_cast<double>(voice.clip->Frequency()) * std::abs(voice.pitch) / m_OutputRate;
    const std::size_t outFrames = stereo.size() / 2;
    const float fromVolume = playing.currentVolume;
    for (std::size_t i = 0; i < outFrames; ++i) {
        if (playing.position >= static_cast<double>(frames)) {
            if (!voice.loop) {
                playing.finished = true;
                return;
            }
            // Wrapping keeps the fraction, so position 100.5 in a 100-frame clip becomes 0.5 and
            // the loop keeps its timing.
            playing.position = std::fmod(playing.position, static_cast<double>(frames));
        }
        const long index = static_cast<long>(playing.position);
        const float blend = static_cast<float>(playing.position - static_cast<double>(index));
        // The sample after the last is the first again when looping, silence otherwise.
        const long nextIndex = index + 1 < frames ? index + 1 : (voice.loop ? 0 : -1);
        // Using i + 1 makes the last frame land exactly on the target: from 0 to 1 over 4 frames
        // gives 0.25, 0.5, 0.75, 1.
        const float volume =
            fromVolume + (voice.volume - fromVolume) * static_cast<float>(i + 1) / static_cast<float>(outFrames);
        for (int side = 0; side < 2; ++side) {
            // A mono clip feeds both sides from channel 0; channels beyond the second are not
            // heard.
            const int channel = std::min(side, channels - 1);
            const float here = voice.samples[static_cast<std::size_t>(index * channels + channel)];
            const float after =
                nextIndex >= 0 ? voice.samples[static_cast<std::size_t>(nextIndex * channels + channel)] : 0.0f;
            stereo[i * 2 + static_cast<std::size_t>(side)] += (here + (after - here) * blend) * volume;
        }
        playing.position += step;
    }
    playing.currentVolume = voice.volume;
}

} // namespace engine::sdl
