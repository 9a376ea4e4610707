#if QUILLMERE_HAS_SDL

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include <stb/stb_truetype.h>

#include "platform/sdl/GlyphAtlas.h"

namespace engine::sdl {
namespace {

// Every codepoint the atlas holds a glyph for.
std::vector<char32_t> HeldCodepoints(const GlyphAtlas& atlas) {
    std::vector<char32_t> held;
    for (char32_t c = 0; c < 0x2700; ++c)
        if (atlas.Has(c)) held.push_back(c);
    return held;
}

// The atlas's pixels under a glyph's rectangle, rows from the top down.
std::vector<std::uint8_t> PixelsUnder(const GlyphAtlas& atlas, const Glyph& glyph) {
    const glm::ivec2 size = atlas.Size();
    const int x0 = static_cast<int>(std::lround(glyph.uvMin.x * static_cast<float>(size.x)));
    const int y0 = static_cast<int>(std::lround(glyph.uvMin.y * static_cast<float>(size.y)));
    std::vector<std::uint8_t> pixels;
    for (int y = y0; y < y0 + static_cast<int>(glyph.size.y); ++y)
        for (int x = x0; x < x0 + static_cast<int>(glyph.size.x); ++x)
            pixels.push_back(atlas.Pixels()[static_cast<std::size_t>(y * size.x + x)]);
    return pixels;
}

TEST(GlyphAtlas, IsCutToTheRowsItsGlyphsFillAndKnowsTheirMeasuresBeforeBakingThem) {
    const auto font = GlyphAtlas::FindFont();
    if (font.empty()) GTEST_SKIP() << "no font installed";
    GlyphAtlas atlas;
    ASSERT_TRUE(atlas.Build(font));
    const glm::ivec2 size = atlas.Size();
    EXPECT_EQ(size.x, 1024);
    EXPECT_LT(size.y, 1024);
    ASSERT_EQ(atlas.Pixels().size(), static_cast<std::size_t>(size.x * size.y));
    EXPECT_EQ(atlas.BakedCount(), 0u);
    EXPECT_FALSE(atlas.BakeWanted());

    // Every glyph's texture rectangle lies inside the cut atlas and is as large as the glyph.
    const std::vector<char32_t> asked{U'A', U'g', U'Q', U'y', U'?', U'\u00e9', U'\u2026'};
    for (char32_t c : asked) {
        ASSERT_TRUE(atlas.Has(c));
        const Glyph& glyph = atlas.Find(c);
        EXPECT_GT(glyph.advance, 0.0f);
        EXPECT_GE(glyph.uvMin.x, 0.0f);
        EXPECT_GE(glyph.uvMin.y, 0.0f);
        EXPECT_LE(glyph.uvMax.x, 1.0f);
        EXPECT_LE(glyph.uvMax.y, 1.0f);
        EXPECT_NEAR((glyph.uvMax.y - glyph.uvMin.y) * static_cast<float>(size.y), glyph.size.y, 1e-3f);
        EXPECT_NEAR((glyph.uvMax.x - glyph.uvMin.x) * static_cast<float>(size.x), glyph.size.x, 1e-3f);
        // Asked for, not yet baked: still blank.
        const auto blank = PixelsUnder(atlas, glyph);
        EXPECT_TRUE(std::all_of(blank.begin(), blank.end(), [](std::uint8_t p) { return p == 0; }));
    }

    // Only the glyphs asked for are baked, and the rows said to have changed hold them all.
    const auto rows = atlas.BakeWanted();
    ASSERT_TRUE(rows);
    EXPECT_EQ(atlas.BakedCount(), asked.size());
    EXPECT_FALSE(atlas.BakeWanted());
    for (char32_t c : asked) {
        const Glyph& glyph = atlas.Find(c);
        const float top = glyph.uvMin.y * static_cast<float>(size.y);
        EXPECT_GE(top, static_cast<float>(rows->x) - 1e-3f);
        EXPECT_LE(top + glyph.size.y, static_cast<float>(rows->y) + 1e-3f);
        // The glyph's field is well above its background somewhere: the letter is inked.
        const auto inked = PixelsUnder(atlas, glyph);
        EXPECT_TRUE(std::any_of(inked.begin(), inked.end(), [](std::uint8_t p) { return p >= 128; }));
    }
    // Asking again bakes nothing again.
    atlas.Find(U'A');
    EXPECT_FALSE(atlas.BakeWanted());
    EXPECT_EQ(atlas.BakedCount(), asked.size());
}

// A glyph baked late, alone or among others on several threads, comes out as
// it does when every glyph is baked at once.
TEST(GlyphAtlas, BakesTheSameAtlasWhateverTheOrderGlyphsAreAskedFor) {
    const auto font = GlyphAtlas::FindFont();
    if (font.empty()) GTEST_SKIP() << "no font installed";
    GlyphAtlas all;
    ASSERT_TRUE(all.Build(font));
    const std::vector<char32_t> held = HeldCodepoints(all);
    ASSERT_GT(held.size(), 150u);
    for (char32_t c : held) all.Find(c);
    ASSERT_TRUE(all.BakeWanted());

    GlyphAtlas late;
    ASSERT_TRUE(late.Build(font));
    for (char32_t c : {U'Q', U'u', U'i', U'l'}) late.Find(c);
    late.BakeWanted();
    for (auto c = held.rbegin(); c != held.rend(); ++c) {
        late.Find(*c);
        if (*c % 7 == 0) late.BakeWanted();
    }
    late.BakeWanted();
    ASSERT_EQ(late.Size(), all.Size());
    EXPECT_EQ(late.BakedCount(), all.BakedCount());
    EXPECT_TRUE(late.Pixels() == all.Pixels());
    EXPECT_EQ(late.Find(U'W').uvMin, all.Find(U'W').uvMin);
}

// Each field is exactly the one stb_truetype makes for the glyph at the
// atlas's bake size, placed where the glyph's measures say.
TEST(GlyphAtlas, HoldsEachGlyphsOwnDistanceField) {
    const auto font = GlyphAtlas::FindFont();
    if (font.empty()) GTEST_SKIP() << "no font installed";
    GlyphAtlas atlas;
    ASSERT_TRUE(atlas.Build(font));
    const std::vector<char32_t> held = HeldCodepoints(atlas);
    for (char32_t c : held) atlas.Find(c);
    atlas.BakeWanted();

    std::ifstream in(font, std::ios::binary);
    const std::vector<unsigned char> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    stbtt_fontinfo info;
    ASSERT_TRUE(stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)));
    const float scale = stbtt_ScaleForPixelHeight(&info, atlas.BakeSize());
    const int padding = static_cast<int>(atlas.Spread());
    int fields = 0;
    for (char32_t c : held) {
        int width = 0, height = 0, x0 = 0, y0 = 0;
        unsigned char* sdf = stbtt_GetCodepointSDF(&info, scale, static_cast<int>(c), padding, 128,
                                                   127.0f / atlas.Spread(), &width, &height, &x0, &y0);
        const Glyph& glyph = atlas.Find(c);
        if (!sdf) {
            EXPECT_EQ(glyph.size, glm::vec2(0.0f)) << static_cast<int>(c);
            continue;
        }
        ++fields;
        EXPECT_EQ(glyph.size, glm::vec2(width, height)) << static_cast<int>(c);
        EXPECT_EQ(glyph.offset, glm::vec2(x0, y0)) << static_cast<int>(c);
        EXPECT_TRUE(PixelsUnder(atlas, glyph) == std::vector<std::uint8_t>(sdf, sdf + width * height))
            << static_cast<int>(c);
        stbtt_FreeSDF(sdf, nullptr);
    }
    EXPECT_GT(fields, 150);
}

TEST(GlyphAtlas, AMissingFontLeavesItEmpty) {
    GlyphAtlas atlas;
    EXPECT_FALSE(atlas.Build("/nonexistent/font.ttf"));
    EXPECT_TRUE(atlas.Empty());
}

} // namespace
} // namespace engine::sdl

#endif
