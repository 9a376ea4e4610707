#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

class RectTransform;

// Base of the visual interface elements: a colour and whether the element
// catches pointers. It draws into the RectTransform on its own object; an
// element without one is neither drawn nor hit.
class Graphic : public Component {
public:
    Color color = Color::White();
    // Off for decorations that must let touches through to what lies below.
    bool raycastTarget = true;

    RectTransform* GetRectTransform() const;
    // The colour with the alpha of the canvas groups above multiplied in.
    Color DrawColor() const;
};

} // namespace engine
