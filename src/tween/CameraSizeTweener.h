#pragma once

#include "engine/Camera.h"
#include "engine/Ref.h"
#include "tween/FloatTweenData.h"
#include "tween/Tweener.h"

namespace quillmere {

// Eases the orthographic size of a camera: the authored one, else the first
// on the object or below it, found on first use and kept.
class CameraSizeTweener : public Tweener<FloatTweenData> {
public:
    void SetCamera(engine::Camera* camera) { m_Camera = camera; }

protected:
    void InterpolateTween(const FloatTweenData& tween, float progress) override;

private:
    engine::Ref<engine::Camera> m_Camera;
};

} // namespace quillmere
