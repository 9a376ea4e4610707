/*
 * Finds an element's rectangle through its object and fades its colour: alpha 0.8 under group
 * alpha 0.5 draws at 0.4.
 */
#include "engine/Graphic.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const {
    return GetGameObject().GetRectTransform();
}

Color Graphic::DrawColor() const {
    return color.WithAlpha(color.a * CanvasGroup::EffectiveAlpha(GetGameObject()));
}

} // namespace engine
