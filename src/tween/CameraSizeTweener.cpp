/*
 * Sets a camera's orthographic size for a tween segment, holding progress within [0, 1] so an
 * overshooting curve stops at the segment's ends.
 */
#include "tween/CameraSizeTweener.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"

namespace quillmere {

void CameraSizeTweener::InterpolateTween(const FloatTweenData& tween, float progress) {
    if (!m_Camera) m_Camera = GetGameObject().GetComponentInChildren<engine::Camera>(true);
    engine::Camera* camera = m_Camera.Get();
    if (!camera) return;
    camera->SetOrthographicSize(tween.origin + (tween.target - tween.origin) * std::clamp(progress, 0.0f, 1.0f));
}

} // namespace quillmere
