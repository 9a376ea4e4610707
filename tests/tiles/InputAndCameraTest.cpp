/*
 * Feeds touches to the engine's input, steps the runtime frame by frame and checks what the input
 * reader and the camera service make of them. The fixture listens to the events and keeps touch
 * events as text in one list and camera turns as numbers in another. A touch is fed first and
 * takes effect in the next frame. The later tests call the camera service directly, without any
 * frames, to check when it may turn and which projection it applies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CameraData.h"
#include "core/EventsManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "tiles/CameraManager.h"
#include "tiles/InputManager.h"
#include "tiles/TilePlacement.h"

namespace quillmere {
namespace {

// Three fixed decimals let whole event lists be compared as strings, with tiny float differences
// rounded away.
std::string Vec(glm::vec2 v) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.3f, %.3f)", v.x, v.y);
    return text;
}

// A camera over the origin, the input reader and the camera service.
class InputAndCameraTest : public ::testing::Test {
public:
    // The events are static and outlive a test, so old listeners are cleared before new ones are
    // added. The camera stands 8 up and 8 back from the origin, pitched down 45 degrees to look at
    // it, and the turning test relies on that distance of 8.
    void SetUp() override {
        EventsManager::ClearAllForTests();
        engine::GameObject& eye = runtime.CreateObject("Camera");
        eye.SetTag(engine::Camera::kMainCameraTag);
        eye.AddComponent<engine::Camera>();
        eye.GetTransform().SetPosition({0.0f, 8.0f, -8.0f});
        eye.GetTransform().SetEulerAngles({45.0f, 0.0f, 0.0f});
        cameras = &eye.AddComponent<CameraManager>();
        cameras->camData = &normal;
        cameras->camScreenData = &postcard;
        runtime.CreateObject("Input").AddComponent<InputManager>();
        EventsManager::TouchInputDown.Add(this, &InputAndCameraTest::OnDown);
        EventsManager::TouchInputPosition.Add(this, &InputAndCameraTest::OnPosition);
        EventsManager::TouchInputUp.Add(this, &InputAndCameraTest::OnUp);
        EventsManager::DragInput.Add(this, &InputAndCameraTest::OnDrag);
        EventsManager::CameraRotation.Add(this, &InputAndCameraTest::OnRotation);
    }
    // Takes the fixture's handlers off the static events before the fixture itself is destroyed.
    void TearDown() override { EventsManager::ClearAllForTests(); }

    // The bar goes in before the step, so whatever follows it in the list was raised in that
    // frame.
    void Frame(float seconds = 1.0f / 60.0f) {
        heard.push_back("|");
        runtime.Step(seconds);
    }
    void Touch(engine::TouchPhase phase, glm::vec2 at) { engine::Input::Current().FeedTouch(0, phase, at); }
    float Yaw() const { return cameras->RelativeRotation(); }

    void OnDown(glm::vec2 at) { heard.push_back("Down " + Vec(at)); }
    void OnPosition(glm::vec2 at) { heard.push_back("Position " + Vec(at)); }
    void OnUp() { heard.push_back("Up"); }
    void OnDrag(glm::vec2 delta) { heard.push_back("Drag " + Vec(delta)); }
    void OnRotation(float degrees) { turns.push_back(degrees); }

    engine::Runtime runtime;
    CameraManager* cameras = nullptr;
    CameraData normal, postcard;
    std::vector<std::string> heard;
    std::vector<float> turns;
};

// Five frames give five bars. The position comes first in each frame with a touch, followed by
// Down, Drag or Up. A resting finger still raises a zero drag, the frame of release raises Up
// without one, and the last frame is silent.
TEST_F(InputAndCameraTest, ATapRaisesDownPositionsRestingDragsAndUp) {
    Frame();
    heard.clear();
    Touch(engine::TouchPhase::Began, {540.0f, 960.0f});
    Frame();
    Frame();
    Frame();
    Touch(engine::TouchPhase::Ended, {540.0f, 960.0f});
    Frame();
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"|", "Position (540.000, 960.000)", "Down (540.000, 960.000)", "|",
                                               "Position (540.000, 960.000)", "Drag (0.000, 0.000)", "|",
                                               "Position (540.000, 960.000)", "Drag (0.000, 0.000)", "|",
                                               "Position (540.000, 960.000)", "Up", "|"}));
}

// The cancelling frame still reports the position once. The list is cleared after the touch began,
// so only the events of the cancel are compared.
TEST_F(InputAndCameraTest, ACancelledTouchRaisesNeitherUpNorDown) {
    Touch(engine::TouchPhase::Began, {540.0f, 960.0f});
    Frame();
    heard.clear();
    Touch(engine::TouchPhase::Canceled, {540.0f, 960.0f});
    Frame();
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"|", "Position (540.000, 960.000)", "|"}));
}

TEST_F(InputAndCameraTest, DragsAreTheMovementSinceThePreviousFrameInViewportUnits) {
    Touch(engine::TouchPhase::Began, {100.0f, 100.0f});
    Frame();
    heard.clear();
    Touch(engine::TouchPhase::Moved, {208.0f, 292.0f});
    Frame();
    // The finger moved 108 by 192 pixels, and on a screen of 1080 by 1920 both are 0.1 of the
    // viewport.
    EXPECT_EQ(heard, (std::vector<std::string>{"|", "Position (208.000, 292.000)", "Drag (0.100, 0.100)"}));
}

// The drag covers 108 of 1080 pixels, and 0.1 times the rate of 100 gives a speed of 10. The frame
// length of 0.125 and the halves and quarters it leads to are exact in binary, so the list of
// turns can be compared without a tolerance.
TEST_F(InputAndCameraTest, ASidewaysDragTurnsTheCameraAboutThePivotThenItSlowsForOneSecond) {
    cameras->rotationRate = 100.0f;
    cameras->rotationDecayDuration = 0.5f; // shorter than the second: it stands still before stopping
    Touch(engine::TouchPhase::Began, {0.0f, 960.0f});
    Frame(0.125f);
    Touch(engine::TouchPhase::Moved, {108.0f, 960.0f});
    Frame(0.125f);
    EXPECT_NEAR(turns.back(), 10.0f * (1.0f - 0.25f), 1e-3f); // 0.125 s into a 0.5 s linear decay
    glm::vec3 position = cameras->GetTransform().Position();
    EXPECT_NEAR(glm::length(glm::vec2(position.x, position.z)), 8.0f, 1e-4f); // orbits, keeps its distance
    Touch(engine::TouchPhase::Ended, {108.0f, 960.0f});
    turns.clear();
    for (int i = 0; i < 10; ++i) Frame(0.125f);
    // The first turn, 7.5, was cleared. The rest falls by 2.5 a frame to zero at 0.5 s, and zeros
    // follow until a full second has passed. That makes seven turns in ten frames, the last three
    // raising none.
    EXPECT_EQ(turns, (std::vector<float>{5.0f, 2.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(cameras->rotating);
}

TEST_F(InputAndCameraTest, APlacementOrAPressedButtonKeepsDragsFromTurningTheCamera) {
    TilePlacement& placement = runtime.CreateObject("TilePlacement").AddComponent<TilePlacement>();
    (void)placement;
    // The handler is called directly, so the result depends only on the rotation state and not on
    // a touch or a frame.
    cameras->SetRotationState(false);
    cameras->OnHorizontalDragInput({0.5f, 0.0f});
    EXPECT_FALSE(cameras->rotating);
    cameras->SetRotationState(true);
    cameras->OnHorizontalDragInput({0.5f, 0.0f});
    EXPECT_TRUE(cameras->rotating);
    // Half a viewport width gives 50, the same 100 per width that the turning test sets by hand.
    EXPECT_EQ(cameras->rotationVelocity, 50.0f);
}

TEST_F(InputAndCameraTest, ThePostcardProjectionIsUndoneAfterThePicture) {
    engine::Camera& camera = *cameras->GetGameObject().GetComponent<engine::Camera>();
    postcard.isOrtographic = true;
    // False applies the postcard's settings and true the normal ones. The normal settings must
    // stay untouched in between, or the second call would have nothing to return to.
    cameras->UpdateCamera(false);
    EXPECT_TRUE(camera.Orthographic());
    EXPECT_FALSE(normal.isOrtographic);
    cameras->UpdateCamera(true);
    EXPECT_FALSE(camera.Orthographic());
}

} // namespace
} // namespace quillmere
