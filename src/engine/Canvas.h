#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {

class RectTransform;

// The root of an interface, on an object that also has a RectTransform.
// A root canvas (no canvas above it) covers the whole screen: its rectangle
// is the screen size in canvas units, its Transform sits at the screen's
// centre with the scale factor as its scale, so world positions of its
// elements are screen pixels. A canvas below another one is laid out like any
// other element and drawn with its root canvas.
//
// Canvas units come from a reference resolution, 1080 x 1920 by default.
// The default Expand mode picks the smaller of the two ratios screen/reference,
// so the whole reference area is always visible: a phone taller than 9:16 gets
// a canvas 1080 units wide and taller than 1920, a tablet one 1920 units high
// and wider than 1080. MatchWidthOrHeight blends the two ratios in log space
// (0 keeps the width, 1 the height, 0.5 between); Shrink takes the larger.
//
// Root canvases are drawn and hit in sortingOrder (higher above); among equal
// orders the one enabled last is above.
class Canvas : public Component {
public:
    enum class ScaleMode { Expand, MatchWidthOrHeight, Shrink };

    int sortingOrder = 0;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    ScaleMode scaleMode = ScaleMode::Expand;
    float matchWidthOrHeight = 0.5f;

    // An enabled canvas is listed with the event system, which therefore runs
    // whenever an interface exists.
    void OnEnable() override;
    void OnDisable() override;

    RectTransform* GetRectTransform() const;
    bool IsRootCanvas() const;

    // Screen pixels per canvas unit for the current screen.
    float ScaleFactor() const;
    glm::vec2 ScreenSize() const;
    // The root canvas's size in canvas units.
    glm::vec2 CanvasSize() const;
    // Between the canvas's local space (origin at its centre) and screen pixels.
    glm::vec2 CanvasToScreen(glm::vec2 local) const;
    // The lower left of the canvas's rectangle in its local space, and the
    // mapping to pixels from it and the scale factor.
    glm::vec2 Origin() const;
    static glm::vec2 CanvasToScreen(glm::vec2 local, glm::vec2 origin, float scale) { return (local - origin) * scale; }
    glm::vec2 ScreenToCanvas(glm::vec2 pixel) const;

    static float ComputeScaleFactor(glm::vec2 screen, glm::vec2 reference, ScaleMode mode, float match);
    // Live, enabled, active root canvases of the current runtime, lowest first.
    static std::vector<Canvas*> RootCanvasesInOrder();
    // Lays out every root canvas's tree top-down: grid layouts place their
    // cells, then every active rectangle is brought up to date.
    static void ForceUpdateCanvases();
    // Lays out one tree; the canvas need not be a root.
    void UpdateLayout();

private:
    friend class RectTransform;

    // Sizes and places the canvas's own rectangle to cover the screen.
    void DriveRoot(const RectTransform& rect) const;
};

} // namespace engine
