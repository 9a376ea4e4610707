/*
 * Checks when coroutines and delayed calls started on a component run, by stepping a Runtime by
 * hand and reading what they recorded. The routines write through references to a test's locals,
 * which must stay alive while a routine can still resume. Several note Time::FrameCount(), so a
 * test can name the exact frame of a resume.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Runtime.h"

using namespace engine;

namespace {

class Host : public Component {};

Routine CountFrames(int& counter, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++counter;
        co_await NextFrame{};
    }
}

Routine WaitGame(std::vector<int>& marks, float seconds) {
    marks.push_back(Time::FrameCount());
    co_await WaitForSeconds{seconds};
    marks.push_back(Time::FrameCount());
}

Routine WaitReal(std::vector<int>& marks, float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    marks.push_back(Time::FrameCount());
}

Routine Inner(std::vector<int>& order) {
    order.push_back(1);
    co_await NextFrame{};
    order.push_back(2);
}

Routine Outer(std::vector<int>& order) {
    order.push_back(0);
    co_await Inner(order);
    order.push_back(3);
}

} // namespace

TEST(Routine, RunsAtOnceUpToItsFirstWaitThenOncePerFrame) {
    Runtime runtime;
    Host& host = runtime.CreateObject("host").AddComponent<Host>();
    int counter = 0;
    host.StartCoroutine(CountFrames(counter, 3));
    EXPECT_EQ(counter, 1);
    runtime.Step(0.1f);
    EXPECT_EQ(counter, 2);
    // Two of these frames matter: one counts to 3, the next finds the loop over and lets the
    // routine end, which takes it out of the count below.
    runtime.StepFrames(5);
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(runtime.Routines().RoutineCount(), 0u);
}

TEST(Routine, GameTimeWaitsFreezeAtTimeScaleZeroRealTimeWaitsDoNot) {
    Runtime runtime;
    Host& host = runtime.CreateObject("host").AddComponent<Host>();
    std::vector<int> game;
    std::vector<int> real;
    runtime.GetClock().timeScale = 0.0f;
    host.StartCoroutine(WaitGame(game, 0.25f));
    host.StartCoroutine(WaitReal(real, 0.25f));
    runtime.StepFrames(10, 0.1f);
    EXPECT_EQ(game.size(), 1u);
    ASSERT_EQ(real.size(), 1u);
    EXPECT_EQ(real[0], 3);  // 0.3 s of real time is the first frame past 0.25 s
    runtime.GetClock().timeScale = 1.0f;
    // Game time stood still through the ten frozen frames, so 0.25 s still needs three frames of
    // 0.1 s, which makes it frame 13.
    runtime.StepFrames(3, 0.1f);
    ASSERT_EQ(game.size(), 2u);
    EXPECT_EQ(game[1], 13);
}

TEST(Routine, AwaitedRoutinesRunAsChildrenInOrder) {
    Runtime runtime;
    Host& host = runtime.CreateObject("host").AddComponent<Host>();
    std::vector<int> order;
    host.StartCoroutine(Outer(order));
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    // One step carries both: Inner resumes, adds 2 and ends, and Outer adds 3 in that same frame,
    // not one later.
    runtime.Step(0.016f);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

TEST(Routine, EndsWithItsOwnerAndWhenItsObjectIsDeactivated) {
    Runtime runtime;
    int destroyedCounter = 0;
    int deactivatedCounter = 0;
    GameObject& a = runtime.CreateObject("a");
    a.AddComponent<Host>().StartCoroutine(CountFrames(destroyedCounter, 100));
    GameObject& b = runtime.CreateObject("b");
    b.AddComponent<Host>().StartCoroutine(CountFrames(deactivatedCounter, 100));
    runtime.Step(0.016f);
    runtime.DestroyImmediate(a);
    b.SetActive(false);
    runtime.StepFrames(3);
    // Reactivating does not revive the routine: its counter stays at 2, one from the start and one
    // from the first step.
    b.SetActive(true);
    runtime.StepFrames(3);
    EXPECT_EQ(destroyedCounter, 2);
    EXPECT_EQ(deactivatedCounter, 2);
}

TEST(Routine, WaitUntilAndDelayedCalls) {
    Runtime runtime;
    Host& host = runtime.CreateObject("host").AddComponent<Host>();
    bool flag = false;
    int resumedAt = -1;
    auto waiter = [](bool& f, int& at) -> Routine {
        co_await WaitUntil{[&f] { return f; }};
        at = Time::FrameCount();
    };
    host.StartCoroutine(waiter(flag, resumedAt));
    std::vector<int> calls;
    host.Invoke([&] { calls.push_back(Time::FrameCount()); }, 0.1f);
    host.Invoke([&] { calls.push_back(-1); }, 0.05f);
    // Game time reaches 0.08 s here, so the 0.05 s call fires in frame 2 though it was asked for
    // second; the 0.1 s call comes at 0.12 s, in frame 3.
    runtime.StepFrames(2, 0.04f);
    flag = true;
    runtime.StepFrames(2, 0.04f);
    EXPECT_EQ(resumedAt, 3);
    EXPECT_EQ(calls, (std::vector<int>{-1, 3}));
    host.Invoke([&] { calls.push_back(99); }, 0.01f);
    // Without the cancel, the next 0.04 s step would already be past 0.01 s and add 99.
    host.CancelInvoke();
    runtime.StepFrames(2, 0.04f);
    EXPECT_EQ(calls.size(), 2u);
}
