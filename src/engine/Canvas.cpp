/*
 * Lays out interface trees and maps between screen pixels and canvas units. A canvas is listed
 * with the event system while enabled; ForceUpdateCanvases takes the roots from that list, sorts
 * them and walks each tree from the top, so a parent's rectangle is settled before its children
 * read it. The scale factor is worked out from the current screen on each call, and DriveRoot
 * writes it into the canvas's Transform.
 */
#include "engine/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/GridLayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"

namespace engine {

namespace {

// Children follow their parent's rectangle, or none when the parent has no RectTransform.
void LayoutTree(GameObject& node, const Rect* parentRect) {
    RectTransform* rect = node.GetRectTransform();
    Rect own{};
    if (rect) own = parentRect ? rect->LayoutIn(*parentRect) : rect->Refresh();
    // After the grid's own rectangle is known and before the loop below, so the children are laid
    // out from the cells just given to them.
    if (auto* grid = node.GetComponent<GridLayoutGroup>(); grid && grid->Enabled()) grid->Arrange();
    // An inactive child is skipped with everything below it.
    for (const auto& child : node.Children())
        if (child->ActiveSelf()) LayoutTree(*child, rect ? &own : nullptr);
}

} // namespace

void Canvas::OnEnable() {
    Runtime::Current().Get<EventSystem>().AddCanvas(*this);
}

void Canvas::OnDisable() {
    // Without an event system there is no list to leave.
    if (Runtime::Current().Has<EventSystem>()) Runtime::Current().Get<EventSystem>().RemoveCanvas(*this);
}

RectTransform* Canvas::GetRectTransform() const {
    return GetGameObject().GetRectTransform();
}

bool Canvas::IsRootCanvas() const {
    const GameObject* parent = GetGameObject().Parent();
    // Asks the parent, so this canvas doesn't count as one above itself.
    return !parent || !parent->GetComponentInParent<Canvas>();
}

float Canvas::ScaleFactor() const {
    return ComputeScaleFactor(ScreenSize(), referenceResolution, scaleMode, matchWidthOrHeight);
}

glm::vec2 Canvas::ScreenSize() const {
    const Screen& screen = Screen::Current();
    return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

glm::vec2 Canvas::CanvasSize() const {
    return ScreenSize() / ScaleFactor();
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 local) const {
    return CanvasToScreen(local, Origin(), ScaleFactor());
}

glm::vec2 Canvas::Origin() const {
    const RectTransform* rect = GetRectTransform();
    // A 1080 x 1920 rectangle centred on its pivot starts at (-540, -960), so at scale 1 local (0,
    // 0) is pixel (540, 960).
    return rect ? rect->GetRect().Min() : glm::vec2(0.0f);
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 pixel) const {
    return pixel / ScaleFactor() + Origin();
}

float Canvas::ComputeScaleFactor(glm::vec2 screen, glm::vec2 reference, ScaleMode mode, float match) {
    // Zero or negative sizes would break the divisions or the logarithms below.
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    const float byWidth = screen.x / reference.x;
    const float byHeight = screen.y / reference.y;
    switch (mode) {
    case ScaleMode::Expand:
        // A 1080 x 2400 screen against 1080 x 1920 has ratios 1 and 1.25: Expand takes 1, Shrink
        // 1.25.
        return std::min(byWidth, byHeight);
    case ScaleMode::Shrink:
        return std::max(byWidth, byHeight);
    case ScaleMode::MatchWidthOrHeight:
        break;
    }
    const float weight = std::clamp(match, 0.0f, 1.0f);
    // In log space ratios of 2 and 0.5 cancel out to 1 at weight 0.5, where a plain average would
    // give 1.25.
    return std::exp2(std::log2(byWidth) + (std::log2(byHeight) - std::log2(byWidth)) * weight);
}

std::vector<Canvas*> Canvas::RootCanvasesInOrder() {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& canvas : Runtime::Current().Get<EventSystem>().Canvases())
        if (canvas && canvas->IsRootCanvas()) roots.push_back(canvas.Get());
    // Must stay stable: equal orders keep their order in the list.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : RootCanvasesInOrder()) canvas->UpdateLayout();
}

void Canvas::UpdateLayout() {
    const GameObject* parent = GetGameObject().Parent();
    const RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (parentRect) {
        // Brings the direct parent up to date first, since a nested canvas may be laid out without
        // its root.
        const Rect rect = parentRect->Refresh();
        LayoutTree(GetGameObject(), &rect);
    } else {
        LayoutTree(GetGameObject(), nullptr);
    }
}

// Writes through a const reference, so the RectTransform members set here must stay mutable.
void Canvas::DriveRoot(const RectTransform& rect) const {
    const glm::vec2 screen = ScreenSize();
    const float scale = ScaleFactor();
    rect.m_AnchorMin = rect.m_AnchorMax = glm::vec2(0.0f);
    rect.m_Pivot = glm::vec2(0.5f);
    rect.m_SizeDelta = screen / scale;
    // In pixels, while the size is in canvas units: a 2160 x 3840 screen at scale 2 gives size
    // (1080, 1920) and position (1080, 1920).
    rect.m_AnchoredPosition = screen * 0.5f;
    Transform& transform = GetTransform();
    const glm::vec3 position{screen * 0.5f, transform.LocalPosition().z};
    // Set only on a difference, so a layout on an unchanged screen leaves the Transform alone; z
    // stays as it was.
    if (transform.LocalPosition() != position) transform.SetLocalPosition(position);
    if (transform.LocalScale() != glm::vec3(scale, scale, 1.0f)) transform.SetLocalScale({scale, scale, 1.0f});
    // Matches the x and y the Transform now holds.
    rect.m_WrittenLocal = rect.m_AnchoredPosition;
    rect.m_LastReference = glm::vec2(0.0f);
    rect.m_NeedsPlacing = false;
}

} // namespace engine
