#pragma once

#include "engine/PointerEventData.h"

namespace engine {

// A component that wants to hear the release of a press that began on its element,
// wherever the pointer is lifted.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

} // namespace engine
