/*
 * Keeps the list of sounding sources and moves their playback on once per frame. Sources enter and
 * leave through OnPlay and OnStop, and AfterLateUpdate drops those gone or no longer playing
 * before it advances the rest.
 */
#include "engine/AudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioSource.h"
#include "engine/Runtime.h"

namespace engine {

void AudioDevice::OnPlay(AudioSource& source) {
    Runtime& runtime = Runtime::Current();
    int startFrame = runtime.InFrame() ? runtime.GetClock().frameCount : -1;
    Ref<AudioSource> ref(&source);
    // A source already listed keeps its place and only gets a new start frame, so a restart never
    // makes it advance twice in one pass.
    auto found = std::find_if(m_Playing.begin(), m_Playing.end(), [&](const Playing& p) { return p.source == ref; });
    if (found != m_Playing.end())
        found->startFrame = startFrame;
    else
        m_Playing.push_back({ref, startFrame});
}

void AudioDevice::OnStop(AudioSource& source) {
    Ref<AudioSource> ref(&source);
    std::erase_if(m_Playing, [&](const Playing& p) { return p.source == ref; });
}

std::vector<AudioSource*> AudioDevice::PlayingSources() const {
    std::vector<AudioSource*> result;
    for (const Playing& playing : m_Playing)
        if (AudioSource* source = playing.source.Get(); source && source->IsPlaying()) result.push_back(source);
    return result;
}

void AudioDevice::AfterLateUpdate(Runtime& runtime) {
    const Clock& clock = runtime.GetClock();
    std::erase_if(m_Playing, [](const Playing& p) { return !p.source || !p.source->IsPlaying(); });
    // Advancing may stop sources, which removes them from the list; walk a copy.
    auto playing = m_Playing;
    for (const Playing& entry : playing) {
        AudioSource* source = entry.source.Get();
        // Asked again for each entry, since an earlier Advance may have ended this one.
        if (!source || !source->IsPlaying() || entry.startFrame == clock.frameCount) continue;
        // Only the pitch's size counts: -2 over 0.02 s moves the clip 0.04 s forward.
        source->Advance(clock.deltaTime * std::abs(source->Pitch()));
    }
}

} // namespace engine
