/*
 * Feeds pointers to the EventSystem and checks which element they hit and which handlers hear the
 * press, release, exit and click. Elements are images on a canvas, and recorders on them write to
 * one log shared by the fixture, so a single comparison covers both who heard an event and in what
 * order. Most tests hand the pointers of a frame straight to Process, where feeding a held pointer
 * again at another place means that it moved. Raycast answers what lies under a point without
 * sending events. The last test goes the whole way, from fed touches through a runtime frame to
 * the handlers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/IPointerClickHandler.h"
#include "engine/IPointerDownHandler.h"
#include "engine/IPointerExitHandler.h"
#include "engine/IPointerUpHandler.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/Text.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Writes "element:event" for every pointer event it hears.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerExitHandler,
                        public IPointerClickHandler {
public:
    // Keeps a reference, so the log must outlive the recorder.
    explicit PointerRecorder(Log& log) : m_Log(log) {}
    void OnPointerDown(const PointerEventData& data) override { Record("down", data); }
    void OnPointerUp(const PointerEventData& data) override { Record("up", data); }
    void OnPointerExit(const PointerEventData& data) override { Record("exit", data); }
    void OnPointerClick(const PointerEventData& data) override { Record("click", data); }

    // Overwritten by each event, so it holds the data of the latest one, whatever its kind.
    PointerEventData last;

private:
    void Record(const char* event, const PointerEventData& data) {
        // Written under the name of the element that carries the recorder, which can be a parent
        // of the one that was hit.
        m_Log.push_back(GetGameObject().Name() + ":" + event);
        last = data;
    }
    Log& m_Log;
};

// Hears only the press, and destroys its element on it.
class DestroyOnDown : public Component, public IPointerDownHandler {
public:
    // This component goes away together with its object during the call, so nothing may touch
    // either of them afterwards.
    void OnPointerDown(const PointerEventData&) override { Runtime::Current().DestroyImmediate(GetGameObject()); }
};

// Records, in its per-frame update, whether the press of this frame has already arrived.
class FrameWatcher : public Component, public IPointerDownHandler {
public:
    // Kept as a frame number and not as a flag, so that a press arriving after this frame's Update
    // is not mistaken for an early one in the next frame.
    void OnPointerDown(const PointerEventData&) override { pressedFrame = Time::FrameCount(); }
    void Update() override {
        if (pressedFrame == Time::FrameCount()) seenInUpdate = true;
    }
    // Starts at -1 so that updates before the first press find no match.
    int pressedFrame = -1;
    bool seenInUpdate = false;
};

// A 1080 x 1920 screen and canvas, so canvas units are pixels.
class EventSystemTest : public ::testing::Test {
protected:
    // The runtime member is already built when this body runs, so the canvas can be made in it.
    EventSystemTest() { canvas = &MakeCanvas("Canvas", 0); }

    GameObject& MakeCanvas(const std::string& name, int order) {
        GameObject& root = runtime.CreateObject(name);
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>().sortingOrder = order;
        return root;
    }

    // An image centred at a point measured from the parent's lower-left corner.
    GameObject& MakeElement(GameObject& parent, const std::string& name, glm::vec2 center, glm::vec2 size,
                            bool recorded = true) {
        GameObject& object = parent.CreateChild(name);
        auto& rect = object.AddComponent<RectTransform>();
        // With both anchors on the parent's lower-left corner, the position is measured from there
        // and the size delta is the whole size.
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetAnchoredPosition(center);
        rect.SetSizeDelta(size);
        object.AddComponent<Image>();
        // Without a recorder the element can still be hit, but it hears nothing itself.
        if (recorded) object.AddComponent<PointerRecorder>(log);
        return object;
    }

    EventSystem& Events() { return runtime.Get<EventSystem>(); }
    // The position is that of a single pointer; the touch count is passed on separately and need
    // not match it.
    void Down(glm::vec2 at, int touches = 1) { Events().Process(true, at, touches); }
    void Up(glm::vec2 at) { Events().Process(false, at, 1); }

    // Declared before the runtime and therefore destroyed after it, as the recorders inside the
    // runtime refer to it.
    Log log;
    Runtime runtime;
    GameObject* canvas = nullptr;
};

} // namespace

TEST_F(EventSystemTest, TheTopmostElementWinsAndUnhandledHitsBubbleUp) {
    MakeElement(*canvas, "Back", {500.0f, 500.0f}, {400.0f, 400.0f});
    // Covers 500 to 700 on both axes, the upper-right quarter of Back, which covers 300 to 700.
    GameObject& front = MakeElement(*canvas, "Front", {600.0f, 600.0f}, {200.0f, 200.0f});
    // A label over the front button: hit first, but the button hears it.
    MakeElement(front, "Label", {100.0f, 100.0f}, {50.0f, 50.0f}, false).AddComponent<Text>();

    Down({600.0f, 600.0f});
    Up({600.0f, 600.0f});
    // Outside Front, so Back gets the whole press.
    Down({400.0f, 400.0f});
    Up({400.0f, 400.0f});
    EXPECT_EQ(log, (Log{"Front:down", "Front:up", "Front:click", "Back:down", "Back:up", "Back:click"}));
    // Raycast names the element that was hit, even when a parent is the one to hear the event.
    EXPECT_EQ(Events().Raycast({600.0f, 600.0f})->Name(), "Label");
    // The label covers 575 to 625, so this point is past it but still on the button.
    EXPECT_EQ(Events().Raycast({650.0f, 650.0f})->Name(), "Front");
    EXPECT_EQ(Events().Raycast({900.0f, 900.0f}), nullptr);
}

TEST_F(EventSystemTest, ChildrenAreAboveTheirParentsAndLaterSiblingsAboveEarlierOnes) {
    GameObject& first = MakeElement(*canvas, "First", {500.0f, 500.0f}, {400.0f, 400.0f});
    // Measured from the corner of First at 300, so its centre is at 500 and it covers 450 to 550,
    // the same square as Second.
    MakeElement(first, "FirstChild", {200.0f, 200.0f}, {100.0f, 100.0f});
    MakeElement(*canvas, "Second", {500.0f, 500.0f}, {100.0f, 100.0f});
    // The second sibling covers the first one's child at the centre.
    EXPECT_EQ(Events().Raycast({500.0f, 500.0f})->Name(), "Second");
    EXPECT_EQ(Events().Raycast({540.0f, 540.0f})->Name(), "Second");
    // 560 is just past both small squares, which leaves First.
    EXPECT_EQ(Events().Raycast({560.0f, 500.0f})->Name(), "First");
    // Child 1 is Second. Moved to the front of the order it is drawn lowest, so First and its
    // child now cover it.
    canvas->GetTransform().GetChild(1).SetAsFirstSibling();
    EXPECT_EQ(Events().Raycast({500.0f, 500.0f})->Name(), "FirstChild");
}

TEST_F(EventSystemTest, SkipsInactiveObjectsDisabledGraphicsAndNonTargets) {
    MakeElement(*canvas, "Back", {500.0f, 500.0f}, {400.0f, 400.0f});
    GameObject& front = MakeElement(*canvas, "Front", {500.0f, 500.0f}, {200.0f, 200.0f});
    auto& image = *front.GetComponent<Image>();
    // Front lies wholly inside Back, so a skipped Front shows up as a hit on Back. Each switch is
    // turned back on before the next is tried, so each is seen to work alone.
    image.raycastTarget = false;
    EXPECT_EQ(Events().Raycast({500.0f, 500.0f})->Name(), "Back");
    image.raycastTarget = true;
    image.SetEnabled(false);
    EXPECT_EQ(Events().Raycast({500.0f, 500.0f})->Name(), "Back");
    image.SetEnabled(true);
    front.SetActive(false);
    EXPECT_EQ(Events().Raycast({500.0f, 500.0f})->Name(), "Back");
    front.SetActive(true);
    EXPECT_EQ(Events().Raycast({500.0f, 500.0f})->Name(), "Front");
}

TEST_F(EventSystemTest, ACanvasGroupThatDoesNotBlockLetsPointersThroughItsWholeSubtree) {
    MakeElement(*canvas, "Back", {500.0f, 500.0f}, {400.0f, 400.0f});
    GameObject& panel = MakeElement(*canvas, "Panel", {500.0f, 500.0f}, {300.0f, 300.0f});
    MakeElement(panel, "Button", {150.0f, 150.0f}, {100.0f, 100.0f});
    auto& group = panel.AddComponent<CanvasGroup>();
    EXPECT_EQ(Events().Raycast({500.0f, 500.0f})->Name(), "Button");
    // The group sits on the panel but covers the button below it as well.
    group.blocksRaycasts = false;
    EXPECT_EQ(Events().Raycast({500.0f, 500.0f})->Name(), "Back");
    // 380 is on the panel, which starts at 350, but left of the button at 450. The panel's own
    // image lets the pointer through too.
    EXPECT_EQ(Events().Raycast({380.0f, 380.0f})->Name(), "Back");
    // A faded group still catches pointers.
    group.blocksRaycasts = true;
    group.SetAlpha(0.0f);
    EXPECT_EQ(Events().Raycast({500.0f, 500.0f})->Name(), "Button");
}

TEST_F(EventSystemTest, CanvasesAreHitInSortOrder) {
    // Order 5 is above the 0 of the fixture's canvas, so the dialog wins although the board is
    // made after it.
    GameObject& overlay = MakeCanvas("Overlay", 5);
    MakeElement(overlay, "Dialog", {500.0f, 500.0f}, {100.0f, 100.0f});
    MakeElement(*canvas, "Board", {500.0f, 500.0f}, {1000.0f, 1000.0f});
    EXPECT_EQ(Events().Raycast({500.0f, 500.0f})->Name(), "Dialog");
    overlay.GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(Events().Raycast({500.0f, 500.0f})->Name(), "Board");
    // A disabled canvas is passed over, so even the highest order does not bring the dialog back.
    overlay.GetComponent<Canvas>()->SetEnabled(false);
    overlay.GetComponent<Canvas>()->sortingOrder = 10;
    EXPECT_EQ(Events().Raycast({500.0f, 500.0f})->Name(), "Board");
}

TEST_F(EventSystemTest, HitsFollowScaledAndTurnedElementsAndTheScreenSize) {
    // Covers 400 to 600 across and 490 to 510 up.
    GameObject& bar = MakeElement(*canvas, "Bar", {500.0f, 500.0f}, {200.0f, 20.0f});
    EXPECT_NE(Events().Raycast({580.0f, 500.0f}), nullptr);
    // A quarter turn swaps the two extents, so a point 80 to the right now misses and one 80 above
    // hits.
    bar.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    EXPECT_EQ(Events().Raycast({580.0f, 500.0f}), nullptr);
    EXPECT_NE(Events().Raycast({500.0f, 580.0f}), nullptr);
    // Scaled to nothing the bar has no area, so not even its centre is hit.
    bar.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    EXPECT_EQ(Events().Raycast({500.0f, 500.0f}), nullptr);
    bar.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    bar.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    // On a half-size screen the same element covers half the pixels.
    Screen::Current().SetSize(540, 960);
    // Halved, the bar is centred at 250 and covers 200 to 300 across, so 290 is on it and 310 is
    // not.
    EXPECT_EQ(Events().Raycast({290.0f, 250.0f})->Name(), "Bar");
    EXPECT_EQ(Events().Raycast({310.0f, 250.0f}), nullptr);
}

TEST_F(EventSystemTest, AReleaseElsewhereGoesToThePressedElementWithAnExit) {
    GameObject& button = MakeElement(*canvas, "Button", {200.0f, 200.0f}, {100.0f, 100.0f});
    MakeElement(*canvas, "Other", {800.0f, 800.0f}, {100.0f, 100.0f});
    Down({210.0f, 190.0f});
    EXPECT_EQ(Events().PressedObject(0), &button);
    Up({800.0f, 800.0f});
    EXPECT_EQ(log, (Log{"Button:down", "Button:up", "Button:exit"}));
    // The exit came after the release, so the data kept here are those of the exit.
    const PointerEventData& up = button.GetComponent<PointerRecorder>()->last;
    EXPECT_EQ(up.position, glm::vec2(800.0f, 800.0f));
    EXPECT_EQ(up.pressPosition, glm::vec2(210.0f, 190.0f));
    // The element pressed and the one under the pointer now are reported separately: the press
    // stays with the button while the pointer is over the other.
    EXPECT_EQ(up.pointerPress.Get(), &button);
    EXPECT_EQ(up.pointerCurrent.Get()->Name(), "Other");
    EXPECT_EQ(Events().PressedObject(0), nullptr);
}

TEST_F(EventSystemTest, SlidingOffThePressedElementExitsAtOnceAndTheReleaseStillArrives) {
    MakeElement(*canvas, "Button", {200.0f, 200.0f}, {100.0f, 100.0f});
    Down({200.0f, 200.0f});
    // 230 is still on the button, which covers 150 to 250, so moving there sends nothing.
    Down({230.0f, 200.0f});
    EXPECT_EQ(log, (Log{"Button:down"}));
    // Still held down, but past the edge at 250: the exit is sent without waiting for the release.
    Down({400.0f, 200.0f});
    EXPECT_EQ(log, (Log{"Button:down", "Button:exit"}));
    // Lifted away from it: the release without a click, and no second exit.
    Up({500.0f, 500.0f});
    EXPECT_EQ(log, (Log{"Button:down", "Button:exit", "Button:up"}));
}

TEST_F(EventSystemTest, OnlyTheElementPressedHearsThePointer) {
    MakeElement(*canvas, "Button", {200.0f, 200.0f}, {100.0f, 100.0f});
    // Pressed on nothing, then slid over the button and off again, then lifted on it.
    Down({700.0f, 700.0f});
    EXPECT_FALSE(Events().IsPointerOverGameObject());
    Down({200.0f, 200.0f});
    EXPECT_TRUE(Events().IsPointerOverGameObject());
    Down({400.0f, 400.0f});
    Down({200.0f, 200.0f});
    // Lifted on the button, but the press began elsewhere, so there is neither a release nor a
    // click for it.
    Up({200.0f, 200.0f});
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, DisabledHandlersHearNothingAndThePressGoesFurtherUp) {
    GameObject& panel = MakeElement(*canvas, "Panel", {500.0f, 500.0f}, {400.0f, 400.0f});
    GameObject& button = MakeElement(panel, "Button", {200.0f, 200.0f}, {100.0f, 100.0f});
    // Only the recorder is disabled. The button's image is still hit, and the search for a handler
    // goes on to the panel.
    button.GetComponent<PointerRecorder>()->SetEnabled(false);
    Down({500.0f, 500.0f});
    Up({500.0f, 500.0f});
    EXPECT_EQ(log, (Log{"Panel:down", "Panel:up", "Panel:click"}));
}

TEST_F(EventSystemTest, AnElementDestroyedOnItsPressIsForgotten) {
    GameObject& button = MakeElement(*canvas, "Button", {200.0f, 200.0f}, {100.0f, 100.0f}, false);
    button.AddComponent<DestroyOnDown>();
    // The button is destroyed inside this call, so the reference above must not be used after it.
    Down({200.0f, 200.0f});
    EXPECT_EQ(Events().PressedObject(0), nullptr);
    // The release finds no pressed element and has to pass without reaching for the destroyed one.
    Up({200.0f, 200.0f});
    EXPECT_EQ(Events().Raycast({200.0f, 200.0f}), nullptr);
}

TEST_F(EventSystemTest, TellsWhetherAPointerIsOverTheInterfaceAndCountsTouches) {
    MakeElement(*canvas, "Button", {200.0f, 200.0f}, {100.0f, 100.0f});
    EXPECT_FALSE(Events().IsPointerOverGameObject());
    // Two touches are counted but only pointer 0 has a position, so pointer 1 is over nothing.
    Down({200.0f, 200.0f}, 2);
    EXPECT_TRUE(Events().IsPointerOverGameObject());
    EXPECT_TRUE(Events().IsPointerOverGameObject(0));
    EXPECT_FALSE(Events().IsPointerOverGameObject(1));
    EXPECT_EQ(Events().TouchCount(), 2);
    // Still over it in the frame of the release, so board input can ignore that too.
    Up({200.0f, 200.0f});
    EXPECT_TRUE(Events().IsPointerOverGameObject());
    // A frame without pointers clears what the release left behind.
    Events().Process({}, 0);
    EXPECT_FALSE(Events().IsPointerOverGameObject());
    EXPECT_EQ(Events().TouchCount(), 0);
}

TEST_F(EventSystemTest, EachFingerIsItsOwnPointerAndAVanishedOneIsReleased) {
    MakeElement(*canvas, "Left", {200.0f, 200.0f}, {100.0f, 100.0f});
    MakeElement(*canvas, "Right", {800.0f, 200.0f}, {100.0f, 100.0f});
    // The numbers 3 and 7 are finger ids and not positions in the list; PressedObject is asked by
    // id as well.
    const EventSystem::PointerSample both[] = {{3, {200.0f, 200.0f}, true}, {7, {800.0f, 200.0f}, true}};
    Events().Process(both, 2);
    const EventSystem::PointerSample rightOnly[] = {{7, {800.0f, 200.0f}, true}};
    // Finger 3 is missing from this frame and so counts as lifted where it was last seen. That was
    // over Left, which therefore gets a click as well as the release.
    Events().Process(rightOnly, 1);
    EXPECT_EQ(log, (Log{"Left:down", "Right:down", "Left:up", "Left:click"}));
    EXPECT_EQ(Events().PressedObject(7)->Name(), "Right");
}

TEST_F(EventSystemTest, TouchesFromInputArriveBeforeTheFrameUpdates) {
    GameObject& button = MakeElement(*canvas, "Button", {200.0f, 200.0f}, {100.0f, 100.0f});
    auto& watcher = button.AddComponent<FrameWatcher>();
    Input& input = runtime.Get<Input>();
    runtime.Step(0.016f);
    // Feeding only queues the touch; the next step delivers it to the button.
    input.FeedTouch(4, TouchPhase::Began, {200.0f, 200.0f});
    runtime.Step(0.016f);
    EXPECT_TRUE(watcher.seenInUpdate);
    EXPECT_EQ(Events().TouchCount(), 1);
    // Lifted far from the button, so an exit follows the release and there is no click.
    input.FeedTouch(4, TouchPhase::Ended, {900.0f, 900.0f});
    runtime.Step(0.016f);
    EXPECT_EQ(log, (Log{"Button:down", "Button:up", "Button:exit"}));
    // The pointer keeps the finger id that was fed to the input.
    EXPECT_EQ(button.GetComponent<PointerRecorder>()->last.pointerId, 4);
    // One more frame without input, after which the lifted finger is no longer counted.
    runtime.Step(0.016f);
    EXPECT_EQ(Events().TouchCount(), 0);
    EXPECT_FALSE(Events().IsPointerOverGameObject());
}
