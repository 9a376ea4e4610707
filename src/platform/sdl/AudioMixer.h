#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {
class AudioClip;
}

namespace engine::sdl {

// Mixes the sounding sources into interleaved stereo floats at the output's
// rate. The game's thread hands it what plays now (Update); the output's
// thread pulls samples (Mix). The caller keeps the two apart (the device
// lock); the mixer itself holds no lock.
//
// Each voice keeps its own read position, so sound runs on smoothly between
// game frames; a voice whose play count changed starts again from the
// source's time. Volume changes glide over one buffer, so they never click.
class AudioMixer {
public:
    // What one source sounds like now, as seen by the game.
    struct Voice {
        // Which source, and how many times it was started: a new start restarts the voice.
        const void* source = nullptr;
        std::uint64_t play = 0;
        std::shared_ptr<const AudioClip> clip;
        // The clip's samples at the time of the update; empty while unloaded.
        std::span<const float> samples;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        // Seconds into the clip at which a restarted voice begins.
        float startTime = 0.0f;
    };

    explicit AudioMixer(int outputRate);

    int OutputRate() const { return m_OutputRate; }
    // Voices not listed stop; listed ones start, restart or carry on.
    void Update(std::vector<Voice> voices);
    // Fills frames * 2 floats (left, right) with the mix, clamped to [-1, 1].
    void Mix(std::span<float> stereo);
    // Voices still sounding (a one-shot clip that reached its end is not).
    int SoundingCount() const;

private:
    struct Playing {
        Voice voice;
        // In the clip's frames.
        double position = 0.0;
        float currentVolume = 0.0f;
        bool finished = false;
    };

    void MixVoice(Playing& playing, std::span<float> stereo);

    int m_OutputRate;
    std::vector<Playing> m_Playing;
};

} // namespace engine::sdl
