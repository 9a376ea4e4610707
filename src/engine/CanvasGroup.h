#pragma once

#include "engine/Component.h"

namespace engine {

class GameObject;

// Settings shared by an interface element and everything below it: an alpha
// that multiplies down the hierarchy, whether its controls are interactable,
// and whether its elements catch pointers. A disabled group has no effect.
class CanvasGroup : public Component {
public:
    bool interactable = true;
    // Off lets pointers pass through this element and all its children.
    bool blocksRaycasts = true;

    float Alpha() const { return m_Alpha; }
    // Kept within [0, 1].
    void SetAlpha(float alpha);

    // Products and conjunctions over the enabled groups on the object and its ancestors.
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
    static bool IsInteractable(const GameObject& object);

private:
    float m_Alpha = 1.0f;
};

} // namespace engine
