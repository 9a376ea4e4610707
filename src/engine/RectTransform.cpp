/*
 * Computes an element's rectangle from its anchors and reconciles it with the Transform's local
 * position. Position and size queries go through Refresh, which climbs the chain of parent
 * rectangles and lays out each level on the way back through LayoutIn; setters refresh both before
 * and after a change. The corner methods then carry the rectangle through local matrices into
 * canvas, screen or world space. LayoutIn tells an outside move from a layout change by
 * m_WrittenLocal, m_LastReference and m_NeedsPlacing.
 */
#include "engine/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

namespace {

// Positive when b lies counter-clockwise of a, zero when they are parallel.
float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Rect Bounds(const std::array<glm::vec2, 4>& points) {
    glm::vec2 low = points[0];
    glm::vec2 high = points[0];
    for (glm::vec2 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::MinMax(low, high);
}

} // namespace

// Refreshes first, because the Transform may have been moved directly since the last layout.
glm::vec2 RectTransform::AnchoredPosition() const {
    Refresh();
    return m_AnchoredPosition;
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    Change([&] { m_AnchorMin = anchor; });
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    Change([&] { m_AnchorMax = anchor; });
}

// Both anchors change in one step, so the element is never placed with one old and one new.
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    Change([&] {
        m_AnchorMin = min;
        m_AnchorMax = max;
    });
}

// anchoredPosition is kept, so the rectangle shifts: with equal anchors and width 100, going from
// pivot 0.5 to 0 turns a span of -50 to 50 into 0 to 100.
void RectTransform::SetPivot(glm::vec2 pivot) {
    Change([&] { m_Pivot = pivot; });
}

void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
    Change([&] { m_SizeDelta = sizeDelta; });
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    Change([&] { m_AnchoredPosition = position; });
}

// With anchoredPosition 10, sizeDelta 100 and pivot 0.5, the offsets are -40 and 60; SetOffsets
// turns them back into the same values.
glm::vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - m_SizeDelta * m_Pivot;
}

glm::vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + m_SizeDelta * (glm::vec2(1.0f) - m_Pivot);
}

void RectTransform::SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax) {
    Change([&] {
        m_SizeDelta = offsetMax - offsetMin;
        // Reads the size stored just above, so the order of these two lines matters.
        m_AnchoredPosition = offsetMin + m_SizeDelta * m_Pivot;
    });
}

Rect RectTransform::GetRect() const {
    return Refresh();
}

glm::vec2 RectTransform::Size() const {
    return Refresh().Size();
}

glm::vec3 RectTransform::LocalPosition() const {
    Refresh();
    return GetTransform().LocalPosition();
}

// The second Refresh sees that the position differs from m_WrittenLocal and adopts it as
// anchoredPosition. Without the first, a position equal to an outdated m_WrittenLocal would pass
// for no move and be overwritten by the pending placement.
void RectTransform::SetLocalPosition(glm::vec3 position) {
    Refresh();
    GetTransform().SetLocalPosition(position);
    Refresh();
}

glm::vec3 RectTransform::LocalScale() const {
    return GetTransform().LocalScale();
}

void RectTransform::SetLocalScale(glm::vec3 scale) {
    GetTransform().SetLocalScale(scale);
}

glm::vec3 RectTransform::LocalEulerAngles() const {
    return GetTransform().LocalEulerAngles();
}

void RectTransform::SetLocalEulerAngles(glm::vec3 degrees) {
    GetTransform().SetLocalEulerAngles(degrees);
}

// Does not stop at the first canvas found: each higher one replaces it, so nested canvases are
// passed over.
Canvas* RectTransform::RootCanvas() const {
    Canvas* root = nullptr;
    for (const GameObject* node = &GetGameObject(); node; node = node->Parent())
        if (Canvas* canvas = node->GetComponent<Canvas>()) root = canvas;
    return root;
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    const std::array<glm::vec2, 4> local = Corners(Refresh());
    const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    std::array<glm::vec3, 4> world{};
    for (std::size_t i = 0; i < local.size(); ++i) world[i] = glm::vec3(toWorld * glm::vec4(local[i], 0.0f, 1.0f));
    return world;
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
    const Rect rect = Refresh();
    if (const Canvas* canvas = RootCanvas())
        return ScreenCornersUnder(rect, *canvas, canvas->Origin(), canvas->ScaleFactor());
    const std::array<glm::vec2, 4> local = Corners(rect);
    const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    std::array<glm::vec2, 4> screen{};
    for (std::size_t i = 0; i < local.size(); ++i) screen[i] = glm::vec2(toWorld * glm::vec4(local[i], 0.0f, 1.0f));
    return screen;
}

std::array<glm::vec2, 4> RectTransform::ScreenCornersUnder(const Rect& rect, const Canvas& root, glm::vec2 origin,
                                                           float scale) const {
    const std::array<glm::vec2, 4> local = Corners(rect);
    // Stops below the root, so the root's own Transform is left out; origin and scale do the rest.
    const glm::mat4 toCanvas = MatrixUpTo(&root.GetGameObject());
    std::array<glm::vec2, 4> screen{};
    for (std::size_t i = 0; i < local.size(); ++i)
        screen[i] = Canvas::CanvasToScreen(glm::vec2(toCanvas * glm::vec4(local[i], 0.0f, 1.0f)), origin, scale);
    return screen;
}

