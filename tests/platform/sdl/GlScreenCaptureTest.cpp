// Opens a real window; without a display it skips.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ScreenCapture.h"
#include "platform/sdl/DesktopApp.h"

namespace engine::sdl {
namespace {

std::array<int, 4> PixelAt(const std::vector<std::uint8_t>& rgba, glm::ivec2 size, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + x) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

// The camera clears to red and a white panel covers the whole screen: the
// picture is taken after the camera and before the interface.
TEST(GlScreenCapture, ThePictureHoldsWhatTheCameraDrewWithoutTheInterface) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display to open a window on";
    Runtime runtime;
    WindowOptions options;
    options.width = 90;
    options.height = 160;
    options.vsync = false;
    options.resizable = false;
    auto app = DesktopApp::Open(runtime, options);
    if (!app) GTEST_SKIP() << "no window could be opened";

    GameObject& eye = runtime.CreateObject("Main Camera");
    eye.SetTag(Camera::kMainCameraTag);
    eye.AddComponent<Camera>().SetBackgroundColor(Color{1.0f, 0.0f, 0.0f, 1.0f});
    GameObject& canvas = runtime.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    GameObject& panel = canvas.CreateChild("Panel");
    auto& rect = panel.AddComponent<RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
    panel.AddComponent<Image>().color = Color::White();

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
