#pragma once

#include "engine/GridLayoutGroup.h"
#include "engine/Ref.h"
#include "tween/TransformTweenData.h"
#include "tween/Tweener.h"

namespace quillmere {

// Eases the spacing of a grid layout (x and y of the segment; z unused): the
// authored one, else the one on this object itself, found on first use and kept.
class GridSpacingTweener : public Tweener<TransformTweenData> {
public:
    void SetGrid(engine::GridLayoutGroup* grid) { m_Grid = grid; }

protected:
    void InterpolateTween(const TransformTweenData& tween, float progress) override;

private:
    engine::Ref<engine::GridLayoutGroup> m_Grid;
};

} // namespace quillmere
