// Opens a real window for its drawing context; without a display it skips.
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include "TestWindow.h"

#include "platform/sdl/RenderTarget.h"

namespace engine::sdl {
namespace {

constexpr glm::ivec2 Size{16, 12};

void ClearDepth(const RenderTarget& target, const PixelRect& area, float depth) {
    target.Bind();
    glDepthMask(GL_TRUE);
    glClearDepth(depth);
    PixelRegion region;
    region.Add(area);
    RenderTarget::ClearWithin(region, target.Size(), GL_DEPTH_BUFFER_BIT);
    glClearDepth(1.0);
}

std::vector<std::uint16_t> Depths(const RenderTarget& target) {
    std::vector<std::uint16_t> depths(static_cast<std::size_t>(target.Size().x * target.Size().y));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, target.Depth());
    glGetTexImage(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, depths.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return depths;
}

// Depth near a quarter inside the rectangle, full outside it.
void ExpectQuarterWithin(const std::vector<std::uint16_t>& depths, const PixelRect& inside) {
    for (int y = 0; y < Size.y; ++y) {
        for (int x = 0; x < Size.x; ++x) {
            const bool in = x >= inside.min.x && x < inside.max.x && y >= inside.min.y && y < inside.max.y;
            const int depth = depths[static_cast<std::size_t>(y * Size.x + x)];
            if (in)
                EXPECT_NEAR(depth, 16384, 2) << x << ", " << y;
            else
                EXPECT_EQ(depth, 65535) << x << ", " << y;
        }
    }
}

class RenderTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* whyNot = nullptr;
        app = OpenTestWindow(runtime, whyNot);
        if (!app) GTEST_SKIP() << whyNot;
    }

    Runtime runtime;
    std::unique_ptr<DesktopApp> app;
};

// What moves over a picture writes into its depth: the part it covers is
// kept aside in a smaller depth-only target and put back where it was.
TEST_F(RenderTargetTest, DepthKeptAsideComesBackWhereItWas) {
    RenderTarget picture, aside;
    picture.Resize(Size, true);
    aside.Resize({6, 4}, true, false);
    const PixelRect part{{3, 2}, {9, 6}};
    ClearDepth(picture, PixelRect::Whole(Size), 1.0f);
    ClearDepth(picture, part, 0.25f);
    aside.CopyDepth(picture, part, {0, 0});
    ClearDepth(picture, PixelRect::Whole(Size), 1.0f);
    picture.CopyDepth(aside, PixelRect::Whole(aside.Size()), part.min);
    ExpectQuarterWithin(Depths(picture), part);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A part reaching past either target's edge copies what lies inside both.
TEST_F(RenderTargetTest, DepthCopiedAcrossAnEdgeKeepsToBothTargets) {
    RenderTarget picture, aside;
    picture.Resize(Size, true);
    aside.Resize({4, 4}, true, false);
    ClearDepth(picture, PixelRect::Whole(Size), 0.25f);
    ClearDepth(aside, PixelRect::Whole(aside.Size()), 1.0f);
    // Only the picture's last two columns fit; they land in the aside's first two.
    aside.CopyDepth(picture, {{Size.x - 2, 0}, {Size.x + 2, 4}}, {0, 0});
    ClearDepth(picture, PixelRect::Whole(Size), 1.0f);
    // Put back two columns on: the two beyond the picture's edge stay out.
    picture.CopyDepth(aside, PixelRect::Whole(aside.Size()), {Size.x - 4, 0});
    ExpectQuarterWithin(Depths(picture), {{Size.x - 4, 0}, {Size.x - 2, 4}});
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A target drawing into another's textures shows in them, and letting it go
// leaves them to their owner.
TEST_F(RenderTargetTest, ASharingTargetDrawsIntoTheOwnersTextures) {
    RenderTarget owner, sharing;
    owner.Resize(Size, true);
    ClearDepth(owner, PixelRect::Whole(Size), 1.0f);
    sharing.Share(Size, owner.Colour(), owner.Depth());
    EXPECT_EQ(sharing.Size(), Size);
    ClearDepth(sharing, {{0, 0}, {4, 4}}, 0.25f);
    sharing.Release();
    ExpectQuarterWithin(Depths(owner), {{0, 0}, {4, 4}});
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace
} // namespace engine::sdl
