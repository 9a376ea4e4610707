#pragma once

#include "engine/CanvasGroup.h"
#include "engine/Color.h"
#include "engine/Image.h"
#include "engine/MeshRenderer.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "tween/ColorTweenData.h"
#include "tween/Tweener.h"
#include "tween/VisualComponentTypes.h"

namespace quillmere {

// Fades the colour of the first visual element on the object or below it, or
// only the alpha of a group alpha. Chosen on first use, in this priority:
// group alpha, image, text, sprite renderer, mesh renderer (its own material's
// "_BaseColor"). Without any, every interpolation logs an error and looks again.
class ColorTweener : public Tweener<ColorTweenData> {
public:
    // Writes the first segment; later segments keep their authored values.
    void SetColors(engine::Color origin, engine::Color target) { SetFirstTween(origin, target); }
    // Replaces the first segment's curve.
    void SetCurve(engine::AnimationCurve curve);

    VisualComponentTypes VisualType() const { return m_VisualType; }
    // The colour shown last.
    engine::Color LerpColor() const { return m_LerpColor; }

protected:
    void InterpolateTween(const ColorTweenData& tween, float progress) override;

private:
    void DetectVisualType();
    void Apply(engine::Color color);

    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    engine::Ref<engine::Image> m_Image;
    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::SpriteRenderer> m_Sprite;
    engine::Ref<engine::MeshRenderer> m_Mesh;
    VisualComponentTypes m_VisualType = VisualComponentTypes::None;
    engine::Color m_LerpColor = engine::Color::White();
};

} // namespace quillmere
