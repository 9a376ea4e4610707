#pragma once

#include <string>

namespace engine {

// A call placed on a clip's timeline: when playback passes its time, the
// animator runs the handlers bound to its function name with these parameters.
struct AnimationEvent {
    AnimationEvent() = default;
    AnimationEvent(float time, std::string functionName, int intParameter = 0, float floatParameter = 0.0f,
                   std::string stringParameter = {})
        : time(time), functionName(std::move(functionName)), intParameter(intParameter), floatParameter(floatParameter),
          stringParameter(std::move(stringParameter)) {}

    float time = 0.0f;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

} // namespace engine
