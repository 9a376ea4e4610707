/*
 * Loads a TrueType font into memory and blends one line of text into an Image, glyph by glyph.
 * Drawing measures the line first, shrinks it if needed, then walks a pen from its left edge;
 * measuring and drawing share one advance rule, so the centred width matches what is painted.
 * Without a usable font, measuring gives 0 and drawing does nothing.
 */
#include "art/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

// A copy of its own, private to this file: the renderer keeps another. Not
// every function of the library is used here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace quillmere::art {

struct TextPainter::Font {
    stbtt_fontinfo info;
};

TextPainter::TextPainter(const std::filesystem::path& fontFile) {
    std::ifstream in(fontFile, std::ios::binary);
    if (!in) return;
    // The stb font info points into these bytes instead of copying them, so m_Data must stay
    // unchanged while m_Font is in use.
    m_Data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    auto font = std::make_unique<Font>();
    const int offset = stbtt_GetFontOffsetForIndex(m_Data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&font->info, m_Data.data(), offset)) return;
    m_Font = std::move(font);
}

// Defined here, where Font is complete, because unique_ptr needs the full type to delete it.
TextPainter::~TextPainter() = default;

namespace {

// How far the pen moves on after a character, kerned toward the next one (0 for none).
float Advance(const stbtt_fontinfo& font, const std::string& text, std::size_t i, float scale) {
    const int c = static_cast<unsigned char>(text[i]);
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&font, c, &advance, &bearing);
    float step = static_cast<float>(advance) * scale;
    if (i + 1 < text.size())
        step += static_cast<float>(stbtt_GetCodepointKernAdvance(&font, c, static_cast<unsigned char>(text[i + 1]))) *
                scale;
    return step;
}

} // namespace

float TextPainter::Width(const std::string& text, float pixelHeight) const {
    if (!m_Font) return 0.0f;
    const float scale = stbtt_ScaleForPixelHeight(&m_Font->info, pixelHeight);
    float width = 0.0f;
    for (std::size_t i = 0; i < text.size(); ++i) width += Advance(m_Font->info, text, i, scale);
    return width;
}

void TextPainter::Draw(Image& image, const std::string& text, glm::vec2 centre, float pixelHeight, float maxWidth,
                       engine::Color color) const {
    if (!m_Font || text.empty()) return;
    const float natural = Width(text, pixelHeight);
    // Width grows in proportion to height: 300 pixels wide at height 30 with a limit of 200 gives
    // height 20 and a width of 200.
    if (natural > maxWidth && natural > 0.0f) pixelHeight *= maxWidth / natural;
    const float scale = stbtt_ScaleForPixelHeight(&m_Font->info, pixelHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&m_Font->info, &ascent, &descent, &gap);
    // Descent is negative in font units. With ascent 1500, descent -500 and scale 0.02 the
    // baseline lies 10 below the centre, so the line reaches 20 above and 20 below it.
    const float baseline = centre.y + (static_cast<float>(ascent) + static_cast<float>(descent)) * scale * 0.5f;
    float x = centre.x - Width(text, pixelHeight) * 0.5f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int c = static_cast<unsigned char>(text[i]);
        int w = 0, h = 0, left = 0, top = 0;
        // The pen's fraction goes to the rasteriser and its whole part to originX: x = 10.75
        // counts from column 10 with a shift of 0.75, so spacing isn't rounded per glyph.
        unsigned char* glyph = stbtt_GetCodepointBitmapSubpixel(&m_Font->info, scale, scale, x - std::floor(x), 0.0f, c,
                                                                &w, &h, &left, &top);
        const int originX = static_cast<int>(std::floor(x)) + left;
        const int originY = static_cast<int>(std::lround(baseline)) + top;
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col) {
                const unsigned char coverage = glyph[row * w + col];
                if (coverage && image.Contains(originX + col, originY + row))
                    image.Blend(originX + col, originY + row, color, static_cast<float>(coverage) / 255.0f);
            }
        stbtt_FreeBitmap(glyph, nullptr);
        x += Advance(m_Font->info, text, i, scale);
    }
}

} // namespace quillmere::art
