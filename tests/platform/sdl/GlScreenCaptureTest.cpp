// Opens a real window; without a display it skips.
#include <gtest/gtest.h>

#include "TestWindow.h"

#include "engine/ScreenCapture.h"

namespace engine::sdl {
namespace {

std::array<int, 4> PixelAt(const std::vector<std::uint8_t>& rgba, glm::ivec2 size, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + x) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

// The camera clears to red and a white panel covers the whole screen: the
// picture is taken after the camera and before the interface.
TEST(GlScreenCapture, ThePictureHoldsWhatTheCameraDrewWithoutTheInterface) {
    Runtime runtime;
    const char* whyNot = nullptr;
    auto app = OpenTestWindow(runtime, whyNot);
    if (!app) GTEST_SKIP() << whyNot;
    AddRedSceneUnderWhitePanel(runtime, {0.0f, 0.0f}, {1.0f, 1.0f});

    ScreenPicture picture;
    auto& capture = runtime.Get<ScreenCapture>();
    int handler = 0;
    handler = capture.AddEndCameraRendering([&] {
        picture = capture.ReadScreen(app->Window().DrawableSize());
        capture.RemoveEndCameraRendering(handler);
    });
    ASSERT_TRUE(app->Frame(1.0f / 60.0f));
    ASSERT_EQ(picture.size, app->Window().DrawableSize());
    const glm::ivec2 middle = picture.size / 2;
    EXPECT_EQ(PixelAt(picture.rgba, picture.size, middle.x, middle.y), (std::array<int, 4>{255, 0, 0, 255}));
    const Picture window = app->ReadBack();
    EXPECT_EQ(PixelAt(window.rgba, window.size, middle.x, middle.y), (std::array<int, 4>{255, 255, 255, 255}));
    EXPECT_FALSE(capture.Waiting());
}

} // namespace
} // namespace engine::sdl
