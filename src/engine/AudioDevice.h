#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/RuntimeSystem.h"

namespace engine {

class AudioSource;

// The sound output, an engine service: Runtime::Get<AudioDevice>() gives this
// headless device, which plays each source in game time (its clip's length
// divided by its pitch; a time scale of 0 holds it) and mixes nothing. A
// desktop backend derives from it to mix the playing sources' clips and
// installs itself with Runtime::Provide<AudioDevice>.
class AudioDevice : public RuntimeSystem {
public:
    ~AudioDevice() override = default;

    // A source started or resumed; it is advanced from the next frame on.
    virtual void OnPlay(AudioSource& source);
    // A source stopped or paused.
    virtual void OnStop(AudioSource& source);

    // The live sources playing now, in the order they started.
    std::vector<AudioSource*> PlayingSources() const;

    // Moves every playing source on by the frame's game time.
    void AfterLateUpdate(Runtime& runtime) override;

private:
    struct Playing {
        Ref<AudioSource> source;
        // A source started during a frame is first advanced on the next one.
        int startFrame = -1;
    };
    std::vector<Playing> m_Playing;
};

} // namespace engine
