#pragma once

#include <memory>
#include <string>

#include "engine/Graphic.h"
#include "engine/Rect.h"
#include "engine/Sprite.h"

namespace engine {

// Draws a sprite (or a plain colour without one) in its rectangle. A filled
// image shows only a part of the sprite, given by the fill amount: a strip
// growing from one edge, or a wedge sweeping around the centre.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Values of fillOrigin for each method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin360 { Bottom, Right, Top, Left };

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    // Radial fills sweep clockwise from their origin unless this is off.
    bool fillClockwise = true;
    // Fits the sprite's proportions inside the rectangle, placed by the pivot.
    bool preserveAspect = false;

    float FillAmount() const { return m_FillAmount; }
    // Kept within [0, 1].
    void SetFillAmount(float amount);

    // Takes the registry's sprite of that name; false (and no sprite) when there is none.
    bool SetSprite(const std::string& name);
    void SetSprite(std::shared_ptr<const Sprite> newSprite) { sprite = std::move(newSprite); }

    // The drawn area in the rectangle's own units.
    Rect DrawRect() const;
    // Strip fills: the visible part of the drawn area and of the sprite's uv
    // area. Other types and radial fills give the whole of both.
    Rect FilledRect() const;
    Rect FilledUv() const;
    // Radial fills: the direction the wedge starts from, in degrees
    // counter-clockwise from +x, and its sweep (negative when clockwise).
    float RadialStartDegrees() const;
    float RadialSweepDegrees() const;

private:
    // The part of an area that a strip fill shows; all of it otherwise.
    Rect FilledPart(Rect whole) const;

    float m_FillAmount = 1.0f;
};

} // namespace engine
