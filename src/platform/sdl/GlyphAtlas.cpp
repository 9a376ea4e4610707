/*
 * Packs the glyphs of one font into a single texture and fills in their distance fields on demand.
 * Build loads the font, measures each character, reserves its rectangle through Place and fixes
 * its texture coordinates while the pixels are still blank. Find hands out those measures and
 * queues the character in m_Wanted, and BakeWanted later empties that queue, computes the fields
 * on several threads and copies them into m_Pixels. Its result is the range of rows that changed,
 * so a caller can refresh just that part of a texture.
 */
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

// Defined here because the header only declares it, which keeps the stb_truetype types out of the
// header.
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
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
};

// Makes the glyphs' distance fields, on as many threads as the machine has
// to spare: a screen full of new words asks for many at once. The font is
// only read, so the threads share it; each field lands in its own slot, so
// the atlas comes out the same whatever the order they finish in.
std::vector<BakedField> BakeFields(const stbtt_fontinfo& font, const std::vector<int>& glyphs, float scale, int padding,
                                   float distanceScale) {
    // Sized before any thread starts and never resized after, so a reference to one element stays
    // good while others are written.
    std::vector<BakedField> fields(glyphs.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The atomic increment hands each index to exactly one thread, and a thread that gets an
        // index past the end stops.
        for (std::size_t i = next++; i < glyphs.size(); i = next++) {
            BakedField& field = fields[i];
            int x0 = 0, y0 = 0;
            unsigned char* sdf = stbtt_GetGlyphSDF(&font, scale, glyphs[i], padding, 128, distanceScale, &field.width,
                                                   &field.height, &x0, &y0);
            if (!sdf) continue;
            // Copied into the vector so that the buffer stb_truetype allocated can be freed at
            // once.
            field.pixels.assign(sdf,
                                sdf + static_cast<std::size_t>(field.width) * static_cast<std::size_t>(field.height));
            stbtt_FreeSDF(sdf, nullptr);
        }
    };
    // A few glyphs are quicker baked than a thread is started.
    const unsigned helpers =
        glyphs.size() < 16 ? 0u : std::min(3u, std::max(1u, std::thread::hardware_concurrency()) - 1u);
    // hardware_concurrency may report 0, which is counted as 1 so that the unsigned subtraction
    // cannot wrap. Eight cores give 3 helpers, one core gives none.
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < helpers; ++t) threads.emplace_back(work);
    // The calling thread works too, so the job is finished even with no helpers. The joins must
    // come before the return, as the threads refer to locals of this function.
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
    // stb_truetype keeps a pointer into these bytes instead of a copy, so m_FontData must stay
    // unchanged for as long as m_Font is used.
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
    // The distance range grows with the bake size: 48 pixels give a spread of 6, which is also the
    // padding around each glyph.
    m_Spread = std::round(bakePixelHeight / 8.0f);

    m_Glyphs.clear();
    m_Slots.clear();
    m_Wanted.clear();
    m_BakedCount = 0;
    m_Cursor = {1, 1};
    m_RowHeight = 0;
    const int padding = static_cast<int>(m_Spread);
    // Each field's size and origin follow from the glyph's box, as
    // stb_truetype makes them, so every glyph is placed before any is baked.
    for (const char32_t codepoint : BakedCodepoints()) {
        const int index = stbtt_FindGlyphIndex(&m_Font->info, static_cast<int>(codepoint));
        // Index 0 means the font lacks the character, which then gets no entry and is answered by
        // Find with the replacement. The space is kept regardless.
        if (index == 0 && codepoint != U' ') continue;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&m_Font->info, index, &advance, &bearing);
        Glyph glyph;
        glyph.advance = static_cast<float>(advance) * m_Scale;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBoxSubpixel(&m_Font->info, index, m_Scale, m_Scale, 0.0f, 0.0f, &x0, &y0, &x1, &y1);
        // Padding goes on all four sides. A box from (2, -34) to (30, 0) with padding 6 becomes a
        // field of 40 by 46 at offset (-4, -40).
        const glm::ivec2 size{x1 - x0 + 2 * padding, y1 - y0 + 2 * padding};
        glm::ivec2 at{0};
        // A glyph without an outline, such as the space, takes no room and gets no slot, but is
        // still entered below with its advance. The same happens when the atlas is full.
        if (x0 != x1 && y0 != y1 && Place(size, at)) {
            glyph.offset = {static_cast<float>(x0 - padding), static_cast<float>(y0 - padding)};
            glyph.size = glm::vec2(size);
            m_Slots.emplace(codepoint, Slot{index, glm::ivec4(at, size), false});
        }
        m_Glyphs.emplace(codepoint, glyph);
    }
    // The glyphs fill about half the rows: the empty ones below are cut off.
    m_Size.y = std::min(m_Size.y, m_Cursor.y + m_RowHeight + 1);
    m_Pixels.assign(static_cast<std::size_t>(m_Size.x * m_Size.y), 0);
    // Texture coordinates are divided by the atlas size, so they can only be worked out once the
    // height has been cut.
    for (const auto& [codepoint, slot] : m_Slots) {
        Glyph& glyph = m_Glyphs[codepoint];
        glyph.uvMin = glm::vec2(slot.rect.x, slot.rect.y) / glm::vec2(m_Size);
        glyph.uvMax = glm::vec2(slot.rect.x + slot.rect.z, slot.rect.y + slot.rect.w) / glm::vec2(m_Size);
    }
    auto question = m_Glyphs.find(U'?');
    // Copied after the loop above, so that the replacement carries its final texture coordinates.
    m_Missing = question != m_Glyphs.end() ? question->second : Glyph{};
    m_MissingCodepoint = question != m_Glyphs.end() ? U'?' : 0;
    Log::Info("glyph atlas: " + std::to_string(m_Glyphs.size()) + " glyphs of " + fontFile.filename().string());
    return !m_Glyphs.empty();
}

