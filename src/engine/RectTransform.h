#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Rect.h"

namespace engine {

class Canvas;

// The rectangle of an interface element, laid out inside its parent's
// rectangle. The anchors are fractions of the parent rectangle (equal anchors
// pin a point, different ones stretch a span); the size is the anchor span
// plus sizeDelta; the pivot is the point of the element that sits at the
// anchor reference point (the pivot-weighted point between the anchors) plus
// anchoredPosition. Units are canvas units.
//
// The element's Transform holds the same placement as a local position
// relative to the parent's pivot, kept in step both ways: setting the
// anchored values moves the Transform at once, and moving the Transform
// (tweens, SetParent, world positions) is read back into anchoredPosition on
// the next query. Local rotation and scale stay the Transform's and are
// included in the corners, so hit tests follow turned and scaled elements.
// A child placed before its parent was resized follows on its next query or
// on the next per-frame layout pass.
class RectTransform : public Component {
public:
    glm::vec2 AnchorMin() const { return m_AnchorMin; }
    glm::vec2 AnchorMax() const { return m_AnchorMax; }
    glm::vec2 Pivot() const { return m_Pivot; }
    glm::vec2 SizeDelta() const { return m_SizeDelta; }
    glm::vec2 AnchoredPosition() const;
    void SetAnchorMin(glm::vec2 anchor);
    void SetAnchorMax(glm::vec2 anchor);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 pivot);
    void SetSizeDelta(glm::vec2 sizeDelta);
    void SetAnchoredPosition(glm::vec2 position);

    // Distances of the lower-left and upper-right corners from their anchors.
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;
    void SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax);

    // The rectangle in its own units, relative to its pivot.
    Rect GetRect() const;
    glm::vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }

    // The Transform's local values, the position after layout.
    glm::vec3 LocalPosition() const;
    void SetLocalPosition(glm::vec3 position);
    glm::vec3 LocalScale() const;
    void SetLocalScale(glm::vec3 scale);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    // The topmost canvas above (or on) this element, or null.
    Canvas* RootCanvas() const;
    // Corners in world space: lower left, upper left, upper right, lower right.
    std::array<glm::vec3, 4> WorldCorners() const;
    // Corners in screen pixels (origin bottom left), in the same order;
    // without a canvas, world units are taken as pixels.
    std::array<glm::vec2, 4> ScreenCorners() const;
    // The same for a rectangle just laid out, under a root canvas whose own
    // rectangle starts at `origin` and which has `scale` pixels per unit: for
    // a walk down the tree, which knows all three already.
    std::array<glm::vec2, 4> ScreenCornersUnder(const Rect& rect, const Canvas& root, glm::vec2 origin,
                                                float scale) const;
    // Bounds of the corners in canvas units (origin at the canvas's lower left) and in pixels.
    Rect CanvasRect() const;
    Rect ScreenRect() const;
    bool ContainsScreenPoint(glm::vec2 pixel) const;

    // Brings this element and the rectangles above it up to date and returns
    // its rectangle (as GetRect).
    Rect Refresh() const;
    // Lays this element out in its parent's rectangle (already up to date) and
    // returns its own rectangle; used by the top-down layout pass.
    Rect LayoutIn(const Rect& parentRect) const;

    // Whether a point lies in the quadrilateral given by four corners in order;
    // a collapsed quadrilateral (zero scale) holds nothing.
    static bool QuadContains(const std::array<glm::vec2, 4>& corners, glm::vec2 point);

private:
    friend class Canvas;

    RectTransform* ParentRectTransform() const;
    glm::vec2 AnchorReference(const Rect& parentRect) const;
    // Adopts any pending move of the Transform, applies the change, and places the element anew.
    template <class Apply>
    void Change(Apply apply) {
        Refresh();
        apply();
        m_NeedsPlacing = true;
        Refresh();
    }
    // The product of local matrices from this element up to (not including) an ancestor.
    glm::mat4 MatrixUpTo(const GameObject* ancestor) const;
    static std::array<glm::vec2, 4> Corners(const Rect& rect);

    // A root canvas drives its own values from the screen, and the placement
    // is shared with the Transform, so queries may bring them up to date.
    mutable glm::vec2 m_AnchorMin{0.5f, 0.5f};
    mutable glm::vec2 m_AnchorMax{0.5f, 0.5f};
    mutable glm::vec2 m_Pivot{0.5f, 0.5f};
    mutable glm::vec2 m_SizeDelta{100.0f, 100.0f};
    mutable glm::vec2 m_AnchoredPosition{0.0f};
    mutable glm::vec2 m_WrittenLocal{0.0f};
    mutable glm::vec2 m_LastReference{0.0f};
    mutable bool m_NeedsPlacing = true;
};

} // namespace engine
