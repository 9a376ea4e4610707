#pragma once

#include "engine/PointerEventData.h"

namespace engine {

// A component that wants to hear a pointer that went down on its element
// leaving it: moving off it, or being lifted off it.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

} // namespace engine
