/*
 * Eases a colour and writes it to one kind of visual component. The first step that finds a
 * component fixes the kind in m_VisualType; later steps skip the search and go straight to
 * blending and writing. The blended colour is stored before it is applied, so LerpColor reports it
 * even when the component's reference is empty.
 */
#include "tween/ColorTweener.h"

#include <string>

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"

namespace quillmere {

namespace {
const std::string kBaseColor = engine::Material::BaseColor;
}

void ColorTweener::SetCurve(engine::AnimationCurve curve) {
    // Without segments the call does nothing, as front() on an empty container is undefined.
    if (!MutableTweenDatas().empty()) MutableTweenDatas().front().curve = std::move(curve);
}

void ColorTweener::InterpolateTween(const ColorTweenData& tween, float progress) {
    DetectVisualType();
    if (m_VisualType == VisualComponentTypes::None) {
        engine::Log::Error("Trying to tween color of an uncolored object.");
        return;
    }
    m_LerpColor = engine::Color::Lerp(tween.origin, tween.target, progress);
    Apply(m_LerpColor);
}

void ColorTweener::DetectVisualType() {
    // A chosen kind is final: if its reference is empty later, Apply writes nothing and no other
    // component takes over.
    if (m_VisualType != VisualComponentTypes::None) return;
    const engine::GameObject& object = GetGameObject();
    m_CanvasGroup = object.GetComponentInChildren<engine::CanvasGroup>(true);
    m_Image = object.GetComponentInChildren<engine::Image>(true);
    m_Text = object.GetComponentInChildren<engine::Text>(true);
    m_Sprite = object.GetComponentInChildren<engine::SpriteRenderer>(true);
    m_Mesh = object.GetComponentInChildren<engine::MeshRenderer>(true);
    // The order decides when several exist: with both a group and an image, only the group's alpha
    // is written.
    if (m_CanvasGroup)
        m_VisualType = VisualComponentTypes::CanvasGroup;
    else if (m_Image)
        m_VisualType = VisualComponentTypes::Image;
    else if (m_Text)
        m_VisualType = VisualComponentTypes::Text;
    else if (m_Sprite)
        m_VisualType = VisualComponentTypes::Sprite;
    else if (m_Mesh)
        m_VisualType = VisualComponentTypes::Mesh;
}

void ColorTweener::Apply(engine::Color color) {
    switch (m_VisualType) {
    case VisualComponentTypes::Image:
        if (m_Image) m_Image->color = color;
        break;
    case VisualComponentTypes::Text:
        if (m_Text) m_Text->color = color;
        break;
    case VisualComponentTypes::Sprite:
        if (m_Sprite) m_Sprite->color = color;
        break;
    case VisualComponentTypes::Mesh:
        if (m_Mesh) m_Mesh->GetMaterial().SetColor(kBaseColor, color);
        break;
    case VisualComponentTypes::CanvasGroup:
        if (m_CanvasGroup) m_CanvasGroup->SetAlpha(color.a);
        break;
    // Neither kind arrives here from InterpolateTween: it returns early on None, and
    // DetectVisualType assigns no TextMesh.
    case VisualComponentTypes::None:
    case VisualComponentTypes::TextMesh:
        break;
    }
}

} // namespace quillmere
