#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/Alignment.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace quillmere {

// Where an element sits in its parent: pinned at one anchor point (fractions
// of the parent, (0, 0) its lower left) with an offset and a size, in canvas
// units of the 1080 x 1920 reference screen.
struct Placement {
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f, 100.0f};
    glm::vec2 pivot{0.5f, 0.5f};
};

// The small vocabulary the screens' layouts are written in.
class InterfaceBuilder {
public:
    InterfaceBuilder() = delete;

    // The game's colours: warm paper panels, dark ink, soft accents.
    static constexpr engine::Color kPanel = engine::Color::FromBytes(250, 244, 230, 235);
    static constexpr engine::Color kPanelSolid = engine::Color::FromBytes(250, 244, 230);
    static constexpr engine::Color kInk = engine::Color::FromBytes(62, 56, 52);
    static constexpr engine::Color kAccent = engine::Color::FromBytes(236, 178, 84);
    static constexpr engine::Color kButton = engine::Color::FromBytes(118, 168, 124);
    static constexpr engine::Color kShade = engine::Color::FromBytes(0, 0, 0, 110);

    static engine::GameObject& Element(engine::GameObject& parent, const std::string& name, const Placement& placement);
    // An element covering its parent, inset by a margin on every side.
    static engine::GameObject& Stretched(engine::GameObject& parent, const std::string& name, float margin = 0.0f);

    // An image element; a sprite that is not registered leaves the plain colour.
    static engine::Image& Picture(engine::GameObject& parent, const std::string& name, const Placement& placement,
                                  engine::Color color, const std::string& sprite = {});
    static engine::Image& Picture(engine::GameObject& object, engine::Color color, const std::string& sprite = {});
    static engine::Text& Label(engine::GameObject& parent, const std::string& name, const Placement& placement,
                               const std::string& text, float fontSize,
                               engine::Alignment alignment = engine::Alignment::MiddleCenter,
                               engine::Color color = kInk);
    // A filled image growing from one side, for progress halves and reinforcements.
    static engine::Image& Fill(engine::GameObject& parent, const std::string& name, const Placement& placement,
                               engine::Color color, engine::Image::FillMethod method, int origin,
                               const std::string& sprite = {});
};

} // namespace quillmere
