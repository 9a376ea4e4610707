#pragma once

#include <cstddef>
#include <future>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound asset, shared between sources through shared_ptr. It may carry its
// PCM (interleaved float samples) for a backend that mixes; the headless
// device needs only the length. Its sample data can be unloaded to mark it as
// not wanted in memory for now (while its kind of sound is muted) and loaded
// again; a source that plays it loads it first.
class AudioClip {
public:
    AudioClip(std::string name, float lengthSeconds);
    // The length follows from the samples; frequency and channels must be positive.
    AudioClip(std::string name, int frequency, int channels, std::vector<float> samples);
    // Samples being made elsewhere (on another thread), as many as given:
    // the length is known at once, the samples once they are made.
    AudioClip(std::string name, int frequency, int channels, std::size_t sampleCount,
              std::future<std::vector<float>> samples);

    const std::string& Name() const { return m_Name; }
    float Length() const { return m_Length; }
    int Frequency() const { return m_Frequency; }
    int Channels() const { return m_Channels; }

    bool IsLoaded() const { return m_Loaded; }
    void LoadAudioData() { m_Loaded = true; }
    void UnloadAudioData() { m_Loaded = false; }
    // Empty while the data is unloaded; waits for samples still being made.
    std::span<const float> Samples() const;
    // The same without waiting: empty also while the samples are being made.
    std::span<const float> ReadySamples() const;

private:
    std::string m_Name;
    float m_Length = 0.0f;
    int m_Frequency = 0;
    int m_Channels = 0;
    // Kept while unloaded so a reload is instant: the clips are short. Taken
    // from m_Later, on the thread that asks, once they are made.
    mutable std::vector<float> m_Samples;
    mutable std::future<std::vector<float>> m_Later;
    bool m_Loaded = true;
};

} // namespace engine
