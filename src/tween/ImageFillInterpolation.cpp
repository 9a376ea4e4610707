/*
 * Maps the range linearly onto an image's fill whenever the base class sets it: fills 0.2 and 0.6
 * at range 0.5 show 0.4.
 */
#include "tween/ImageFillInterpolation.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace quillmere {

// The new ends show only when the range is next set.
void ImageFillInterpolation::SetFills(float originFill, float targetFill) {
    m_OriginFill = originFill;
    m_TargetFill = targetFill;
}

void ImageFillInterpolation::OnRangeSet() {
    if (!m_Image) m_Image = GetGameObject().GetComponentInChildren<engine::Image>(true);
    engine::Image* image = m_Image.Get();
    if (!image) return;
    image->SetFillAmount(m_OriginFill + (m_TargetFill - m_OriginFill) * std::clamp(Range(), 0.0f, 1.0f));
}

} // namespace quillmere
