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
        button.OnClick.AddListener([this, name] { clicked = name; });
        return button;
    }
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

TEST_F(FocusTest, TabWalksTheButtonsInReadingOrderAndShiftTabBack) {
    Key(KeyCode::Tab);
    ASSERT_EQ(focus->Focused(), right);
    Key(KeyCode::Tab);
    EXPECT_EQ(focus->Focused(), top) << "after the last button Tab starts again at the top";
    Key(KeyCode::Tab);
    EXPECT_EQ(focus->Focused(), left);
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

TEST_F(FocusTest, ACoveredOrDisabledButtonTakesNoFocus) {
    right->SetInteractability(false);
    // A panel over the top button, as a page opened over another.
    MakeElement(*canvas, "pnl_Over", {300.0f, 1600.0f}, {400.0f, 400.0f});
    Key(KeyCode::Enter);
    EXPECT_EQ(focus->Focused(), left);
    Key(KeyCode::RightArrow);
    Key(KeyCode::UpArrow);
    EXPECT_EQ(focus->Focused(), left);
}

} // namespace
