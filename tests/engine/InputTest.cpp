/*
 * Feeds raw touch, key, mouse and text events to Input and checks what each frame shows of them.
 * Fed events wait in line until the runtime steps, and the getters then describe that one frame.
 * When several changes to the same finger or key arrive between two frames they are spread over
 * the following ones, so that no press or release is lost. The tests therefore feed first, step
 * next and read last.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Input.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    void Step() { runtime.Step(1.0f / 60.0f); }

    // The phases of finger 0 over the next frames; "-" for a frame without it.
    std::vector<std::string> Phases(int frames) {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            Step();
            // Index 0 is the first touch in the list, whatever its finger id. The count is checked
            // first because a frame can have no touches.
            seen.push_back(input.TouchCount() == 0 ? "-" : Name(input.GetTouch(0).phase));
        }
        return seen;
    }

    static std::string Name(TouchPhase phase) {
        switch (phase) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
        }
        // Reached only by a value outside the enumeration.
        return "?";
    }

    Runtime runtime;
    // Bound when the fixture is built, so it has to be declared after the runtime whose input it
    // refers to.
    Input& input = Input::Current();
};

using Strings = std::vector<std::string>;

TEST_F(InputTest, ATapWithinOneFrameStillBeginsThenEnds) {
    input.FeedTouch(0, TouchPhase::Began, {100.0f, 200.0f});
    input.FeedTouch(0, TouchPhase::Ended, {100.0f, 200.0f});
    // Both events are waiting, but this frame shows only the start. The end is held back for the
    // next one.
    Step();
    ASSERT_EQ(input.TouchCount(), 1);
    Touch touch = input.GetTouch(0);
    EXPECT_EQ(touch.phase, TouchPhase::Began);
    EXPECT_EQ(touch.position, glm::vec2(100.0f, 200.0f));
    EXPECT_EQ(touch.deltaPosition, glm::vec2(0.0f));
    // Phases steps before it reads, so its first entry is the frame after the one just checked.
    EXPECT_EQ(Phases(3), (Strings{"Ended", "-", "-"}));
}

TEST_F(InputTest, AHeldFingerIsStationaryUntilLifted) {
    input.FeedTouch(0, TouchPhase::Began, {10.0f, 10.0f});
    // Nothing more is fed after the start; a finger without news stays down and turns stationary.
    EXPECT_EQ(Phases(3), (Strings{"Began", "Stationary", "Stationary"}));
    EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(0.0f));
    input.FeedTouch(0, TouchPhase::Stationary, {10.0f, 10.0f});
    // Fed in the same gap as the stationary event, which gets no frame of its own.
    input.FeedTouch(0, TouchPhase::Canceled, {10.0f, 10.0f});
    EXPECT_EQ(Phases(2), (Strings{"Canceled", "-"}));
}

TEST_F(InputTest, DragsMoveAndMergeTheMovesOfAFrame) {
    input.FeedTouch(0, TouchPhase::Began, {100.0f, 100.0f});
    Step();
    input.FeedTouch(0, TouchPhase::Moved, {110.0f, 100.0f});
    Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(10.0f, 0.0f));
    input.FeedTouch(0, TouchPhase::Moved, {120.0f, 100.0f});
    input.FeedTouch(0, TouchPhase::Moved, {130.0f, 105.0f});
    // The frame shows the last position and the way since the frame before: (130, 105) less (110,
    // 100) is (20, 5).
    Step();
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(130.0f, 105.0f));
    EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(20.0f, 5.0f));
    Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    // An end can carry a move of its own: 140 less 130 gives a delta of 10 in the frame that ends
    // the touch.
    input.FeedTouch(0, TouchPhase::Ended, {140.0f, 105.0f});
    Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(10.0f, 0.0f));
}

TEST_F(InputTest, ADragStartedAndFinishedBetweenTwoFramesIsSpreadOverThree) {
    input.FeedTouch(0, TouchPhase::Began, {0.0f, 0.0f});
    input.FeedTouch(0, TouchPhase::Moved, {50.0f, 0.0f});
    input.FeedTouch(0, TouchPhase::Ended, {60.0f, 0.0f});
    input.FeedTouch(0, TouchPhase::Began, {500.0f, 500.0f});
    // The move to 50 gets no frame of its own, and the second press waits until the first touch
    // has shown its end. The fourth frame has nothing new, so the finger rests.
    EXPECT_EQ(Phases(4), (Strings{"Began", "Ended", "Began", "Stationary"}));
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(500.0f, 500.0f));
}

TEST_F(InputTest, FingersAreListedInTheOrderTheyWentDown) {
    input.FeedTouch(5, TouchPhase::Began, {1.0f, 1.0f});
    input.FeedTouch(2, TouchPhase::Began, {2.0f, 2.0f});
    input.FeedTouch(7, TouchPhase::Moved, {3.0f, 3.0f}); // never went down
    input.FeedTouch(9, TouchPhase::Ended, {3.0f, 3.0f});
    Step();
    ASSERT_EQ(input.TouchCount(), 2);
    // Finger 5 went down first and so comes before finger 2. Fingers 7 and 9 are left out, as
    // neither had begun.
    EXPECT_EQ(input.GetTouch(0).fingerId, 5);
    EXPECT_EQ(input.GetTouch(1).fingerId, 2);
    input.FeedTouch(5, TouchPhase::Ended, {1.0f, 1.0f});
    Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Stationary);
    // The ended finger was listed for one last frame. Now it is gone and finger 2 moves up to
    // index 0.
    Step();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 2);
    // An index past the end gives a default touch.
    EXPECT_EQ(input.GetTouch(3).fingerId, Touch{}.fingerId);
}

TEST_F(InputTest, KeysAndButtonsShowOneChangePerFrame) {
    input.FeedKey(KeyCode::Z, true);
    input.FeedKey(KeyCode::Z, true); // a repeat
    input.FeedKey(KeyCode::Z, false);
    input.FeedMouseButton(0, true);
    input.FeedMouseButton(0, false);
    input.FeedMousePosition({300.0f, 400.0f});
    // The release was fed before this step but waits a frame, so the key still reads as held.
    Step();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Z));
    EXPECT_TRUE(input.GetKey(KeyCode::Z));
    EXPECT_FALSE(input.GetKeyUp(KeyCode::Z));
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_EQ(input.MousePosition(), glm::vec2(300.0f, 400.0f));
    Step();
    // In the frame of the release the key no longer reads as held; only the up query is true.
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Z));
    EXPECT_FALSE(input.GetKey(KeyCode::Z));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Z));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
    Step();
    EXPECT_FALSE(input.GetKeyUp(KeyCode::Z));
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    // The empty key and a button number that was never fed both read as not pressed.
    EXPECT_FALSE(input.GetKey(KeyCode::None));
    EXPECT_FALSE(input.GetMouseButton(7));
}

TEST_F(InputTest, HeldKeysStayHeldAndOtherKeysAreIndependent) {
    input.FeedKey(KeyCode::LeftCtrl, true);
    Step();
    input.FeedKey(KeyCode::Z, true);
    Step();
    EXPECT_TRUE(input.GetKey(KeyCode::LeftCtrl));
    // The down query is true only in the frame of the press, while the held query stays true.
    EXPECT_FALSE(input.GetKeyDown(KeyCode::LeftCtrl));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Z));
}

TEST_F(InputTest, KeysPressedOneAfterAnotherShowInTheirOrderAndAChordTogether) {
    // Up, then Right, both read late: Right must not come with Up.
    for (KeyCode key : {KeyCode::UpArrow, KeyCode::RightArrow}) {
        // Four changes wait in line. The release of Up needs a second frame, and the press of
        // Right behind it may not overtake it, so the two show together in frame two and the last
        // release in frame three.
        input.FeedKey(key, true);
        input.FeedKey(key, false);
    }
    Step();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::UpArrow));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::RightArrow));
    Step();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::UpArrow));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::RightArrow));
    Step();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::RightArrow));

    // Two presses of different keys with nothing held back between them fit into one frame.
    input.FeedKey(KeyCode::LeftCtrl, true);
    input.FeedKey(KeyCode::Z, true);
    Step();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::LeftCtrl));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Z));
}

TEST_F(InputTest, TextTypedBetweenFramesShowsForOneFrame) {
    input.FeedText("ab");
    input.FeedText("c\xC3\xA9");
    Step();
    // Pieces fed separately are joined in order, and bytes outside ASCII come through unchanged.
    EXPECT_EQ(input.InputString(), "abc\xC3\xA9");
    Step();
    EXPECT_EQ(input.InputString(), "");
}

// Feeds during its update, as a test script might; the effect shows a frame later.
class Tapper : public Component {
public:
    void Update() override {
        Input& input = Input::Current();
        seen.push_back(input.TouchCount());
        // The count is noted before feeding, and only the first update feeds. The new touch thus
        // shows as 1 in the second frame.
        if (seen.size() == 1) input.FeedTouch(1, TouchPhase::Began, {5.0f, 5.0f});
    }
    std::vector<int> seen;
};

TEST_F(InputTest, EventsFedDuringAFrameApplyFromTheNextFrame) {
    auto& tapper = runtime.CreateObject("Tapper").AddComponent<Tapper>();
    runtime.StepFrames(2);
    EXPECT_EQ(tapper.seen, (std::vector<int>{0, 1}));
}

} // namespace
} // namespace engine
