/*
 * Follows a picture from its painter function to its pixels. Adding one registers a sprite and a
 * texture, but painting waits until somebody asks. PictureOf keeps the result and returns a
 * pointer to it; Paint hands an image over and keeps nothing, or copies a picture that is already
 * kept. PaintAhead starts the work early on another thread and leaves the result for either of
 * them. The tests count painter calls to tell these paths apart, since the pixels come out the
 * same.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <utility>
#include <vector>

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
    // An alias is a second sprite name on the same texture, so asking under either name can cost
    // no more than one painting.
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
    // The same address, not just equal pixels: the picture is kept and not made again.
    EXPECT_EQ(first, again);
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(first->Alpha(3, 2), 255);
    EXPECT_EQ(pictures.PictureOf(icon->texture->id + 1000), nullptr);
}

TEST(PictureLibrary, APainterThatIgnoresTheSizeGivesAnEmptyPictureOfTheRightSize) {
    engine::SpriteRegistry sprites;
    PictureLibrary pictures;
    // The painter returns 3 by 3 where 16 by 16 was registered. Its white pixels are dropped for a
    // transparent picture of the registered size, so that the size the texture announces stays
    // true.
    pictures.Add(sprites, "Odd", {16, 16}, [](glm::ivec2) { return Image(3, 3, engine::Color::White()); });
    const Image* picture = pictures.PictureOf("Odd");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Size(), glm::ivec2(16, 16));
    EXPECT_EQ(picture->Alpha(0, 0), 0);
}

TEST(PictureLibrary, PaintingForARendererKeepsNoCopyAndHandsOverOneAlreadyKept) {
    engine::SpriteRegistry sprites;
    PictureLibrary pictures;
    int painted = 0;
    pictures.Add(sprites, "Backdrop", {6, 3}, [&painted](glm::ivec2 size) {
        ++painted;
        Image image(size.x, size.y, engine::Color::White());
        // One black pixel makes the picture uneven, so the pixel comparison further down has
        // something to tell apart.
        image.Set(0, 0, engine::Color::Black());
        return image;
    });
    pictures.Add(sprites, "Odd", {4, 4}, [](glm::ivec2) { return Image(2, 2, engine::Color::White()); });
    const int id = sprites.FindSprite("Backdrop")->texture->id;

    // Each upload paints afresh: the renderer keeps the texture, the library nothing.
    for (int upload = 1; upload <= 2; ++upload) {
        const std::optional<Image> picture = pictures.Paint(id);
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->Size(), glm::ivec2(6, 3));
        EXPECT_EQ(picture->Alpha(5, 2), 255);
        EXPECT_EQ(painted, upload);
    }
    // A picture kept for someone else is handed over as it is.
    const Image* kept = pictures.PictureOf("Backdrop");
    ASSERT_NE(kept, nullptr);
    // Two uploads and this call make three paintings, since neither upload left a copy behind.
    EXPECT_EQ(painted, 3);
    const std::optional<Image> copy = pictures.Paint(id);
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->Pixels(), kept->Pixels());
    EXPECT_EQ(painted, 3);

    // The rule for a painter that ignores the size holds on this path too: 4 by 4 comes back, not
    // 2 by 2.
    const std::optional<Image> odd = pictures.Paint(sprites.FindSprite("Odd")->texture->id);
    ASSERT_TRUE(odd.has_value());
    EXPECT_EQ(odd->Size(), glm::ivec2(4, 4));
    EXPECT_FALSE(pictures.Paint(id + 1000).has_value());
}

// A picture painted ahead on another thread is painted once, and is the
// picture that painting it when first drawn would have made.
TEST(PictureLibrary, APicturePaintedAheadIsPaintedOnceAndTheSameAsOnePaintedWhenAsked) {
    engine::SpriteRegistry sprites;
    PictureLibrary pictures;
    // Atomic because the painter runs both on the library's thread and on this one.
    std::atomic<int> painted{0};
    const auto paint = [&painted](glm::ivec2 size) {
        ++painted;
        Image image(size.x, size.y, engine::Color::White());
        // Marks a wrapping diagonal whose red grows with x: in a picture 9 wide and 5 high, column
        // 7 is set in row 2 with red 0.7. Swapped rows or columns would show in the comparison.
        for (int x = 0; x < size.x; ++x)
            image.Set(x, x % size.y, engine::Color{0.1f * static_cast<float>(x), 0.5f, 0.2f, 0.7f});
        return image;
    };
    pictures.Add(sprites, "Ahead", {9, 5}, paint);
    pictures.Add(sprites, "Kept", {9, 5}, paint);
    pictures.Add(sprites, "Asked", {9, 5}, paint);
    EXPECT_FALSE(pictures.PaintAhead("Unknown"));
    ASSERT_TRUE(pictures.PaintAhead("Ahead"));
    ASSERT_TRUE(pictures.PaintAhead("Kept"));
    // Already on its way: not painted twice.
    EXPECT_FALSE(pictures.PaintAhead("Ahead"));

    const std::optional<Image> asked = pictures.Paint(sprites.FindSprite("Asked")->texture->id);
    const std::optional<Image> ahead = pictures.Paint(sprites.FindSprite("Ahead")->texture->id);
    const Image* kept = pictures.PictureOf("Kept");
    ASSERT_TRUE(asked && ahead && kept);
    // One painting for each of the three names. The count is read only after all three pictures
    // have been received, so no painting is still under way.
    EXPECT_EQ(painted, 3);
    EXPECT_EQ(ahead->Size(), asked->Size());
    EXPECT_EQ(ahead->Pixels(), asked->Pixels());
    EXPECT_EQ(kept->Pixels(), asked->Pixels());
    // Once handed over, a picture is painted afresh as any other.
    EXPECT_TRUE(pictures.Paint(sprites.FindSprite("Ahead")->texture->id).has_value());
    // The fourth painting is that of the picture painted ahead, since Paint had given the early
    // one away. PictureOf had stored the other one, so asking for it again adds nothing.
    EXPECT_EQ(painted, 4);
    EXPECT_EQ(pictures.PictureOf("Kept"), kept);
    EXPECT_EQ(painted, 4);
}

TEST(PictureLibrary, APhotographIsKeptAsItIsAndReplacingItRetiresItsTextureOnce) {
    engine::SpriteRegistry sprites;
    PictureLibrary pictures;
    Image shot(4, 2, engine::Color::White());
    shot.Set(3, 1, engine::Color::Black());
    // This form takes a finished image instead of a painter, and the texture gets its size from
    // the image.
    pictures.Add(sprites, "Postcard", shot);
    const auto first = sprites.FindTexture("Postcard");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->size, glm::ivec2(4, 2));
    const Image* kept = pictures.PictureOf(first->id);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Pixels(), shot.Pixels());
    const std::optional<Image> upload = pictures.Paint(first->id);
    ASSERT_TRUE(upload.has_value());
    EXPECT_EQ(upload->Pixels(), shot.Pixels());
    EXPECT_TRUE(pictures.TakeReplacedTextures().empty());

    pictures.Add(sprites, "Postcard", Image(6, 3, engine::Color::White()));
    const auto second = sprites.FindTexture("Postcard");
    ASSERT_NE(second, nullptr);
    // The name stays but the texture id changes, so whoever holds the old id cannot mistake the
    // new picture for the old.
    EXPECT_NE(second->id, first->id);
    EXPECT_EQ(pictures.PictureOf(second->id)->Size(), glm::ivec2(6, 3));
    // The first photograph's texture is shown by nothing any more.
    EXPECT_EQ(pictures.PictureOf(first->id), nullptr);
    // Taking the list also empties it, so a retired texture is reported once and cannot be
    // released twice.
    EXPECT_EQ(pictures.TakeReplacedTextures(), std::vector<int>{first->id});
    EXPECT_TRUE(pictures.TakeReplacedTextures().empty());
    EXPECT_EQ(pictures.Count(), 1u);
}

TEST(Image, PixelsTakenBottomUpMatchTheCopiedOnes) {
    // An even height, an odd height whose middle row stays in place, and a single row where
    // nothing moves.
    for (const glm::ivec2 size : {glm::ivec2(3, 4), glm::ivec2(5, 5), glm::ivec2(2, 1)}) {
        Image image(size.x, size.y);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) image.Set(x, y, engine::Color::FromBytes(x * 40, y * 50, 7, 255));
        // Four bytes per pixel, so byte 1 is the green of the first pixel. At height 4 the bottom
        // row is y = 3, which gives 150.
        const std::vector<std::uint8_t> copied = image.BottomUpPixels();
        // The bottom row comes first.
        EXPECT_EQ(copied[1], static_cast<std::uint8_t>((size.y - 1) * 50));
        // This gives the image's own pixels away, so it comes last, after the copy to compare with
        // has been taken.
        EXPECT_EQ(std::move(image).TakeBottomUpPixels(), copied);
    }
}

} // namespace
} // namespace quillmere::art
