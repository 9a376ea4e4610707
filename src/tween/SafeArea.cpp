/*
 * Turns the screen's safe area into anchors, applies them to this object's rectangle, then
 * stretches the two bands across the full width. It all happens in Awake, so the stripes have to
 * be set before that, and a later change of the safe area is not followed.
 */
#include "tween/SafeArea.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"

namespace quillmere {

void SafeArea::SetStripes(engine::Image* upperBlackStripe, engine::Image* bottomBlackStripe) {
    m_UpperBlackStripe = upperBlackStripe;
    m_BottomBlackStripe = bottomBlackStripe;
}

void SafeArea::Awake() {
    const engine::Screen& screen = engine::Screen::Current();
    const engine::Rect area = screen.SafeArea();
    const glm::vec2 size(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
    // On a screen 2000 high with a safe area from y 100 to 1900, the y anchors are 0.05 and 0.95,
    // and the bands cover 0.95 to 1 and 0 to 0.05.
    m_MinAnchor = area.Min() / size;
    m_MaxAnchor = area.Max() / size;
    if (engine::RectTransform* rect = GetGameObject().GetComponent<engine::RectTransform>())
        rect->SetAnchors(m_MinAnchor, m_MaxAnchor);
    // The bottom band mirrors the top inset, whatever the bottom inset is.
    PlaceStripe(m_UpperBlackStripe.Get(), {0.0f, m_MaxAnchor.y}, {1.0f, 1.0f});
    PlaceStripe(m_BottomBlackStripe.Get(), {0.0f, 0.0f}, {1.0f, 1.0f - m_MaxAnchor.y});
}

void SafeArea::PlaceStripe(engine::Image* stripe, glm::vec2 anchorMin, glm::vec2 anchorMax) {
    // A band is optional; without one the anchors are still fitted.
    if (!stripe) return;
    if (engine::RectTransform* rect = stripe->GetRectTransform()) rect->SetAnchors(anchorMin, anchorMax);
    stripe->SetEnabled(true);
    stripe->GetGameObject().SetActive(true);
}

} // namespace quillmere
