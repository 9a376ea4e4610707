/*
 * Builds both kinds of button in the same steps: a placed element, a background that takes the
 * tap, a glyph or caption that lets it through, and a UI_Button with the callback. The object is
 * returned so callers can animate it.
 */
#include "ui/MenuButtons.h"

#include "ui/UI_Button.h"

namespace quillmere {

using B = InterfaceBuilder;

engine::GameObject& MenuButtons::Glyph(engine::GameObject& parent, const char* name, const Placement& at,
                                       const char* glyph, std::function<void()> onClick) {
    engine::GameObject& object = B::Element(parent, name, at);
    B::Picture(object, B::kPanelSolid, "UI_Circle");
    B::Picture(object, "img_Glyph", {{0.5f, 0.5f}, {0.0f, 0.0f}, at.size * 0.55f}, B::kInk, glyph).raycastTarget =
        false;
    object.AddComponent<UI_Button>().OnClick.AddListener(std::move(onClick));
    return object;
}

engine::GameObject& MenuButtons::Wide(engine::GameObject& parent, const char* name, const Placement& at,
                                      const char* caption, engine::Color color, std::function<void()> onClick) {
    engine::GameObject& object = B::Element(parent, name, at);
    B::Picture(object, color, "UI_Button");
    // The text grows with the button: a height of 130 gives a size of 49.4.
    B::Label(object, "txt_Caption", {{0.5f, 0.5f}, {0.0f, 6.0f}, at.size - glm::vec2(40.0f, 20.0f)}, caption,
             at.size.y * 0.38f)
        .raycastTarget = false;
    object.AddComponent<UI_Button>().OnClick.AddListener(std::move(onClick));
    return object;
}

} // namespace quillmere
