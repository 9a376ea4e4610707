#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Alignment.h"
#include "engine/TextRun.h"

namespace engine::sdl {

class GlyphAtlas;

struct TextBox {
    glm::vec2 size{100.0f, 100.0f};
    float fontSize = 36.0f;
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;

    friend bool operator==(const TextBox&, const TextBox&) = default;
};

// One quad of laid-out text in the box's own space (origin at the box's
// bottom-left corner, y up). A glyph quad samples the atlas; an inline sprite
// quad names its sprite.
struct TextQuad {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    std::string sprite;
};

struct TextLayoutResult {
    std::vector<TextQuad> quads;
    int lines = 0;
    // Width of the widest line and height of all lines.
    glm::vec2 extent{0.0f};
};

// Lays out a text's runs in a box: words wrap at spaces, "\n" breaks a line,
// and an inline sprite stands one font size tall in the line. Characters the
// font lacks show as '?'; malformed UTF-8 bytes as U+FFFD (also '?').
class TextLayout {
public:
    static TextLayoutResult Lay(const GlyphAtlas& atlas, const std::vector<TextRun>& runs, const TextBox& box);
};

} // namespace engine::sdl
