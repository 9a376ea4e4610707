#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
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

// Signed-distance glyphs of one font in a single-channel atlas, made with
// stb_truetype. Distance fields stay sharp at every text size the interface
// scales to, so one atlas serves all sizes. Every glyph's place and measures
// are known from the start, but its field is baked only once a text asks for
// it: a screen pays for the few letters it shows, and a glyph baked late lands
// in the same place with the same pixels as one baked first.
class GlyphAtlas {
public:
    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Quicksand (Medium, then Regular, then Bold) when installed, DejaVu Sans
    // otherwise; empty when neither is found.
    static std::filesystem::path FindFont(const std::filesystem::path& fontRoot = "/usr/share/fonts");

    // Places Latin-1 and the common typographic marks; false when the file is
    // missing or not a font.
    bool Build(const std::filesystem::path& fontFile, float bakePixelHeight = 48.0f);

    // The glyph, or the replacement glyph ('?') when the font lacks it. Its
    // field is baked by the next BakeWanted.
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
    // One byte a pixel, rows from the top down; a glyph not yet baked is blank.
    const std::vector<std::uint8_t>& Pixels() const { return m_Pixels; }
    // Bakes the fields of the glyphs found since the last call; the rows
    // (first, one past the last) whose pixels changed, nothing when none did.
    std::optional<glm::ivec2> BakeWanted();
    std::size_t BakedCount() const { return m_BakedCount; }

private:
    // Where a glyph's field goes, and whether it is there yet.
    struct Slot {
        int index = 0;
        glm::ivec4 rect{0};
        bool baked = false;
    };

    bool Place(glm::ivec2 size, glm::ivec2& at);
    void Want(char32_t codepoint) const;

    std::vector<unsigned char> m_FontData;
    struct FontInfo;
    FontInfo* m_Font = nullptr;
    std::unordered_map<char32_t, Glyph> m_Glyphs;
    std::unordered_map<char32_t, Slot> m_Slots;
    // Filled by look-ups, which are const for the texts laid out.
    mutable std::vector<char32_t> m_Wanted;
    std::size_t m_BakedCount = 0;
    Glyph m_Missing;
    char32_t m_MissingCodepoint = 0;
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
