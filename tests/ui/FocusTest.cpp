/*
 * Drives the focus with fed keys, pad buttons, mouse and touch, and checks which button it holds,
 * whether its ring shows and what its hints say. The constructor places three buttons, then builds
 * the focus and runs a first frame. The tests feed input and run frames before they look, because
 * input takes effect as frames pass. Clicks come back through each button's listener, which writes
 * the button's name into one shared string.
 */
#include <gtest/gtest.h>

#include "InterfaceFixture.h"
#include "ui/UI_Button.h"
#include "ui/UI_Focus.h"

namespace {

using engine::KeyCode;
using quillmere::UI_Button;
using quillmere::UI_Focus;

// Two buttons side by side and one above them, and the focus over them.
class FocusTest : public InterfaceFixture {
protected:
    FocusTest() {
        left = &Button("btn_Left", {300.0f, 900.0f});
        right = &Button("btn_Right", {700.0f, 900.0f});
        top = &Button("btn_Top", {300.0f, 1600.0f});
        focus = &UI_Focus::Build(*canvas);
        Frames(1);
    }

    UI_Button& Button(const std::string& name, glm::vec2 at) {
        UI_Button& button = MakeElement(*canvas, name, at).AddComponent<UI_Button>();
        button.playButtonSound = false;
        // The name is captured by value because the listener outlives the argument, which may be a
        // temporary string.
        button.OnClick.AddListener([this, name] { clicked = name; });
        return button;
    }
    // Press and release are both fed before the next frame, so the focus has to notice a key that
    // is already up again when that frame runs.
    void Key(KeyCode key) {
        Fingers().FeedKey(key, true);
        Fingers().FeedKey(key, false);
        Frames(2);
    }
    bool RingShown() const { return focus->ring->GetGameObject().ActiveSelf(); }

