/*
 * Builds clips from a bare length, from PCM in hand or from PCM still being made, and hands the
 * samples out. In the last case the length comes from the promised count, and the first read that
 * gets the samples moves them from the future into the clip.
 */
#include "engine/AudioClip.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, float lengthSeconds)
    : m_Name(std::move(name)), m_Length(std::isnan(lengthSeconds) ? 0.0f : std::max(0.0f, lengthSeconds)) {}

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> samples)
    : m_Name(std::move(name)), m_Frequency(std::max(0, frequency)), m_Channels(std::max(0, channels)),
      m_Samples(std::move(samples)) {
    // One float per channel per tick: 88200 floats on 2 channels at 44100 Hz last 1 second.
    if (m_Frequency > 0 && m_Channels > 0)
        m_Length = static_cast<float>(static_cast<double>(m_Samples.size()) / m_Channels / m_Frequency);
}

AudioClip::AudioClip(std::string name, int frequency, int channels, std::size_t sampleCount,
                     std::future<std::vector<float>> samples)
    : m_Name(std::move(name)), m_Frequency(std::max(0, frequency)), m_Channels(std::max(0, channels)),
      m_Later(std::move(samples)) {
    if (m_Frequency > 0 && m_Channels > 0)
        m_Length = static_cast<float>(static_cast<double>(sampleCount) / m_Channels / m_Frequency);
}

std::span<const float> AudioClip::Samples() const {
    // get() leaves the future invalid, so this happens once.
    if (m_Later.valid()) m_Samples = m_Later.get();
    return ReadySamples();
}

std::span<const float> AudioClip::ReadySamples() const {
    if (m_Later.valid() && m_Later.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        m_Samples = m_Later.get();
    // A future still valid here is not ready yet.
    if (!m_Loaded || m_Later.valid()) return {};
    return m_Samples;
}

} // namespace engine
