#pragma once

#include "engine/LineRenderer.h"
#include "engine/Ref.h"
#include "tween/FloatTweenData.h"
#include "tween/Tweener.h"

namespace quillmere {

// Eases both widths of a line renderer together: the authored one, else the
// first on the object or below it, found on first use and kept.
class LineTweener : public Tweener<FloatTweenData> {
public:
    void SetLineRenderer(engine::LineRenderer* lineRenderer) { m_LineRenderer = lineRenderer; }

protected:
    void InterpolateTween(const FloatTweenData& tween, float progress) override;

private:
    engine::Ref<engine::LineRenderer> m_LineRenderer;
};

} // namespace quillmere
