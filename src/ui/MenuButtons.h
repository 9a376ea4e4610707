#pragma once

#include <functional>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "ui/InterfaceBuilder.h"

namespace quillmere {

// The menus' two kinds of button: a round one with a glyph and a wide one
// with a caption, each running its callback on a short tap.
class MenuButtons {
public:
    MenuButtons() = delete;

    static engine::GameObject& Glyph(engine::GameObject& parent, const char* name, const Placement& at,
                                     const char* glyph, std::function<void()> onClick);
    static engine::GameObject& Wide(engine::GameObject& parent, const char* name, const Placement& at,
                                    const char* caption, engine::Color color, std::function<void()> onClick);
};

} // namespace quillmere
