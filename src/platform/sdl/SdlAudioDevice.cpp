/*
 * Plays the game's sounding sources through SDL, with two threads meeting at the mixer. The game
 * thread notes where each play began, and once a frame turns the playing sources into a list of
 * voices for the mixer. SDL's audio thread calls Fill to pull mixed samples whenever the output
 * needs more. The device lock keeps the two apart. If the output cannot be opened there is no
 * mixer, and only the base class's playback runs.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <span>

#include <SDL.h>

#include "engine/AudioSource.h"
#include "engine/Log.h"

namespace engine::sdl {

namespace {

// Only a request: the device may open at another rate, so the mixer is built with the obtained
// one.
constexpr int kWantedRate = 48000;
// About 20 ms at 48 kHz: short enough that a tap sounds with its tap.
constexpr int kBufferFrames = 1024;

} // namespace

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("No sound output (") + SDL_GetError() + "); the game plays silently");
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kWantedRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudioDevice::Fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Only the frequency may differ from what was asked. SDL converts the rest, so Fill can rely
    // on stereo floats.
    m_Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (m_Device == 0) {
        Log::Info(std::string("No sound output (") + SDL_GetError() + "); the game plays silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The output's thread starts pulling only once unpaused, after the mixer exists.
    m_Mixer = std::make_unique<AudioMixer>(obtained.freq);
    SDL_PauseAudioDevice(m_Device, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (m_Device == 0) return;
    // Closing comes first because it ends the callbacks; the mixer they use is destroyed only
    // after this body, with the members.
    SDL_CloseAudioDevice(m_Device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Runs on SDL's audio thread with the device lock held. The length arrives in bytes and covers
// both channels: 1024 stereo frames are 8192 bytes, or 2048 floats.
void SdlAudioDevice::Fill(void* self, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    std::span<float> stereo(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
    device->m_Mixer->Mix(stereo);
}

// Each play gets a fresh number, so a source started again can be told from its earlier play even
// though its pointer is the same.
void SdlAudioDevice::OnPlay(AudioSource& source) {
    AudioDevice::OnPlay(source);
    // A resumed source carries on from where it was paused.
    m_Starts[&source] = {m_NextPlay++, source.Time()};
}

void SdlAudioDevice::OnStop(AudioSource& source) {
    AudioDevice::OnStop(source);
    m_Starts.erase(&source);
}

void SdlAudioDevice::AfterLateUpdate(Runtime& runtime) {
    AudioDevice::AfterLateUpdate(runtime);
    // The base class has already advanced playback by now, so game timing goes on without an
    // output.
    if (!m_Mixer) return;
    std::vector<AudioMixer::Voice> voices;
    for (AudioSource* source : PlayingSources()) {
        auto start = m_Starts.find(source);
        if (start == m_Starts.end() || !source->Clip()) continue;
        AudioMixer::Voice voice;
        voice.source = source;
        voice.play = start->second.play;
        voice.clip = source->Clip();
        // A clip still being made is silent until it is ready, then starts.
        voice.samples = source->Clip()->ReadySamples();
        voice.volume = source->mute ? 0.0f : source->Volume();
        voice.pitch = source->Pitch();
        voice.loop = source->loop;
        voice.startTime = start->second.time;
        voices.push_back(std::move(voice));
    }
    // The list is built before the lock is taken, so the audio thread waits only for the handover
    // and not for the walk over the sources.
    SDL_LockAudioDevice(m_Device);
    m_Mixer->Update(std::move(voices));
    SDL_UnlockAudioDevice(m_Device);
}

} // namespace engine::sdl