// Queues a character for BakeWanted unless it has no slot, is already baked or is already queued.
// A duplicate would be baked and counted twice.
void GlyphAtlas::Want(char32_t codepoint) const {
    auto slot = m_Slots.find(codepoint);
    if (slot == m_Slots.end() || slot->second.baked) return;
    if (std::find(m_Wanted.begin(), m_Wanted.end(), codepoint) == m_Wanted.end()) m_Wanted.push_back(codepoint);
}

std::optional<glm::ivec2> GlyphAtlas::BakeWanted() {
    if (m_Wanted.empty() || !m_Font) return std::nullopt;
    // Takes the whole queue and leaves it empty, so look-ups made from now on wait for the next
    // call.
    const std::vector<char32_t> wanted = std::exchange(m_Wanted, {});
    std::vector<int> glyphs;
    // The look-up cannot fail: Want queues only characters that have a slot, and Build clears both
    // containers together.
    for (const char32_t codepoint : wanted) glyphs.push_back(m_Slots.at(codepoint).index);
    const std::vector<BakedField> fields =
        BakeFields(m_Font->info, glyphs, m_Scale, static_cast<int>(m_Spread), 127.0f / m_Spread);
    // Starts as an empty range, first row at the bottom and last at 0, so it stays reversed if no
    // field is copied. Fields at rows 1 to 47 and 48 to 88 would widen it to (1, 88).
    glm::ivec2 rows{m_Size.y, 0};
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        Slot& slot = m_Slots.at(wanted[i]);
        // Set before the size check, so a glyph whose field does not match is not asked for again.
        slot.baked = true;
        ++m_BakedCount;
        const BakedField& field = fields[i];
        // The box said how large the field would be; a field of another size is left blank, never overrun.
        if (field.width != slot.rect.z || field.height != slot.rect.w) {
            Log::Error("glyph " + std::to_string(static_cast<std::uint32_t>(wanted[i])) +
                       " was baked at another size than it was placed at");
            continue;
        }
        for (int y = 0; y < field.height; ++y)
            std::copy_n(field.pixels.begin() + y * field.width, field.width,
                        m_Pixels.begin() + (slot.rect.y + y) * m_Size.x + slot.rect.x);
        rows = {std::min(rows.x, slot.rect.y), std::max(rows.y, slot.rect.y + slot.rect.w)};
    }
    if (rows.x >= rows.y) return std::nullopt;
    return rows;
}

// Fills rows from left to right, each as tall as its tallest field, with a blank pixel between
// fields. In an atlas 1024 wide, a field of 60 fits while the cursor is at 963 or less; at 964 it
// opens a new row. False means no height is left.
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

// Although const, this may append to m_Wanted, so look-ups must not run at the same time on
// several threads. The reference holds until the next Build.
const Glyph& GlyphAtlas::Find(char32_t codepoint) const {
    auto found = m_Glyphs.find(codepoint);
    if (found == m_Glyphs.end()) {
        Want(m_MissingCodepoint);
        return m_Missing;
    }
    Want(codepoint);
    return found->second;
}

// The order of the pair matters. The font's own units are scaled to bake pixels, like the
// advances.
float GlyphAtlas::Kerning(char32_t left, char32_t right) const {
    if (!m_Font) return 0.0f;
    return static_cast<float>(
               stbtt_GetCodepointKernAdvance(&m_Font->info, static_cast<int>(left), static_cast<int>(right))) *
           m_Scale;
}

} // namespace engine::sdl
