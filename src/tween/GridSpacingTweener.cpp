/*
 * Turns a vector segment into a grid layout's spacing, and does nothing while no grid is found, so
 * the lookup is tried again at the next step.
 */
#include "tween/GridSpacingTweener.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/GridLayoutGroup.h"

namespace quillmere {

void GridSpacingTweener::InterpolateTween(const TransformTweenData& tween, float progress) {
    if (!m_Grid) m_Grid = GetGameObject().GetComponent<engine::GridLayoutGroup>();
    engine::GridLayoutGroup* grid = m_Grid.Get();
    if (!grid) return;
    const glm::vec3 value = tween.origin + (tween.target - tween.origin) * std::clamp(progress, 0.0f, 1.0f);
    grid->spacing = {value.x, value.y};
}

} // namespace quillmere
