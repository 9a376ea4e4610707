#pragma once

#include "engine/PointerEventData.h"

namespace engine {

// A component that wants to hear a press and release both on its element.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

} // namespace engine
