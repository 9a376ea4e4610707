#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class Random;
} // namespace engine

namespace quillmere::art {

// A score for a mono sound: soft tones with overtones and a pluck-like
// envelope, filtered noise, echoes, written down in order and rendered into
// samples only when asked, so a clip's length is known without the work of
// making it. A looping sound is circular: what runs past its end (a note's
// tail, an echo, a filter's memory) comes round to its start, so the loop has
// no seam.
class SoundSynth {
public:
    // Low enough to synthesise quickly, high enough for soft sounds; the
    // output resamples to the device's rate.
    static constexpr int kRate = 22050;

    struct Partial {
        float ratio = 1.0f;
        float amplitude = 1.0f;
    };

    struct Tone {
        float frequency = 440.0f;
        float amplitude = 0.5f;
        // Seconds to full level.
        float attack = 0.005f;
        // Seconds for the level to fall to about a third (exponential decay).
        float decay = 0.5f;
        // Seconds the tone lasts; its last few milliseconds fade out.
        float length = 1.0f;
        // The frequency ends at frequency times glide, sliding exponentially.
        float glide = 1.0f;
        // Slow, shallow pitch wobble, in cycles per second (0: none).
        float vibrato = 0.0f;
        // One partial at the fundamental (built without an initializer list, which
        // GCC 12 at -O3 wrongly reports as read uninitialized).
        std::vector<Partial> partials = std::vector<Partial>(1);
    };

    // Noise whose level and brightness may change over its length (both
    // functions take the time in seconds from the noise's start).
    struct Noise {
        float amplitude = 0.3f;
        float length = 1.0f;
        float attack = 0.01f;
        float release = 0.05f;
        // One-pole low pass, Hz.
        float cutoff = 2000.0f;
        // Removes rumble below this, Hz (0: none).
        float lowCut = 0.0f;
        std::function<float(float)> level;
        std::function<float(float)> brightness;
    };

    SoundSynth(float seconds, bool circular);

    float Seconds() const { return static_cast<float>(m_Length) / kRate; }
    // As many as Render makes.
    std::size_t SampleCount() const { return static_cast<std::size_t>(m_Length); }
    bool Circular() const { return m_Circular; }
    // Renders the score; the same score renders the same samples every time.
    std::vector<float> Render() const;

    void AddTone(float start, const Tone& tone);
    // The noise's own sequence is drawn from random now.
    void AddNoise(float start, const Noise& noise, engine::Random& random);
    // A feedback delay mixed back into the buffer.
    void Echo(float delaySeconds, float feedback, float mix);
    void LowPass(float cutoffHz);
    // Scales the buffer so its loudest sample reaches peak (a silent buffer stays silent).
    void Normalise(float peak);

    // A clip of the score's length without samples, for a device that does not mix.
    std::shared_ptr<engine::AudioClip> ToClip(std::string name) const;

    static float NoteFrequency(int midiNote);

private:
    using Step = std::function<void(std::vector<float>&, bool circular)>;

    std::vector<Step> m_Steps;
    long m_Length = 1;
    bool m_Circular = false;
};

} // namespace quillmere::art
