/*
 * Runs timed helpers in a live runtime and checks what they show: a fill bar, a score counter, a
 * shaker, an event relay and a safe-area fitter, plus list helpers that need no runtime. The timed
 * tests start a motion and advance the clock by fixed steps, mostly on a linear curve, so expected
 * values are simple fractions of the way. The fixtures share one base that owns the runtime.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "tween/AnimationEvents.h"
#include "tween/CollectionUtils.h"
#include "tween/ImageFillInterpolation.h"
#include "tween/IntegerTextInterpolator.h"
#include "tween/SafeArea.h"
#include "tween/Shaker.h"

using namespace quillmere;

namespace {

engine::AnimationCurve Linear() {
    return engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
}

class InterpolatorsTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
};

// The component is not given the image and has to find it on the child. With fills of 0 and 1 the
// fill equals the range: 0.45 * 0.5 = 0.225 at half time.
TEST_F(InterpolatorsTest, RangeEasesToItsTargetAndTheFillFollows) {
    auto& bar = runtime.CreateObject("bar");
    auto& image = bar.CreateChild("fill").AddComponent<engine::Image>();
    auto& fill = bar.AddComponent<ImageFillInterpolation>();
    fill.SetDuration(1.0f);
    fill.SetCurve(Linear());
    fill.SetFills(0.0f, 1.0f);
    int ended = 0;
    fill.InterpolateRange(0.45f, [&] { ++ended; });
    runtime.Step(0.5f);
    EXPECT_NEAR(fill.Range(), 0.225f, 1e-5f);
    EXPECT_NEAR(image.FillAmount(), 0.225f, 1e-5f);
    runtime.Step(0.5f);
    EXPECT_FLOAT_EQ(fill.Range(), 0.45f);
    runtime.StepFrames(3, 0.5f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(fill.Interpolating());
}

// Half way from 0 to 1 is 0.5, and half way from there back to 0 is 0.25. No duration is set, so
// the numbers also rely on a default of one second.
TEST_F(InterpolatorsTest, ANewInterpolationStartsFromTheValueShown) {
    auto& fill = runtime.CreateObject("bar").AddComponent<ImageFillInterpolation>();
    fill.SetCurve(Linear());
    int first = 0;
    fill.InterpolateRange(1.0f, [&] { ++first; });
    runtime.Step(0.5f);
    fill.InterpolateRange(0.0f);
    runtime.Step(0.5f);
    EXPECT_NEAR(fill.Range(), 0.25f, 1e-5f);
    runtime.StepFrames(2, 0.5f);
    EXPECT_FLOAT_EQ(fill.Range(), 0.0f);
    // Replacing a running interpolation drops its callback instead of calling it.
    EXPECT_EQ(first, 0);
}

// The range is stored as given, but the fill stays between its two ends: 0.2 + 1.5 * 0.6 would be
// 1.1, and the image stops at 0.8.
TEST_F(InterpolatorsTest, SetRangeStoresTheValueAndTheFillIsClamped) {
    auto& bar = runtime.CreateObject("bar");
    auto& image = bar.AddComponent<engine::Image>();
    auto& fill = bar.AddComponent<ImageFillInterpolation>();
    fill.SetFills(0.2f, 0.8f);
    fill.SetRange(1.5f);
    EXPECT_FLOAT_EQ(fill.Range(), 1.5f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.8f);
    runtime.Step(0.1f);
    EXPECT_FLOAT_EQ(fill.Range(), 1.5f);
}

// The callback runs inside the step that ends the first interpolation, so the component must have
// closed that run before the call, or it would wipe out the one just started.
TEST_F(InterpolatorsTest, TheEndCallbackMayStartTheNextInterpolation) {
    auto& fill = runtime.CreateObject("bar").AddComponent<ImageFillInterpolation>();
    fill.SetDuration(0.5f);
    fill.InterpolateRange(1.0f, [&] { fill.InterpolateRange(0.5f); });
    runtime.Step(0.5f);
    EXPECT_TRUE(fill.Interpolating());
    runtime.Step(0.5f);
    EXPECT_FLOAT_EQ(fill.Range(), 0.5f);
}

class CounterTest : public InterpolatorsTest {
protected:
    IntegerTextInterpolator& Counter(engine::Text*& text) {
        auto& object = runtime.CreateObject("score");
        text = &object.AddComponent<engine::Text>();
        auto& counter = object.AddComponent<IntegerTextInterpolator>();
        counter.SetScoreInterpolationDuration(1.0f);
        counter.SetScoreInterpolationCurve(Linear());
        return counter;
    }
};

// Half way to 7 is 3.5, shown as 3; half way to -7 is -3.5, shown as -3, where rounding down would
// give -4. The suffix pieces are joined after the number.
TEST_F(CounterTest, TruncatesTowardZeroAndAppendsTheSuffix) {
    struct Case {
        int target;
        const char* expected;
    };
    for (const Case c : {Case{7, "3 hexes"}, Case{-7, "-3 hexes"}}) {
        engine::Text* text = nullptr;
        auto& counter = Counter(text);
        counter.SetInterpolationTarget(c.target, {" hex", "es"});
        runtime.Step(0.5f);
        EXPECT_EQ(text->text, c.expected);
        runtime.Step(0.5f);
        EXPECT_FALSE(counter.InterpolatingScore());
        EXPECT_EQ(text->text, std::to_string(c.target) + " hexes");
    }
}

// The unfinished target, 10, becomes the new start, so half way to 20 reads 15. Counting on from
// the 5 on display would read 12.
TEST_F(CounterTest, ANewTargetWhileCountingJumpsToThePreviousTarget) {
    engine::Text* text = nullptr;
    auto& counter = Counter(text);
    counter.SetInterpolationTarget(10);
    runtime.Step(0.5f);
    EXPECT_EQ(text->text, "5");
    counter.SetInterpolationTarget(20);
    runtime.Step(0.5f);
    EXPECT_EQ(text->text, "15");
    EXPECT_EQ(counter.PrevScore(), 10);
}

class ShakerTest : public InterpolatorsTest {
protected:
    Shaker& Make(glm::vec3 rest) {
        auto& object = runtime.CreateObject("shaken");
        object.GetTransform().SetLocalPosition(rest);
        auto& shaker = object.AddComponent<Shaker>();
        shaker.SetIntensity({2.0f, 1.0f});
        shaker.SetDuration(0.5f);
        shaker.SetShakeDelay(0.2f);
        shaker.SetCurve(Linear());
        return shaker;
    }
};

// The delay counts as part of the duration: of 0.5 s in all, the first 0.2 s may be still, and the
// fifth step of 0.1 s ends the shake.
TEST_F(ShakerTest, WaitsForItsDelayThenFadesAndRestsOnItsBase) {
    const glm::vec3 rest{3.0f, 4.0f, 5.0f};
    auto& shaker = Make(rest);
    engine::Transform& transform = shaker.GetTransform();
    shaker.Wake();
    runtime.GetClock().timeScale = 0.0f; // real time drives it
    runtime.Step(0.1f);
    EXPECT_EQ(transform.LocalPosition(), rest);
    bool moved = false;
    for (int frame = 2; frame <= 4; ++frame) {
        runtime.Step(0.1f);
        // The allowed offset shrinks with the time since the wake. At frame 2 the fade is 1 - 0.2
        // / 0.5 = 0.6, so x may be off by 1.2 and y by 0.6.
        const float fade = 1.0f - static_cast<float>(frame) * 0.1f / 0.5f;
        const glm::vec3 offset = transform.LocalPosition() - rest;
        EXPECT_LE(std::abs(offset.x), 2.0f * fade + 1e-5f) << frame;
        EXPECT_LE(std::abs(offset.y), 1.0f * fade + 1e-5f) << frame;
        EXPECT_FLOAT_EQ(offset.z, 0.0f);
        // The bounds would also pass for an object that stood still, so some frame must show a
        // real offset.
        moved = moved || offset != glm::vec3(0.0f);
        EXPECT_TRUE(shaker.Shaking());
    }
    EXPECT_TRUE(moved);
    runtime.Step(0.1f);
    EXPECT_FALSE(shaker.Shaking());
    EXPECT_EQ(transform.LocalPosition(), rest);
}

// Each wake interrupts a shake that may have moved the object. Taking the current position as the
// new base would let those offsets add up.
TEST_F(ShakerTest, RepeatedWakesNeverDrift) {
    const glm::vec3 rest{1.0f, 1.0f, 0.0f};
    auto& shaker = Make(rest);
    shaker.SetShakeDelay(0.0f);
    for (int i = 0; i < 10; ++i) {
        shaker.Wake(3.0f);
        runtime.Step(0.1f);
    }
    EXPECT_EQ(shaker.OriginPos(), rest);
    shaker.Sleep();
    EXPECT_EQ(shaker.GetTransform().LocalPosition(), rest);
}

// The shaker has no parent, so its local position can be compared with the target's world
// position. Five steps complete the 0.5 s shake and leave no offset.
TEST_F(ShakerTest, FollowsATargetsWorldPosition) {
    auto& shaker = Make({0.0f, 0.0f, 0.0f});
    auto& target = runtime.CreateObject("target");
    target.GetTransform().SetPosition({10.0f, 20.0f, 30.0f});
    shaker.SetFollowTarget(&target.GetTransform());
    shaker.Wake();
    runtime.StepFrames(5, 0.1f);
    EXPECT_EQ(shaker.GetTransform().LocalPosition(), glm::vec3(10.0f, 20.0f, 30.0f));
}

// A template lets the flag and the position be set before the component wakes, so the shake is on
// and the base is taken without a step.
TEST_F(ShakerTest, PlayOnAwakeStartsAtCreation) {
    engine::Template shaken{"shaken", [](engine::GameObject& root) {
                                root.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
                                root.AddComponent<Shaker>().SetPlayOnAwake(true);
                            }};
    auto* shaker = runtime.Instantiate(shaken).GetComponent<Shaker>();
    EXPECT_TRUE(shaker->Shaking());
    EXPECT_EQ(shaker->OriginPos(), glm::vec3(1.0f, 2.0f, 3.0f));
}

class AnimationEventsTest : public InterpolatorsTest {
protected:
    std::vector<std::string> fired;
    AnimationEvents& events = runtime.CreateObject("relay").AddComponent<AnimationEvents>();
    CallbackList Entry(std::string name) {
        return CallbackList{[this, name] { fired.push_back(name); }};
    }
};

// Firing an entry removes it, so the next one moves to index 0: three calls at 0 fire first,
// second, then nothing. Indexes 2 and -1 are out of range and ignored.
TEST_F(AnimationEventsTest, ExecuteEventAtFiresEachEntryOnce) {
    events.AddEvent(Entry("first"), false);
    events.AddEvent(Entry("second"), false);
    events.ExecuteEventAt(2);
    events.ExecuteEventAt(-1);
    EXPECT_TRUE(fired.empty());
    events.ExecuteEventAt(0);
    events.ExecuteEventAt(0);
    events.ExecuteEventAt(0);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(events.TriggerEvents().empty());
}

// The flag of AddEvent appends when false and replaces the list when true. Removing the fired
// entry afterwards must not take out the one that replaced it.
TEST_F(AnimationEventsTest, AnEntryMayReplaceTheListWhileItFires) {
    events.AddEvent([&] { events.AddEvent(Entry("next"), true); }, false);
    events.ExecuteEventAt(0);
    ASSERT_EQ(events.TriggerEvents().size(), 1u);
    // Unlike ExecuteEventAt, this keeps the entries, so a second call fires them again.
    events.ExecuteEventsInOrder();
    events.ExecuteEventsInOrder();
    EXPECT_EQ(fired, (std::vector<std::string>{"next", "next"}));
}

// Copies of one entry are equal, but a new entry built from the same name is not. Removing a from
// a, b, a takes only the first match.
TEST_F(AnimationEventsTest, PopulateRemoveAndClear) {
    const CallbackList a = Entry("a");
    const CallbackList b = Entry("b");
    events.ClearAndPopulate(std::vector<CallbackList>{a, b, a});
    EXPECT_TRUE(events.RemoveEvent(a));
    EXPECT_EQ(events.TriggerEvents(), (std::vector<CallbackList>{b, a}));
    EXPECT_FALSE(events.RemoveEvent(Entry("a")));

    engine::LogCapture capture;
    events.RemoveAt(2);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Index outside of range"));
    EXPECT_EQ(events.TriggerEvents().size(), 2u);
    events.RemoveAt(0);
    EXPECT_EQ(events.TriggerEvents(), (std::vector<CallbackList>{a}));

    // A vector of plain callbacks becomes a single entry that runs them in order.
    events.ClearAndPopulate(
        std::vector<CallbackList::Callback>{[&] { fired.push_back("x"); }, [&] { fired.push_back("y"); }});
    ASSERT_EQ(events.TriggerEvents().size(), 1u);
    events.ExecuteEventsInOrder();
    EXPECT_EQ(fired, (std::vector<std::string>{"x", "y"}));
    events.Clear();
    EXPECT_TRUE(events.TriggerEvents().empty());
}

TEST(CollectionUtilsTest, RemoveFromListTakesTheFirstDirectionWithinOneDegree) {
    std::vector<glm::vec3> list{{1, 0, 0}, {0, 0.01f, 1}, {0, 0, 1}};
    EXPECT_NEAR(CollectionUtils::Angle({0, 0.01f, 1}, {0, 0, 1}), 0.573f, 1e-3f);
    EXPECT_TRUE(CollectionUtils::RemoveFromList(list, {0, 0, 1}));
    EXPECT_EQ(list, (std::vector<glm::vec3>{{1, 0, 0}, {0, 0, 1}}));
    EXPECT_FALSE(CollectionUtils::RemoveFromList(list, {0, 1, 0}));
    EXPECT_TRUE(CollectionUtils::RemoveFromList(list, {0, 0, 5}));
    EXPECT_EQ(list, (std::vector<glm::vec3>{{1, 0, 0}}));
    // A zero vector has no direction, so it matches nothing, either in the list or as the one
    // searched for.
    list.push_back({0, 0, 0});
    EXPECT_FALSE(CollectionUtils::RemoveFromList(list, {0, 0, 1}));
    EXPECT_FALSE(CollectionUtils::RemoveFromList(list, {0, 0, 0}));
    EXPECT_EQ(list.size(), 2u);
}

TEST(CollectionUtilsTest, ToListKeepsTheOrder) {
    const int array[] = {3, 1, 2};
    EXPECT_EQ(CollectionUtils::ToList(array), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(CollectionUtils::ToList(std::array<char, 2>{'a', 'b'}), (std::vector<char>{'a', 'b'}));
}

// The safe area ends at 90 + 2130 = 2220 on a screen 2340 high, leaving 120 above and 90 below.
// Both bands are 120 high, so the bottom one reaches 30 into the safe area.
TEST_F(InterpolatorsTest, SafeAreaFitsTheRootAndShowsBandsOfTheTopInset) {
    engine::Screen::Current().SetSize(1080, 2340);
    engine::Screen::Current().SetSafeArea({0.0f, 90.0f, 1080.0f, 2130.0f});
    engine::Template root{"interface", [](engine::GameObject& canvasObject) {
                              canvasObject.AddComponent<engine::RectTransform>();
                              canvasObject.AddComponent<engine::Canvas>();
                              auto makeBand = [&](const char* name) {
                                  auto& band = canvasObject.CreateChild(name);
                                  band.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
                                  band.SetActive(false);
                                  return &band.AddComponent<engine::Image>();
                              };
                              engine::Image* upper = makeBand("upper");
                              engine::Image* bottom = makeBand("bottom");
                              auto& fitted = canvasObject.CreateChild("safe");
                              fitted.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
                              fitted.AddComponent<SafeArea>().SetStripes(upper, bottom);
                          }};
    // The screen must be set up before this, because the fit is read right after it without a
    // step.
    engine::GameObject& canvas = runtime.Instantiate(root);
    auto* safe = canvas.GetComponentInChildren<SafeArea>();
    ASSERT_NE(safe, nullptr);
    EXPECT_FLOAT_EQ(safe->MinAnchor().y, 90.0f / 2340.0f);
    EXPECT_FLOAT_EQ(safe->MaxAnchor().y, 2220.0f / 2340.0f);

    // An unknown name gives an empty rect, which then fails the height checks.
    auto pixels = [&](const char* name) {
        for (const auto& child : canvas.Children())
            if (child->Name() == name) return child->GetComponent<engine::RectTransform>()->ScreenRect();
        return engine::Rect{};
    };
    const engine::Rect upper = pixels("upper");
    const engine::Rect bottom = pixels("bottom");
    const engine::Rect fitted = pixels("safe");
    EXPECT_NEAR(upper.height, 120.0f, 0.01f);
    EXPECT_NEAR(upper.y, 2220.0f, 0.01f);
    EXPECT_NEAR(bottom.height, 120.0f, 0.01f);
    EXPECT_NEAR(bottom.y, 0.0f, 0.01f);
    EXPECT_NEAR(fitted.y, 90.0f, 0.01f);
    EXPECT_NEAR(fitted.height, 2130.0f, 0.01f);
    EXPECT_TRUE(canvas.Children()[0]->ActiveSelf());
    EXPECT_TRUE(canvas.Children()[1]->ActiveSelf());
}

} // namespace
