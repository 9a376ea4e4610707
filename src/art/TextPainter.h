#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "art/Image.h"
#include "engine/Color.h"

namespace quillmere::art {

// Writes a line of text into a picture on the CPU, for pictures that leave
// the game (the saved postcard) and so cannot count on the renderer's text.
class TextPainter {
public:
    // Reads the font file; Ok() tells whether it could.
    explicit TextPainter(const std::filesystem::path& fontFile);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    bool Ok() const { return m_Font != nullptr; }
    // Width in pixels of the text at a height in pixels.
    float Width(const std::string& text, float pixelHeight) const;
    // One line centred on a point; a line too wide for maxWidth is drawn smaller.
    void Draw(Image& image, const std::string& text, glm::vec2 centre, float pixelHeight, float maxWidth,
              engine::Color color) const;

private:
    struct Font;
    std::vector<unsigned char> m_Data;
    std::unique_ptr<Font> m_Font;
};

} // namespace quillmere::art
