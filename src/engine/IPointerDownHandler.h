#pragma once

#include "engine/PointerEventData.h"

namespace engine {

// A component that wants to hear a pointer going down on its element (or a child of it).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

} // namespace engine
