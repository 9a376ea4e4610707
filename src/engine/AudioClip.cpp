#include "engine/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, float lengthSeconds)
    : m_Name(std::move(name)), m_Length(std::isnan(lengthSeconds) ? 0.0f : std::max(0.0f, lengthSeconds)) {}

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> samples)
    : m_Name(std::move(name)), m_Frequency(std::max(0, frequency)), m_Channels(std::max(0, channels)),
      m_Samples(std::move(samples)) {
    if (m_Frequency > 0 && m_Channels > 0)
        m_Length = static_cast<float>(static_cast<double>(m_Samples.size()) / m_Channels / m_Frequency);
}

std::span<const float> AudioClip::Samples() const {
    if (!m_Loaded) return {};
    return m_Samples;
}

} // namespace engine