    UI_Button* left = nullptr;
    UI_Button* right = nullptr;
    UI_Button* top = nullptr;
    UI_Focus* focus = nullptr;
    std::string clicked;
};

TEST_F(FocusTest, TheFirstKeyShowsTheFocusAndTheNextMoveAndPress) {
    EXPECT_FALSE(RingShown());
    // The middle is at (540, 960). The right button is about 171 away from it and the left about
    // 247, so the right one comes first although it was made later.
    Key(KeyCode::Enter);
    ASSERT_TRUE(RingShown());
    EXPECT_EQ(clicked, "") << "the first key only shows the focus";
    // Nearest the middle of the screen first.
    EXPECT_EQ(focus->Focused(), right);
    Key(KeyCode::LeftArrow);
    EXPECT_EQ(focus->Focused(), left);
    Key(KeyCode::UpArrow);
    EXPECT_EQ(focus->Focused(), top);
    Key(KeyCode::PadDown);
    EXPECT_EQ(focus->Focused(), left);
    Key(KeyCode::Space);
    EXPECT_EQ(clicked, "btn_Left");
    Key(KeyCode::PadRight);
    Key(KeyCode::PadA);
    EXPECT_EQ(clicked, "btn_Right");
}

TEST_F(FocusTest, AHeldDirectionMovesAtOnceAndAgainAfterAPause) {
    UI_Button& farLeft = Button("btn_FarLeft", {100.0f, 900.0f});
    UI_Button& farRight = Button("btn_FarRight", {1000.0f, 900.0f});
    Key(KeyCode::Enter);
    ASSERT_EQ(focus->Focused(), right);
    Fingers().FeedKey(KeyCode::PadLeft, true);
    Frames(1);
    EXPECT_EQ(focus->Focused(), left) << "a press moves at once";
    // With the frame before, the direction is held for 21 frames here and 31 after the next step,
    // so the first repeat must fall between the two.
    Frames(20);
    EXPECT_EQ(focus->Focused(), left) << "a held direction waits before it moves again";
    Frames(10);
    EXPECT_EQ(focus->Focused(), &farLeft);
    Fingers().FeedKey(KeyCode::PadLeft, false);
    Frames(1);
    // Held long enough for the press, the pause and two repeats.
    Fingers().FeedKey(KeyCode::RightArrow, true);
    // Three moves from the far left: to x 300 on the press, to 700 after the pause and to 1000 on
    // the next repeat.
    Frames(1 + 27 + 8);
    EXPECT_EQ(focus->Focused(), &farRight);
    Fingers().FeedKey(KeyCode::RightArrow, false);
    Frames(40);
    EXPECT_EQ(focus->Focused(), &farRight);
}

// The title screen is one button as large as the screen.
TEST_F(FocusTest, TheRingOfAButtonAsLargeAsTheScreenStaysOnTheScreen) {
    // Its centre is the middle of the screen, at distance zero, so the first key picks it over the
    // three smaller buttons.
    UI_Button& whole =
        MakeElement(*canvas, "btn_Whole", {540.0f, 960.0f}, {1080.0f, 1920.0f}).AddComponent<UI_Button>();
    Key(KeyCode::Tab);
    ASSERT_EQ(focus->Focused(), &whole);
    ASSERT_TRUE(RingShown());
    const engine::Rect ring = focus->ring->GetGameObject().GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_GE(ring.x, 0.0f);
    EXPECT_GE(ring.y, 0.0f);
    EXPECT_LE(ring.Max().x, 1080.0f);
    EXPECT_LE(ring.Max().y, 1920.0f);
    // Rules out a ring that fits only because it shrank.
    EXPECT_GT(ring.width, 1000.0f);
}

TEST_F(FocusTest, TabWalksTheButtonsInReadingOrderAndShiftTabBack) {
    // Reading order is top, left, right. The first Tab only shows the focus, on the button nearest
    // the middle, which here is the last in that order.
    Key(KeyCode::Tab);
    ASSERT_EQ(focus->Focused(), right);
    Key(KeyCode::Tab);
    EXPECT_EQ(focus->Focused(), top) << "after the last button Tab starts again at the top";
    Key(KeyCode::Tab);
    EXPECT_EQ(focus->Focused(), left);
    // Shift must stay down during the Tab, so it can't go through Key, which releases at once.
    Fingers().FeedKey(KeyCode::LeftShift, true);
    Key(KeyCode::Tab);
    EXPECT_EQ(focus->Focused(), top);
}

TEST_F(FocusTest, TheMouseOrAFingerHidesTheFocusAndAPointerAloneNeverShowsIt) {
    Press(glm::vec2(300.0f, 900.0f));
    Frames(1);
    Lift(glm::vec2(300.0f, 900.0f));
    Frames(2);
    EXPECT_EQ(clicked, "btn_Left");
    EXPECT_FALSE(RingShown()) << "a tap never shows the focus";

    Key(KeyCode::RightArrow);
    ASSERT_TRUE(RingShown());
    Fingers().FeedMousePosition({10.0f, 10.0f});
    Frames(1);
    EXPECT_FALSE(RingShown()) << "moving the mouse hides the focus";
}

TEST_F(FocusTest, TheHintsNameTheKeysOfWhatWasUsedLastAndHideWithTheFocus) {
    // A hidden panel reads as an empty string, so one comparison covers both its visibility and
    // its words.
    auto hints = [this] { return focus->pnl_Hints->ActiveSelf() ? focus->txt_Hints->text : std::string(); };
    Press(glm::vec2(300.0f, 900.0f));
    Frames(1);
    Lift(glm::vec2(300.0f, 900.0f));
    Frames(2);
    EXPECT_EQ(hints(), "") << "a finger never brings the hints";
    Key(KeyCode::Tab);
    EXPECT_EQ(hints(), "Arrows  move      Enter  press      Esc  back");
    Key(KeyCode::PadLeft);
    EXPECT_EQ(hints(), "Stick  move      A  press      B  back");
    Fingers().FeedMousePosition({10.0f, 10.0f});
    Frames(1);
    EXPECT_EQ(hints(), "") << "the mouse hides them";
}

TEST_F(FocusTest, ACoveredDisabledOrOffScreenButtonTakesNoFocus) {
    // The negative y puts this button below the screen's lower edge, where Down from the left
    // button would otherwise find it.
    Button("btn_Below", {300.0f, -200.0f});
    right->SetInteractability(false);
    // A panel over the top button, as a page opened over another.
    MakeElement(*canvas, "pnl_Over", {300.0f, 1600.0f}, {400.0f, 400.0f});
    // The left button is the only candidate that remains. The three arrows then point at the
    // disabled, the covered and the off-screen button in turn, and none of them may take the
    // focus.
    Key(KeyCode::Enter);
    EXPECT_EQ(focus->Focused(), left);
    Key(KeyCode::RightArrow);
    Key(KeyCode::UpArrow);
    Key(KeyCode::DownArrow);
    EXPECT_EQ(focus->Focused(), left);
}

} // namespace
