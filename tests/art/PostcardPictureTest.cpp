/*
 * Composes postcards from a plain picture and a message, then reads the card's pixels back and
 * tells ink from paper by a red value of 0.8.
 */
#include <gtest/gtest.h>

#include "art/Image.h"
#include "art/PostcardPicture.h"
#include "art/TextPainter.h"
#include "engine/FontFiles.h"

namespace quillmere::art {
namespace {

// How many pixels of the band under the picture are darker than its paper.
int InkedPixels(const Image& card, int pictureHeight) {
    // Counts from the first row below the picture; a card no taller than its picture has no such
    // rows and gives 0.
    int inked = 0;
    for (int y = pictureHeight; y < card.Height(); ++y)
        for (int x = 0; x < card.Width(); ++x) inked += card.Get(x, y).r < 0.8f ? 1 : 0;
    return inked;
}

TEST(PostcardPicture, TheMessageIsWrittenOnAPaperBandUnderThePicture) {
    const TextPainter painter(engine::FontFiles::Find());
    ASSERT_TRUE(painter.Ok()) << "the game's fonts are installed with it";
    const Image picture(200, 300, engine::Color(0.2f, 0.5f, 0.3f, 1.0f));
    const Image card = PostcardPicture::Compose(picture, "Greetings from the valley", &painter);
    ASSERT_EQ(card.Width(), 200);
    ASSERT_GT(card.Height(), 300);
    // The middle of a 200 by 300 picture, well away from its edges and from the band.
    EXPECT_EQ(card.Get(100, 150).g, picture.Get(100, 150).g) << "the picture itself is kept";
    EXPECT_GT(InkedPixels(card, 300), 100);
    EXPECT_EQ(InkedPixels(PostcardPicture::Compose(picture, "", &painter), 300), 0) << "no message: plain paper";
}

TEST(PostcardPicture, ALongMessageShrinksToStayOnTheCard) {
    const TextPainter painter(engine::FontFiles::Find());
    ASSERT_TRUE(painter.Ok());
    const Image picture(120, 200);
    // Sixty wide letters on 120 pixels leave two pixels for each, so the line fits only if the
    // text is made smaller.
    const Image card = PostcardPicture::Compose(picture, std::string(60, 'W'), &painter);
    // The outermost columns stay paper: the line was made smaller to fit.
    for (int y = 200; y < card.Height(); ++y) {
        EXPECT_GT(card.Get(0, y).r, 0.8f);
        EXPECT_GT(card.Get(119, y).r, 0.8f);
    }
}

} // namespace
} // namespace quillmere::art
