/*
 * Checks the camera's conversions between world, viewport and screen points, the rays it casts,
 * its matrices and the choice of the main camera. Points in viewport and screen space carry the
 * distance ahead of the camera in z, which is what lets them be turned back into world points. The
 * width of the view follows the current Screen, so a test that needs a certain shape sets the size
 * before it converts anything. An unturned camera looks along positive z, and several tests run
 * once for each kind of projection. The last test joins the camera to physics by casting a ray
 * back through a projected point.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ExpectVector.h"
#include "engine/Camera.h"
#include "engine/HexPrismCollider.h"
#include "engine/LayerMask.h"
#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
protected:
    Camera& MakeCamera(const std::string& name = "Camera") {
        GameObject& object = runtime.CreateObject(name);
        return object.AddComponent<Camera>();
    }

    Runtime runtime;
};

TEST(ScreenTest, DefaultsToAPortraitPhoneAndTheSafeAreaFollowsUntilSet) {
    // Not named again below, but made before the current screen is asked for, so that the screen
    // is read at its defaults.
    Runtime runtime;
    Screen& screen = Screen::Current();
    EXPECT_EQ(screen.Width(), 1080);
    EXPECT_EQ(screen.Height(), 1920);
    EXPECT_EQ(screen.SafeArea(), (Rect{0.0f, 0.0f, 1080.0f, 1920.0f}));
    screen.SetSize(1080, 2340);
    EXPECT_EQ(screen.SafeArea(), (Rect{0.0f, 0.0f, 1080.0f, 2340.0f}));
    screen.SetSafeArea({0.0f, 90.0f, 1080.0f, 2130.0f});
    // Once set, the safe area stays as it is while the screen grows to 2400. It covers the full
    // height again after the reset.
    screen.SetSize(1080, 2400);
    EXPECT_EQ(screen.SafeArea(), (Rect{0.0f, 90.0f, 1080.0f, 2130.0f}));
    screen.ResetSafeArea();
    EXPECT_EQ(screen.SafeArea().height, 2400.0f);
    // Zero and negative sizes are raised to 1, so dividing the width by the height stays possible.
    screen.SetSize(0, -5);
    EXPECT_EQ(screen.Width(), 1);
    EXPECT_EQ(screen.Height(), 1);
}

TEST_F(CameraTest, PerspectiveProjectsKnownPoints) {
    Screen::Current().SetSize(1000, 500);
    Camera& camera = MakeCamera();
    camera.SetFieldOfView(90.0f);
    // At depth 5 the view is 10 high and 20 wide.
    ExpectNear(camera.WorldToViewportPoint({0.0f, 0.0f, 5.0f}), {0.5f, 0.5f, 5.0f});
    // The half width is 10, so x = 5 lies at 0.5 + 5 / 20 = 0.75. The half height is 5, so y = 5
    // lies on the top edge.
    ExpectNear(camera.WorldToViewportPoint({5.0f, 5.0f, 5.0f}), {0.75f, 1.0f, 5.0f});
    // The lower-left corner of the view is pixel (0, 0), so screen y grows upwards.
    ExpectNear(camera.WorldToScreenPoint({-10.0f, -5.0f, 5.0f}), {0.0f, 0.0f, 5.0f});
    ExpectNear(camera.WorldToScreenPoint({5.0f, 0.0f, 5.0f}), {750.0f, 250.0f, 5.0f});
    // At depth 2 the half height is 2 and the half width 4, which puts the top-right pixel at (4,
    // 2).
    ExpectNear(camera.ScreenToWorldPoint({1000.0f, 500.0f, 2.0f}), {4.0f, 2.0f, 2.0f});
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeight) {
    Camera& camera = MakeCamera(); // on the default 1080 x 1920 screen
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(5.0f);
    camera.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    // 5 * 1080 / 1920 = 2.8125. With the camera at x = 1 the right edge of the view is at 3.8125,
    // whatever the depth.
    float halfWidth = 5.0f * 1080.0f / 1920.0f;
    ExpectNear(camera.WorldToViewportPoint({1.0f + halfWidth, 5.0f, 3.0f}), {1.0f, 1.0f, 3.0f});
    ExpectNear(camera.WorldToScreenPoint({1.0f, -5.0f, 7.0f}), {540.0f, 0.0f, 7.0f});
}

TEST_F(CameraTest, ScreenViewportAndWorldRoundTrip) {
    Screen::Current().SetSize(1080, 2340);
    for (bool orthographic : {false, true}) {
        Camera& camera = MakeCamera();
        camera.SetOrthographic(orthographic);
        camera.GetTransform().SetPosition({3.0f, 8.0f, -6.0f});
        // Turned about all three axes, so that a mistake in the order or sign of a rotation does
        // not cancel out.
        camera.GetTransform().SetEulerAngles({50.0f, 30.0f, 10.0f});
        for (glm::vec3 world : {glm::vec3(0.0f), glm::vec3(2.5f, 0.5f, 1.0f), glm::vec3(-4.0f, 1.0f, 3.0f)}) {
            glm::vec3 viewport = camera.WorldToViewportPoint(world);
            // The points must lie ahead of the camera for the trip back to mean anything.
            EXPECT_GT(viewport.z, 0.0f);
            ExpectNear(camera.ViewportToWorldPoint(viewport), world);
            glm::vec3 screen = camera.WorldToScreenPoint(world);
            ExpectNear(camera.ScreenToWorldPoint(screen), world);
            ExpectNear(camera.ScreenToViewportPoint(screen), viewport);
            // Pixel values run into the thousands, where neighbouring floats are about 1e-4 apart,
            // so the default tolerance would be too tight.
            ExpectNear(camera.ViewportToScreenPoint(viewport), screen, 1e-2f);
        }
        runtime.DestroyImmediate(camera.GetGameObject());
    }
}

TEST_F(CameraTest, RayThroughTheCentreIsForwardFromTheNearPlane) {
    for (bool orthographic : {false, true}) {
        Camera& camera = MakeCamera();
        camera.SetOrthographic(orthographic);
        camera.GetTransform().SetPosition({1.0f, 10.0f, -4.0f});
        camera.GetTransform().SetEulerAngles({60.0f, -20.0f, 0.0f});
        glm::vec3 forward = camera.GetTransform().Forward();
        // (540, 960) is the middle of the default 1080 x 1920 screen.
        Ray ray = camera.ScreenPointToRay({540.0f, 960.0f});
        ExpectNear(ray.direction, forward, 1e-5f);
        // The ray starts on the near plane and not at the camera itself, so anything nearer than
        // that plane is not met.
        ExpectNear(ray.origin, camera.GetTransform().Position() + forward * camera.NearClipPlane(), 1e-4f);
        runtime.DestroyImmediate(camera.GetGameObject());
    }
}

TEST_F(CameraTest, OffCentreRaysSpreadForPerspectiveAndStayParallelForOrthographic) {
    Camera& camera = MakeCamera();
    camera.SetFieldOfView(90.0f);
    Screen::Current().SetSize(1000, 1000);
    // With a 90 degree view on a square screen the corner is as far right and up as it is ahead,
    // hence the direction (1, 1, 1) before it is normalised.
    Ray corner = camera.ViewportPointToRay({1.0f, 1.0f});
    ExpectNear(corner.direction, glm::normalize(glm::vec3(1.0f, 1.0f, 1.0f)), 1e-5f);
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(2.0f);
    // The left edge is 2 units from the centre. In an orthographic view the origin of the ray
    // moves there while its direction stays the same.
    Ray side = camera.ViewportPointToRay({0.0f, 0.5f});
    ExpectNear(side.direction, {0.0f, 0.0f, 1.0f}, 1e-5f);
    ExpectNear(side.origin, {-2.0f, 0.0f, camera.NearClipPlane()}, 1e-5f);
}

TEST_F(CameraTest, ClipDepthRunsFromMinusOneAtNearToOneAtFar) {
    for (bool orthographic : {false, true}) {
        Camera& camera = MakeCamera();
        camera.SetOrthographic(orthographic);
        camera.SetNearClipPlane(0.5f);
        camera.SetFarClipPlane(100.0f);
        camera.GetTransform().SetPosition({2.0f, 3.0f, 4.0f});
        camera.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
        glm::mat4 viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
        // Takes a point at the given distance ahead, runs it through the matrices and divides by
        // w. The point is off centre, as depth must not depend on where in the view it lies.
        auto depth = [&](float distance) {
            glm::vec4 clip = viewProjection * glm::vec4(camera.ViewportToWorldPoint({0.3f, 0.6f, distance}), 1.0f);
            return clip.z / clip.w;
        };
        EXPECT_NEAR(depth(0.5f), -1.0f, 1e-4f);
        EXPECT_NEAR(depth(100.0f), 1.0f, 1e-4f);
        // The two matrices undo each other, so their product must leave a point where it was.
        glm::mat4 identity = camera.CameraToWorldMatrix() * camera.WorldToCameraMatrix();
        ExpectNear(glm::vec3(identity * glm::vec4(7.0f, -1.0f, 2.0f, 1.0f)), {7.0f, -1.0f, 2.0f}, 1e-4f);
        runtime.DestroyImmediate(camera.GetGameObject());
    }
}

TEST_F(CameraTest, ViewportRectPlacesTheCameraOnPartOfTheScreen) {
    Camera& camera = MakeCamera();
    camera.SetViewportRect({0.5f, 0.0f, 0.8f, 1.0f}); // clamped to the right half
    EXPECT_EQ(camera.ViewportRect(), (Rect{0.5f, 0.0f, 0.5f, 1.0f}));
    // The fractions are taken of the 1080 x 1920 screen: the left edge is 0.5 * 1080 = 540, and so
    // is the width.
    EXPECT_EQ(camera.PixelRect(), (Rect{540.0f, 0.0f, 540.0f, 1920.0f}));
    EXPECT_FLOAT_EQ(camera.Aspect(), 540.0f / 1920.0f);
    // Pixel 810 is 270 into a rectangle 540 wide, so it is the middle of this camera's view and
    // not three quarters of the screen.
    ExpectNear(camera.ScreenToViewportPoint({810.0f, 960.0f, 1.0f}), {0.5f, 0.5f, 1.0f});
    ExpectNear(camera.ViewportToScreenPoint({0.0f, 1.0f, 0.0f}), {540.0f, 1920.0f, 0.0f});
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = MakeCamera("First");
    // Without a tagged camera an untagged one serves as main.
    EXPECT_EQ(Camera::Main(), &first);
    Camera& tagged = MakeCamera("Tagged");
    tagged.GetGameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &tagged);
    // The tag counts only while the camera is enabled. Switching off the component or its whole
    // object both take a camera out of the choice.
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &first);
    tagged.SetEnabled(true);
    first.GetGameObject().SetActive(false);
    tagged.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, AScreenPointOfACellCastsBackOntoThatCell) {
    Screen::Current().SetSize(1080, 2340);
    Camera& camera = MakeCamera();
    camera.GetTransform().SetPosition({0.0f, 12.0f, -7.0f});
    camera.GetTransform().SetEulerAngles({60.0f, 0.0f, 0.0f});
    int gridLayer = Layers::Current().NameToLayer("GridSlot");
    std::vector<HexPrismCollider*> cells;
    for (int i = 0; i < 4; ++i) {
        GameObject& cell = runtime.CreateObject("Cell");
        cell.SetLayer(gridLayer);
        // The cells run from about x = -3.46 to 1.73, with every second one set back by 1.5 in z.
        cell.GetTransform().SetPosition(
            {std::sqrt(3.0f) * static_cast<float>(i - 2), 0.0f, 1.5f * static_cast<float>(i % 2)});
        cells.push_back(&cell.AddComponent<HexPrismCollider>());
    }
    for (HexPrismCollider* cell : cells) {
        glm::vec3 screen = camera.WorldToScreenPoint(cell->GetTransform().Position());
        // Cutting the point down to x and y drops its depth, so the ray has to find the cell by
        // itself. The mask keeps the cast to the layer the cells were put on.
        auto hit =
            Physics::Current().Raycast(camera.ScreenPointToRay(glm::vec2(screen)), LayerMask::GetMask("GridSlot"));
        // Must stop the test on a miss, because the hit is read on the next line.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->GetCollider(), cell);
    }
}

} // namespace
} // namespace engine
