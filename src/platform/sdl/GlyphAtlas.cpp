#include "platform/sdl/GlyphAtlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>
#include <thread>
#include <utility>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "engine/FontFiles.h"
#include "engine/Log.h"

namespace engine::sdl {

struct GlyphAtlas::FontInfo {
    stbtt_fontinfo info;
};

namespace {

// Latin-1 plus the marks that written texts use: quotes, dashes, ellipsis, bullet, arrows.
std::vector<char32_t> BakedCodepoints() {
    std::vector<char32_t> codepoints;
    for (char32_t c = 32; c < 127; ++c) codepoints.push_back(c);
    for (char32_t c = 160; c < 256; ++c) codepoints.push_back(c);
    for (char32_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x2190, 0x2192, 0x2605, 0x20AC})
        codepoints.push_back(c);
    return codepoints;
}

// One glyph's distance field, as stb_truetype made it.
struct BakedField {
    int index = 0;
    int advance = 0;
    int width = 0;
    int height = 0;
    int x0 = 0;
    int y0 = 0;
    std::vector<unsigned char> pixels;
};

// Makes every glyph's distance field, on as many threads as the machine has
// to spare: baking is most of the interface's start-up. The font is only
// read, so the threads share it; each field lands in its own slot, so the
// atlas comes out the same whatever the order they finish in.
std::vector<BakedField> BakeFields(const stbtt_fontinfo& font, const std::vector<char32_t>& codepoints, float scale,
                                   int padding, float distanceScale) {
    std::vector<BakedField> fields(codepoints.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < codepoints.size(); i = next++) {
            BakedField& field = fields[i];
            field.index = stbtt_FindGlyphIndex(&font, static_cast<int>(codepoints[i]));
            if (field.index == 0 && codepoints[i] != U' ') continue;
            int bearing = 0;
            stbtt_GetGlyphHMetrics(&font, field.index, &field.advance, &bearing);
            unsigned char* sdf = stbtt_GetGlyphSDF(&font, scale, field.index, padding, 128, distanceScale, &field.width,
                                                   &field.height, &field.x0, &field.y0);
            if (!sdf) continue;
            field.pixels.assign(sdf,
                                sdf + static_cast<std::size_t>(field.width) * static_cast<std::size_t>(field.height));
            stbtt_FreeSDF(sdf, nullptr);
        }
    };
    const unsigned helpers = std::min(3u, std::max(1u, std::thread::hardware_concurrency()) - 1u);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < helpers; ++t) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();
    return fields;
}

} // namespace

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() {
    delete m_Font;
}

std::filesystem::path GlyphAtlas::FindFont(const std::filesystem::path& fontRoot) {
    return FontFiles::Find(fontRoot);
}

bool GlyphAtlas::Build(const std::filesystem::path& fontFile, float bakePixelHeight) {
    std::ifstream in(fontFile, std::ios::binary);
    if (!in) {
        Log::Error("font not found: " + fontFile.string());
        return false;
    }
    m_FontData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    delete m_Font;
    m_Font = new FontInfo();
    const int offset = stbtt_GetFontOffsetForIndex(m_FontData.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&m_Font->info, m_FontData.data(), offset)) {
        Log::Error("not a font: " + fontFile.string());
        return false;
    }
    m_BakeSize = bakePixelHeight;
    m_Size = {kAtlasSide, kAtlasSide};
    m_Scale = stbtt_ScaleForPixelHeight(&m_Font->info, bakePixelHeight);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&m_Font->info, &ascent, &descent, &lineGap);
    m_Ascent = static_cast<float>(ascent) * m_Scale;
    m_Descent = static_cast<float>(descent) * m_Scale;
    m_LineGap = static_cast<float>(lineGap) * m_Scale;
    m_Spread = std::round(bakePixelHeight / 8.0f);

    m_Pixels.assign(static_cast<std::size_t>(m_Size.x * m_Size.y), 0);
    m_Glyphs.clear();
    m_Cursor = {1, 1};
    m_RowHeight = 0;
    const int padding = static_cast<int>(m_Spread);
    const float distanceScale = 127.0f / m_Spread;
    // Where each glyph landed, in pixels: its texture coordinates wait for the atlas's final height.
    std::vector<std::pair<char32_t, glm::ivec4>> placed;
    const std::vector<char32_t> codepoints = BakedCodepoints();
    std::vector<BakedField> fields = BakeFields(m_Font->info, codepoints, m_Scale, padding, distanceScale);
    for (std::size_t i = 0; i < codepoints.size(); ++i) {
        const BakedField& field = fields[i];
        if (field.index == 0 && codepoints[i] != U' ') continue;
        Glyph glyph;
        glyph.advance = static_cast<float>(field.advance) * m_Scale;
        glm::ivec2 at{0};
        if (!field.pixels.empty() && Place({field.width, field.height}, at)) {
            for (int y = 0; y < field.height; ++y)
                std::copy_n(field.pixels.begin() + y * field.width, field.width,
                            m_Pixels.begin() + (at.y + y) * m_Size.x + at.x);
            glyph.offset = {static_cast<float>(field.x0), static_cast<float>(field.y0)};
            glyph.size = {static_cast<float>(field.width), static_cast<float>(field.height)};
            placed.emplace_back(codepoints[i], glm::ivec4(at, field.width, field.height));
        }
        m_Glyphs.emplace(codepoints[i], glyph);
    }
    // The glyphs fill about half the rows: the empty ones below are cut off.
    m_Size.y = std::min(m_Size.y, m_Cursor.y + m_RowHeight + 1);
    m_Pixels.resize(static_cast<std::size_t>(m_Size.x * m_Size.y));
    m_Pixels.shrink_to_fit();
    for (const auto& [codepoint, rect] : placed) {
        Glyph& glyph = m_Glyphs[codepoint];
        glyph.uvMin = glm::vec2(rect.x, rect.y) / glm::vec2(m_Size);
        glyph.uvMax = glm::vec2(rect.x + rect.z, rect.y + rect.w) / glm::vec2(m_Size);
    }
    auto question = m_Glyphs.find(U'?');
    m_Missing = question != m_Glyphs.end() ? question->second : Glyph{};
    Log::Info("glyph atlas: " + std::to_string(m_Glyphs.size()) + " glyphs of " + fontFile.filename().string());
    return !m_Glyphs.empty();
}

void GlyphAtlas::ReleasePixels() {
    m_Pixels.clear();
    m_Pixels.shrink_to_fit();
}

bool GlyphAtlas::Place(glm::ivec2 size, glm::ivec2& at) {
    if (m_Cursor.x + size.x + 1 > m_Size.x) {
        m_Cursor = {1, m_Cursor.y + m_RowHeight + 1};
        m_RowHeight = 0;
    }
    if (m_Cursor.y + size.y + 1 > m_Size.y) return false;
    at = m_Cursor;
    m_Cursor.x += size.x + 1;
    m_RowHeight = std::max(m_RowHeight, size.y);
    return true;
}

const Glyph& GlyphAtlas::Find(char32_t codepoint) const {
    auto found = m_Glyphs.find(codepoint);
    return found != m_Glyphs.end() ? found->second : m_Missing;
}

float GlyphAtlas::Kerning(char32_t left, char32_t right) const {
    if (!m_Font) return 0.0f;
    return static_cast<float>(
               stbtt_GetCodepointKernAdvance(&m_Font->info, static_cast<int>(left), static_cast<int>(right))) *
           m_Scale;
}

} // namespace engine::sdl
