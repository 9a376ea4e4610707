/*
 * Works out which part of an image is drawn. DrawRect fits the sprite's proportions into the
 * rectangle, and FilledPart cuts a strip from that area and, by the same fractions, from the
 * sprite's uv area, so the picture is cropped rather than squeezed. Radial fills keep the whole
 * area and describe their wedge by a start angle and a signed sweep.
 */
#include "engine/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SpriteRegistry.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    // NaN is tested first because std::clamp would let it through.
    m_FillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

bool Image::SetSprite(const std::string& name) {
    sprite = Runtime::Current().Get<SpriteRegistry>().FindSprite(name);
    return sprite != nullptr;
}

Rect Image::DrawRect() const {
    const RectTransform* rect = GetRectTransform();
    Rect area = rect ? rect->GetRect() : Rect{};
    if (!preserveAspect || !sprite || area.width <= 0.0f || area.height <= 0.0f) return area;
    const glm::vec2 pivot = rect->Pivot();
    const float aspect = sprite->Aspect();
    // A 200 by 100 area with aspect 1 is too wide: the width becomes 100, and a pivot of 0.5 moves
    // x by 50.
    if (area.width / area.height > aspect) {
        const float width = area.height * aspect;
        area.x += (area.width - width) * pivot.x;
        area.width = width;
    } else {
        const float height = area.width / aspect;
        area.y += (area.height - height) * pivot.y;
        area.height = height;
    }
    return area;
}

Rect Image::FilledPart(Rect whole) const {
    if (type != Type::Filled || fillMethod == FillMethod::Radial360) return whole;
    // Origin 0 grows from the left or bottom edge, origin 1 from the right or top one.
    const float from = fillOrigin == 1 ? 1.0f - m_FillAmount : 0.0f;
    // With amount 0.25 and origin 1, from is 0.75, so a 100-wide area shows 75 to 100.
    if (fillMethod == FillMethod::Horizontal)
        return {whole.x + whole.width * from, whole.y, whole.width * m_FillAmount, whole.height};
    return {whole.x, whole.y + whole.height * from, whole.width, whole.height * m_FillAmount};
}

Rect Image::FilledRect() const {
    return FilledPart(DrawRect());
}

Rect Image::FilledUv() const {
    return FilledPart(sprite ? sprite->Uv() : Rect{0.0f, 0.0f, 1.0f, 1.0f});
}

float Image::RadialStartDegrees() const {
    // Clamped so that the cast gives one of the four origins.
    switch (static_cast<Origin360>(std::clamp(fillOrigin, 0, 3))) {
    case Origin360::Bottom:
        return 270.0f;
    case Origin360::Right:
        return 0.0f;
    case Origin360::Top:
        return 90.0f;
    case Origin360::Left:
        return 180.0f;
    }
    return 270.0f;
}

float Image::RadialSweepDegrees() const {
    return (fillClockwise ? -360.0f : 360.0f) * m_FillAmount;
}

} // namespace engine