Rect RectTransform::CanvasRect() const {
    const std::array<glm::vec2, 4> local = Corners(Refresh());
    Canvas* canvas = RootCanvas();
    if (!canvas) {
        std::array<glm::vec3, 4> world = WorldCorners();
        return Bounds({glm::vec2(world[0]), glm::vec2(world[1]), glm::vec2(world[2]), glm::vec2(world[3])});
    }
    const glm::mat4 toCanvas = MatrixUpTo(&canvas->GetGameObject());
    // Canvas-space points are relative to the canvas's pivot. On a canvas 800 wide with pivot 0.5
    // this is -400, so a point at the left edge becomes 0.
    const glm::vec2 origin = canvas->GetRectTransform() ? canvas->GetRectTransform()->GetRect().Min() : glm::vec2(0.0f);
    std::array<glm::vec2, 4> points{};
    for (std::size_t i = 0; i < local.size(); ++i)
        points[i] = glm::vec2(toCanvas * glm::vec4(local[i], 0.0f, 1.0f)) - origin;
    return Bounds(points);
}

Rect RectTransform::ScreenRect() const {
    return Bounds(ScreenCorners());
}

bool RectTransform::ContainsScreenPoint(glm::vec2 pixel) const {
    return QuadContains(ScreenCorners(), pixel);
}

// Recursion lays out the topmost rectangle first, since each level needs its parent's finished
// one.
Rect RectTransform::Refresh() const {
    if (RectTransform* parent = ParentRectTransform()) return LayoutIn(parent->Refresh());
    // Has to run before LayoutIn, which reads the values that the canvas drives.
    if (Canvas* canvas = GetGameObject().GetComponent<Canvas>(); canvas && canvas->IsRootCanvas())
        canvas->DriveRoot(*this);
    // An empty parent rectangle puts the anchor reference at zero and leaves sizeDelta as the
    // whole size.
    return LayoutIn(Rect{});
}

Rect RectTransform::LayoutIn(const Rect& parentRect) const {
    Transform& transform = GetTransform();
    const glm::vec3 local = transform.LocalPosition();
    const glm::vec2 current{local.x, local.y};
    const glm::vec2 reference = AnchorReference(parentRect);
    // This test comes first, so an outside move beats a pending placement. With the reference at
    // 50 and the Transform moved to 80, anchoredPosition becomes 30. Measuring against the new
    // reference also absorbs a parent resize that happened in the meantime.
    if (current != m_WrittenLocal) {
        // Someone moved the Transform itself: that move wins and becomes the anchored position.
        m_AnchoredPosition = current - reference;
        m_WrittenLocal = current;
        m_LastReference = reference;
        m_NeedsPlacing = false;
    } else if (m_NeedsPlacing || reference != m_LastReference) {
        // If the reference then goes from 50 to 100, the kept anchoredPosition of 30 places the
        // element at 130. Depth is left as the Transform has it.
        const glm::vec2 placed = reference + m_AnchoredPosition;
        if (placed != current) transform.SetLocalPosition({placed.x, placed.y, local.z});
        m_WrittenLocal = placed;
        m_LastReference = reference;
        m_NeedsPlacing = false;
    }
    // Anchors 0 and 1 in a parent 800 wide with sizeDelta -20 give a width of 780; with pivot 0.5
    // the rectangle starts at -390.
    const glm::vec2 size = (m_AnchorMax - m_AnchorMin) * parentRect.Size() + m_SizeDelta;
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

// The signed area gives the winding, and the point must then lie on the inner side of every edge;
// points on an edge count as inside. Corners listed clockwise give a negative area and a mirroring
// scale flips the sign, so both windings have to work. The edge test holds for convex shapes only.
bool RectTransform::QuadContains(const std::array<glm::vec2, 4>& corners, glm::vec2 point) {
    float twiceArea = 0.0f;
    for (std::size_t i = 0; i < corners.size(); ++i) twiceArea += Cross(corners[i], corners[(i + 1) % corners.size()]);
    // Smaller than a thousandth of a pixel across: nothing can touch it.
    if (std::abs(twiceArea) < 1e-6f) return false;
    const float winding = twiceArea > 0.0f ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec2 from = corners[i];
        const glm::vec2 to = corners[(i + 1) % corners.size()];
        if (Cross(to - from, point - from) * winding < 0.0f) return false;
    }
    return true;
}

RectTransform* RectTransform::ParentRectTransform() const {
    const GameObject* parent = GetGameObject().Parent();
    return parent ? parent->GetRectTransform() : nullptr;
}

// The parent's rectangle is relative to its pivot, so the result serves directly as a local
// position. A parent from -400 to 400 with anchors 0 and 1 and pivot 0.25 gives -200.
glm::vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const glm::vec2 low = parentRect.Min() + m_AnchorMin * parentRect.Size();
    const glm::vec2 high = parentRect.Min() + m_AnchorMax * parentRect.Size();
    return low + (high - low) * m_Pivot;
}

glm::mat4 RectTransform::MatrixUpTo(const GameObject* ancestor) const {
    glm::mat4 matrix(1.0f);
    // Each parent's matrix goes on the left, so a point passes through the element's own matrix
    // first. If the ancestor is not met, the walk runs to the top of the tree.
    for (const GameObject* node = &GetGameObject(); node && node != ancestor; node = node->Parent())
        matrix = node->GetTransform().LocalMatrix() * matrix;
    return matrix;
}

// Neighbours in the array share an edge, which QuadContains relies on.
std::array<glm::vec2, 4> RectTransform::Corners(const Rect& rect) {
    return {rect.Min(), glm::vec2(rect.x, rect.y + rect.height), rect.Max(), glm::vec2(rect.x + rect.width, rect.y)};
}

} // namespace engine
