#include <gtest/gtest.h>

#include "art/PictureLibrary.h"
#include "engine/SpriteRegistry.h"

namespace quillmere::art {
namespace {

TEST(PictureLibrary, PaintsAPictureOnceWhenFirstAskedForAndKeepsItsAliasesOnOneTexture) {
    engine::SpriteRegistry sprites;
    PictureLibrary pictures;
    int painted = 0;
    pictures.Add(sprites, "Icon_Grass", {8, 4}, [&painted](glm::ivec2 size) {
        ++painted;
        return Image(size.x, size.y, engine::Color::White());
    });
    pictures.Alias(sprites, "Grass", "Icon_Grass");
    EXPECT_EQ(painted, 0);

    const auto icon = sprites.FindSprite("Icon_Grass");
    const auto inline_ = sprites.FindSprite("Grass");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(inline_, nullptr);
    EXPECT_EQ(icon->texture, inline_->texture);
    EXPECT_EQ(icon->texture->size, glm::ivec2(8, 4));

    const Image* first = pictures.PictureOf(icon->texture->id);
    const Image* again = pictures.PictureOf("Icon_Grass");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(first->Alpha(3, 2), 255);
    EXPECT_EQ(pictures.PictureOf(icon->texture->id + 1000), nullptr);
}

TEST(PictureLibrary, APainterThatIgnoresTheSizeGivesAnEmptyPictureOfTheRightSize) {
    engine::SpriteRegistry sprites;
    PictureLibrary pictures;
    pictures.Add(sprites, "Odd", {16, 16}, [](glm::ivec2) { return Image(3, 3, engine::Color::White()); });
    const Image* picture = pictures.PictureOf("Odd");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Size(), glm::ivec2(16, 16));
    EXPECT_EQ(picture->Alpha(0, 0), 0);
}

} // namespace
} // namespace quillmere::art
