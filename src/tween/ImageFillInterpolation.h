#pragma once

#include "engine/Image.h"
#include "engine/Ref.h"
#include "tween/InterpolatingRangeHandler.h"

namespace quillmere {

// Shows its range as the fill of an image (the first on its object or below
// it, found on first use): originFill at 0, targetFill at 1 and beyond.
class ImageFillInterpolation : public InterpolatingRangeHandler {
public:
    float OriginFill() const { return m_OriginFill; }
    float TargetFill() const { return m_TargetFill; }
    void SetFills(float originFill, float targetFill);

protected:
    void OnRangeSet() override;

private:
    float m_OriginFill = 0.0f;
    float m_TargetFill = 1.0f;
    engine::Ref<engine::Image> m_Image;
};

} // namespace quillmere
