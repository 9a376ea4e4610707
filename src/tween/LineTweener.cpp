/*
 * Writes one eased width to both ends of a line, so they match after each step; widths 1 and 3 at
 * progress 0.25 give 1.5.
 */
#include "tween/LineTweener.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/LineRenderer.h"

namespace quillmere {

void LineTweener::InterpolateTween(const FloatTweenData& tween, float progress) {
    if (!m_LineRenderer) m_LineRenderer = GetGameObject().GetComponentInChildren<engine::LineRenderer>(true);
    engine::LineRenderer* line = m_LineRenderer.Get();
    if (!line) return;
    const float width = tween.origin + (tween.target - tween.origin) * std::clamp(progress, 0.0f, 1.0f);
    line->startWidth = width;
    line->endWidth = width;
}

} // namespace quillmere
