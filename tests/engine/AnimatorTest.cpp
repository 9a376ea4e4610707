/*
 * Checks how an animator picks clips, moves their time forward and fires the events on them. The
 * fixture drives it through the runtime's steps, and a bound handler collects the text of each
 * "Mark" event, so the tests can compare which events fired and in what order. Triggers, direct
 * Play calls and re-enabling the object are the ways the current clip changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

using namespace engine;

namespace {

// A balloon: an idle loop by default, a one-shot "Unlock" clip on a trigger.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& object = runtime.CreateObject("balloon");
        // Inactive while it is being set up, so that the clips and the default clip are in place
        // when the object is enabled and playing starts.
        object.SetActive(false);
        animator = &object.AddComponent<Animator>();
        animator->AddClip({"Idle", 2.0f, true, {{0.0f, "Mark", 0, 0.0f, "idle start"}}});
        // The events are listed out of time order on purpose of the checks below, which expect
        // "half" before "end". "Unbound" has no handler and leads to a warning.
        animator->AddClip({"Unlock",
                           1.0f,
                           false,
                           {{1.0f, "Mark", 2, 0.0f, "end"}, {0.5f, "Mark", 1, 0.0f, "half"}, {0.25f, "Unbound"}}});
        animator->SetDefaultClip("Idle");
        animator->MapTrigger("isWorldUnlock", "Unlock");
        animator->BindEvent("Mark", [this](const AnimationEvent& e) { marks.push_back(e.stringParameter); });
        object.SetActive(true);
    }

    Runtime runtime;
    // Points to a component of the balloon object, which lives in the runtime above.
    Animator* animator = nullptr;
    std::vector<std::string> marks;
};

} // namespace

TEST_F(AnimatorTest, PlaysTheDefaultClipWhenEnabled) {
    ASSERT_NE(animator->CurrentClip(), nullptr);
    EXPECT_EQ(animator->CurrentClip()->name, "Idle");
    EXPECT_FLOAT_EQ(animator->CurrentClipLength(), 2.0f);
    runtime.Step(0.25f);
    EXPECT_EQ(marks, (std::vector<std::string>{"idle start"}));
    EXPECT_FLOAT_EQ(animator->CurrentTime(), 0.25f);
}

TEST_F(AnimatorTest, ALoopingClipWrapsAndFiresItsEventsOnEveryPass) {
    runtime.StepFrames(9, 0.25f); // 2.25 s: the start of the second pass is passed
    EXPECT_EQ(marks, (std::vector<std::string>{"idle start", "idle start"}));
    EXPECT_FLOAT_EQ(animator->CurrentTime(), 0.25f);
    // Counts whole passes as well: 2.25 s in a 2 s clip is 1.125, while the current time has
    // wrapped to 0.25.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.125f);
}

TEST_F(AnimatorTest, ATriggerSwitchesAtOnceAndEventsFireAsTimePassesThem) {
    LogCapture log;
    runtime.Step(0.25f);
    // Drops the "idle start" from the first step, so that only events of "Unlock" are compared
    // from here on.
    marks.clear();
    animator->SetTrigger("isWorldUnlock");
    EXPECT_EQ(animator->CurrentClip()->name, "Unlock");
    EXPECT_FLOAT_EQ(animator->CurrentClipLength(), 1.0f);
    EXPECT_FLOAT_EQ(animator->CurrentTime(), 0.0f);

    runtime.Step(0.5f);
    EXPECT_EQ(marks, (std::vector<std::string>{"half"})) << "an event exactly at the step's end fires";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Unbound\""));
    // Moves from 0.5 to 0.75, where no event lies, so "half" must not fire a second time.
    runtime.Step(0.25f);
    EXPECT_EQ(marks.size(), 1u);
    EXPECT_FALSE(animator->IsFinished());
    // Would reach 1.25, past the clip's end at 1.0: the end event fires and the time stops there.
    runtime.Step(0.5f);
    EXPECT_EQ(marks, (std::vector<std::string>{"half", "end"}));
    EXPECT_TRUE(animator->IsFinished());
    EXPECT_FLOAT_EQ(animator->CurrentTime(), 1.0f) << "a one-shot holds its end";
    runtime.StepFrames(4, 0.5f);
    EXPECT_EQ(marks.size(), 2u);
}

// Both events lie at time 0. The first one's handler switches to "Unlock", so the second, still
// belonging to "Chain", must stay silent. The 0.1 s step is too short for "Unlock" to reach its
// own first mark at 0.5.
TEST_F(AnimatorTest, AnEventHandlerMaySwitchClipsAndTheOldClipStopsFiring) {
    animator->AddClip({"Chain", 1.0f, false, {{0.0f, "Jump"}, {0.0f, "Mark", 0, 0.0f, "after jump"}}});
    animator->BindEvent("Jump", [this](const AnimationEvent&) { animator->Play("Unlock"); });
    animator->Play("Chain");
    runtime.Step(0.1f);
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(animator->CurrentClip()->name, "Unlock");
}

TEST_F(AnimatorTest, UnknownTriggersAndClipsAreReportedAndChangeNothing) {
    // Created before the calls so that it catches their warnings.
    LogCapture log;
    animator->SetTrigger("nope");
    animator->Play("Missing");
    EXPECT_EQ(animator->CurrentClip()->name, "Idle");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no trigger \"nope\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no clip \"Missing\""));
}

TEST_F(AnimatorTest, ReEnablingRestartsTheDefaultClipAndTimeScaleZeroHoldsIt) {
    animator->SetTrigger("isWorldUnlock");
    animator->GetGameObject().SetActive(false);
    animator->GetGameObject().SetActive(true);
    EXPECT_EQ(animator->CurrentClip()->name, "Idle");
    // With a time scale of 0 the five frames add no time, so the restarted clip stays at its
    // beginning.
    runtime.GetClock().timeScale = 0.0f;
    runtime.StepFrames(5, 0.25f);
    EXPECT_FLOAT_EQ(animator->CurrentTime(), 0.0f);
}

TEST(Animator, WithoutClipsItHasNoLength) {
    Runtime runtime;
    auto& animator = runtime.CreateObject("empty").AddComponent<Animator>();
    // A frame without a clip to play has to pass without trouble too.
    runtime.Step(0.1f);
    EXPECT_EQ(animator.CurrentClip(), nullptr);
    EXPECT_FLOAT_EQ(animator.CurrentClipLength(), 0.0f);
}
