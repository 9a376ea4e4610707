/*
 * Checks the handlers run at the end of a camera's drawing, the picture read when there is no
 * renderer, and that the headless host fires those handlers once per frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ScreenCapture.h"
#include "platform/headless/HeadlessHost.h"

namespace engine {
namespace {

TEST(ScreenCapture, HandlersRunInOrderAndChangesShowFromTheNextFrame) {
    ScreenCapture capture;
    std::vector<int> ran;
    int second = 0;
    // The id in `second` is captured by reference because it is assigned below, before the
    // handlers first run.
    capture.AddEndCameraRendering([&] {
        ran.push_back(1);
        // Taking the next one away keeps it from running in this frame already.
        capture.RemoveEndCameraRendering(second);
        capture.AddEndCameraRendering([&] { ran.push_back(3); });
    });
    second = capture.AddEndCameraRendering([&] { ran.push_back(2); });
    capture.EndCameraRendering();
    EXPECT_EQ(ran, (std::vector<int>{1}));
    // The first handler runs again and adds another 3, but that one waits for a later call; the
    // single 3 seen here was added in the call before.
    capture.EndCameraRendering();
    EXPECT_EQ(ran, (std::vector<int>{1, 1, 3}));
}

TEST(ScreenCapture, WithoutARendererThePictureIsOpaqueBlackOfTheAskedSize) {
    const ScreenCapture capture;
    const ScreenPicture picture = capture.ReadScreen({3, 2});
    EXPECT_EQ(picture.size, glm::ivec2(3, 2));
    ASSERT_EQ(picture.rgba.size(), 24u);
    for (std::size_t i = 0; i < picture.rgba.size(); ++i) EXPECT_EQ(picture.rgba[i], i % 4 == 3 ? 255 : 0);
    EXPECT_TRUE(capture.ReadScreen({-1, 4}).rgba.empty());
}

TEST(ScreenCapture, TheHeadlessHostEndsTheCamerasDrawingAfterEveryFrame) {
    headless::HeadlessHost host;
    int frames = 0;
    host.GetRuntime().Get<ScreenCapture>().AddEndCameraRendering([&] { ++frames; });
    host.RunFrames(2);
    // Two frames have run, so two more meet the condition, within the limit of 5.
    EXPECT_TRUE(host.RunUntil([&] { return frames == 4; }, 5));
    EXPECT_EQ(frames, 4);
}

} // namespace
} // namespace engine
