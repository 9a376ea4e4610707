/*
 * Creates the interface objects from which the layouts are put together, returning each object or
 * component so that the caller can adjust it further. Label and the named Picture both start from
 * Element, and Fill starts from that Picture and then overrides part of its setup. The other
 * Picture adds an image to an object that already exists.
 */
#include "ui/InterfaceBuilder.h"

namespace quillmere {

engine::GameObject& InterfaceBuilder::Element(engine::GameObject& parent, const std::string& name,
                                              const Placement& placement) {
    engine::GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    // Both anchors are the same point, so the size delta is the element's actual size and does not
    // change with the parent's.
    rect.SetAnchors(placement.anchor, placement.anchor);
    rect.SetPivot(placement.pivot);
    rect.SetSizeDelta(placement.size);
    rect.SetAnchoredPosition(placement.position);
    return object;
}

engine::GameObject& InterfaceBuilder::Stretched(engine::GameObject& parent, const std::string& name, float margin) {
    engine::GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The second offset is measured from the upper right corner, hence the minus: a margin of 20
    // gives (20, 20) and (-20, -20).
    rect.SetOffsets({margin, margin}, {-margin, -margin});
    return object;
}

engine::Image& InterfaceBuilder::Picture(engine::GameObject& parent, const std::string& name,
                                         const Placement& placement, engine::Color color, const std::string& sprite) {
    return Picture(Element(parent, name, placement), color, sprite);
}

// The tests below depend on their order: the border is read through image.sprite only after
// SetSprite has succeeded. An empty name or a failed lookup leaves the image type as it was.
engine::Image& InterfaceBuilder::Picture(engine::GameObject& object, engine::Color color, const std::string& sprite) {
    auto& image = object.AddComponent<engine::Image>();
    image.color = color;
    // Shapes with a border stretch their middle and keep their rounded corners.
    if (!sprite.empty() && image.SetSprite(sprite) && image.sprite->border != glm::vec4(0.0f))
        image.type = engine::Image::Type::Sliced;
    return image;
}

engine::Text& InterfaceBuilder::Label(engine::GameObject& parent, const std::string& name, const Placement& placement,
                                      const std::string& text, float fontSize, engine::Alignment alignment,
                                      engine::Color color) {
    auto& label = Element(parent, name, placement).AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = color;
    label.raycastTarget = false;
    return label;
}

engine::Image& InterfaceBuilder::Fill(engine::GameObject& parent, const std::string& name, const Placement& placement,
                                      engine::Color color, engine::Image::FillMethod method, int origin,
                                      const std::string& sprite) {
    engine::Image& image = Picture(parent, name, placement, color, sprite);
    // Set after Picture, because a sprite with a border would have made the image Sliced.
    image.type = engine::Image::Type::Filled;
    image.fillMethod = method;
    image.fillOrigin = origin;
    image.raycastTarget = false;
    // Nothing shows until the owner raises the amount.
    image.SetFillAmount(0.0f);
    return image;
}

} // namespace quillmere
