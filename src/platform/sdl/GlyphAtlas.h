#pragma once

#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace engine::sdl {

// One baked glyph. Offsets and sizes are in pixels of the bake size, y down
// from the baseline pen position.
struct Glyph {
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    glm::vec2 offset{0.0f};
    glm::vec2 size{0.0f};
    float advance = 0.0f;
};

// Signed-distance glyphs of one font in a single-channel atlas, baked once
// with stb_truetype. Distance fields stay sharp at every text size the
// interface scales to, so one atlas serves all sizes.
class GlyphAtlas {
public:
    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Quicksand (Medium, then Regular, then Bold) when installed, DejaVu Sans
    // otherwise; empty when neither is found.
    static std::filesystem::path FindFont(const std::filesystem::path& fontRoot = "/usr/share/fonts");

    // Bakes Latin-1 and the common typographic marks; false when the file is
    // missing or not a font.
    bool Build(const std::filesystem::path& fontFile, float bakePixelHeight = 48.0f);

    // The glyph, or the replacement glyph ('?') when the font lacks it.
    const Glyph& Find(char32_t codepoint) const;
    bool Has(char32_t codepoint) const { return m_Glyphs.count(codepoint) != 0; }
    float Kerning(char32_t left, char32_t right) const;

    float BakeSize() const { return m_BakeSize; }
    float Ascent() const { return m_Ascent; }
    float Descent() const { return m_Descent; }
    float LineHeight() const { return m_Ascent - m_Descent + m_LineGap; }
    // Distance, in bake pixels, from the glyph edge to the field's ends.
    float Spread() const { return m_Spread; }

    bool Empty() const { return m_Glyphs.empty(); }
    // As wide as the packing area, as tall as the rows the glyphs fill.
    glm::ivec2 Size() const { return m_Size; }
    // One byte a pixel, rows from the top down; empty once released.
    const std::vector<std::uint8_t>& Pixels() const { return m_Pixels; }
    // Drops the pixels once they are uploaded; the glyphs' measures stay.
    void ReleasePixels();

private:
    bool Place(glm::ivec2 size, glm::ivec2& at);

    std::vector<unsigned char> m_FontData;
    struct FontInfo;
    FontInfo* m_Font = nullptr;
    std::unordered_map<char32_t, Glyph> m_Glyphs;
    Glyph m_Missing;
    float m_Scale = 1.0f;
    float m_BakeSize = 48.0f;
    float m_Ascent = 0.0f;
    float m_Descent = 0.0f;
    float m_LineGap = 0.0f;
    float m_Spread = 6.0f;
    static constexpr int kAtlasSide = 1024;
    glm::ivec2 m_Size{kAtlasSide, kAtlasSide};
    std::vector<std::uint8_t> m_Pixels;
    glm::ivec2 m_Cursor{1, 1};
    int m_RowHeight = 0;
};

} // namespace engine::sdl
