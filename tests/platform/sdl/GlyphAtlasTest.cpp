#if QUILLMERE_HAS_SDL

#include <gtest/gtest.h>

#include "platform/sdl/GlyphAtlas.h"

namespace engine::sdl {
namespace {

TEST(GlyphAtlas, IsCutToTheRowsItsGlyphsFillAndKeepsTheirMeasuresWithoutItsPixels) {
    const auto font = GlyphAtlas::FindFont();
    if (font.empty()) GTEST_SKIP() << "no font installed";
    GlyphAtlas atlas;
    ASSERT_TRUE(atlas.Build(font));
    const glm::ivec2 size = atlas.Size();
    EXPECT_EQ(size.x, 1024);
    EXPECT_LT(size.y, 1024);
    ASSERT_EQ(atlas.Pixels().size(), static_cast<std::size_t>(size.x * size.y));

    // Every glyph's texture rectangle lies inside the cut atlas and is as large as the glyph.
    int inked = 0;
    for (char32_t c : {U'A', U'g', U'Q', U'y', U'?', U'\u00e9', U'\u2026'}) {
        ASSERT_TRUE(atlas.Has(c));
        const Glyph& glyph = atlas.Find(c);
        EXPECT_GE(glyph.uvMin.x, 0.0f);
        EXPECT_GE(glyph.uvMin.y, 0.0f);
        EXPECT_LE(glyph.uvMax.x, 1.0f);
        EXPECT_LE(glyph.uvMax.y, 1.0f);
        EXPECT_NEAR((glyph.uvMax.y - glyph.uvMin.y) * static_cast<float>(size.y), glyph.size.y, 1e-3f);
        EXPECT_NEAR((glyph.uvMax.x - glyph.uvMin.x) * static_cast<float>(size.x), glyph.size.x, 1e-3f);
        // The glyph's middle is inside the letter or near it: the field is well above its background.
        const int x = static_cast<int>(glyph.uvMin.x * static_cast<float>(size.x) + glyph.size.x / 2.0f);
        const int top = static_cast<int>(glyph.uvMin.y * static_cast<float>(size.y));
        for (int y = top; y < top + static_cast<int>(glyph.size.y); ++y)
            if (atlas.Pixels()[static_cast<std::size_t>(y * size.x + x)] >= 128) {
                ++inked;
                break;
            }
    }
    EXPECT_GE(inked, 6);

    const Glyph before = atlas.Find(U'A');
    atlas.ReleasePixels();
    EXPECT_TRUE(atlas.Pixels().empty());
    EXPECT_FALSE(atlas.Empty());
    EXPECT_EQ(atlas.Find(U'A').advance, before.advance);
    EXPECT_EQ(atlas.Find(U'A').uvMax, before.uvMax);
}

// The glyphs are baked side by side on several threads; the atlas must not
// depend on which of them finishes first.
TEST(GlyphAtlas, BakesTheSameAtlasEveryTime) {
    const auto font = GlyphAtlas::FindFont();
    if (font.empty()) GTEST_SKIP() << "no font installed";
    GlyphAtlas first;
    ASSERT_TRUE(first.Build(font));
    for (int run = 0; run < 3; ++run) {
        GlyphAtlas again;
        ASSERT_TRUE(again.Build(font));
        ASSERT_EQ(again.Size(), first.Size());
        EXPECT_TRUE(again.Pixels() == first.Pixels());
        EXPECT_EQ(again.Find(U'W').uvMin, first.Find(U'W').uvMin);
    }
}

TEST(GlyphAtlas, AMissingFontLeavesItEmpty) {
    GlyphAtlas atlas;
    EXPECT_FALSE(atlas.Build("/nonexistent/font.ttf"));
    EXPECT_TRUE(atlas.Empty());
}

} // namespace
} // namespace engine::sdl

#endif
