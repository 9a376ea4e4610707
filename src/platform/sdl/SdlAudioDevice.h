#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/AudioDevice.h"
#include "platform/sdl/AudioMixer.h"

namespace engine::sdl {

// The desktop's sound output: the playing sources are mixed with their
// volumes and pitches into the machine's default output. Playback is still
// timed in game time as on the headless device; the output only sounds what
// plays. Without a sound output (no card, a bare test machine) it stays
// silent and behaves exactly like the headless device.
class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool IsOpen() const { return m_Device != 0; }
    // The output's rate in frames per second; 0 while closed.
    int OutputRate() const { return m_Mixer ? m_Mixer->OutputRate() : 0; }

    void OnPlay(AudioSource& source) override;
    void OnStop(AudioSource& source) override;
    // Advances playback, then hands the output what sounds now.
    void AfterLateUpdate(Runtime& runtime) override;

private:
    struct Start {
        std::uint64_t play = 0;
        float time = 0.0f;
    };

    static void Fill(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t m_Device = 0;
    std::unique_ptr<AudioMixer> m_Mixer;
    std::map<const AudioSource*, Start> m_Starts;
    std::uint64_t m_NextPlay = 1;
};

} // namespace engine::sdl
