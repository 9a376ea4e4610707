/*
 * Checks how a sequence of tween segments runs over time: what is shown on which frame, in which
 * order callbacks fire, and how stops, restarts, loops and reversals affect a run. A recording
 * tweener stores the values it is asked to show, while a fixture steps a runtime by hand so that
 * expected results follow from plain arithmetic. Shown values and callbacks can share one log,
 * which lets a test compare their relative order. A second fixture builds tweeners from a template
 * to check when the host starts them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "tween/Tweener.h"

using namespace quillmere;

namespace {

// A straight line from (0, 0) to (1, 1) makes eased progress equal elapsed time over duration, so
// 0.2 s of a 0.5 s segment must give 0.4.
engine::AnimationCurve LinearCurve() {
    return engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
}

// Shows nothing; records every value it is asked to show and which segment it came from.
class RecordingTweener : public Tweener<FloatTweenData> {
public:
    // The segment is an index into TweenDatas() at the moment of showing, so it stops identifying
    // the same data once SetTweenDatas swaps the list.
    struct Shown {
        int segment;
        float value;
    };
    std::vector<Shown> shown;
    // Optional and not owned. Tests that only compare callbacks set it to null, which keeps the
    // "show" entries out of the fixture's log.
    std::vector<std::string>* log = nullptr;

    // Needs at least one recorded value, because back() on an empty vector is undefined. A forward
    // Play on a tweener with segments records one immediately.
    float Last() const { return shown.back().value; }
    int LastSegment() const { return shown.back().segment; }

protected:
    void InterpolateTween(const FloatTweenData& tween, float progress) override {
        // The index comes from pointer subtraction, which is valid only while the tween is a
        // reference to an element of TweenDatas() itself; passing a copy would break it.
        const int segment = static_cast<int>(&tween - TweenDatas().data());
        const float value = tween.origin + (tween.target - tween.origin) * progress;
        shown.push_back({segment, value});
        // std::to_string gives six decimals, so four characters turn 1.000000 into "1.00". A value
        // of ten or more keeps one decimal fewer.
        if (log) log->push_back("show " + std::to_string(segment) + " " + std::to_string(value).substr(0, 4));
    }
};

class TweenerTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    std::vector<std::string> log;

    // A tweener with one segment per duration, each from 0 to 1 (or as given), logging its segment ends.
    RecordingTweener& Make(std::vector<float> durations, std::vector<std::pair<float, float>> ends = {}) {
        // Each call adds another object to the same runtime, so tweeners made in one test all
        // advance on the same Step.
        auto& tweener = runtime.CreateObject("tweened").AddComponent<RecordingTweener>();
        std::vector<FloatTweenData> segments;
        for (std::size_t i = 0; i < durations.size(); ++i) {
            const auto [origin, target] = i < ends.size() ? ends[i] : std::pair{0.0f, 1.0f};
            // The index is captured by value so that each segment logs its own number after the
            // loop has moved on.
            CallbackList onEnd{[this, i] { log.push_back("segment " + std::to_string(i)); }};
            segments.emplace_back(durations[i], LinearCurve(), origin, target, onEnd);
        }
        tweener.SetTweenDatas(std::move(segments));
        tweener.log = &log;
        return tweener;
    }
    auto SequenceEnd(std::string name = "sequence") {
        // The name is copied into the closure because the callback runs frames later, when the
        // parameter no longer exists.
        return [this, name] { log.push_back(name); };
    }
};

// Three steps of 0.2 s reach 0.6 s in a 0.5 s segment, so the last step must be clamped to the end
// value 1 rather than show 1.2.
TEST_F(TweenerTest, WorkedTimingLandsOnTheEndAndRunsCallbacksAfterTheLastValue) {
    auto& tweener = Make({0.5f});
    tweener.Play(SequenceEnd());
    ASSERT_EQ(tweener.shown.size(), 1u);
    EXPECT_FLOAT_EQ(tweener.Last(), 0.0f);

    runtime.Step(0.2f);
    EXPECT_NEAR(tweener.Last(), 0.4f, 1e-5f);
    runtime.Step(0.2f);
    EXPECT_NEAR(tweener.Last(), 0.8f, 1e-5f);
    log.clear();
    runtime.Step(0.2f);
    EXPECT_FLOAT_EQ(tweener.Last(), 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"show 0 1.00", "segment 0", "sequence"}));
    EXPECT_FALSE(tweener.IsPlaying());
    // A finished run leaves the index one past the last segment, which is why there is no current
    // tween.
    EXPECT_EQ(tweener.TweenDataIndex(), 1);
    EXPECT_EQ(tweener.CurrentTween(), nullptr);

    // Further frames must not reach InterpolateTween once the run is over.
    const std::size_t shownCount = tweener.shown.size();
    runtime.Step(0.2f);
    EXPECT_EQ(tweener.shown.size(), shownCount);
}

// The first pass overshoots by 0.1 s, and that excess is dropped. The returning pass therefore has
// 0.2 s on its clock after the next step, and progress 0.4 is mirrored to 0.6; carrying the excess
// over would give 0.4.
TEST_F(TweenerTest, WorkedTimingWithPingPongMirrorsTheNextPass) {
    auto& tweener = Make({0.5f});
    tweener.Play(SequenceEnd(), false, TweenLoopTypes::PingPong);
    runtime.StepFrames(3, 0.2f);
    EXPECT_FLOAT_EQ(tweener.Last(), 1.0f);
    EXPECT_TRUE(tweener.IsPlaying());
    EXPECT_TRUE(tweener.Reversed());
    runtime.Step(0.2f);
    EXPECT_NEAR(tweener.Last(), 0.6f, 1e-5f);
}

// Play has already shown progress 0, so the first frame must move on by its own 0.1 s instead of
// repeating the start.
TEST_F(TweenerTest, ForwardPlayNeverShowsProgressZeroAgainOnItsFirstFrame) {
    auto& tweener = Make({1.0f});
    tweener.Play();
    EXPECT_FLOAT_EQ(tweener.Last(), 0.0f);
    runtime.Step(0.1f);
    EXPECT_NEAR(tweener.Last(), 0.1f, 1e-5f);
}

// Each 0.25 s step outlasts a 0.2 s segment, so every frame ends exactly one segment and the
// direction flips on frames 2, 4 and 6.
TEST_F(TweenerTest, PingPongAlternatesAndTheSequenceCallbackRunsOnlyAfterTheFirstPass) {
    auto& tweener = Make({0.2f, 0.2f}, {{0.0f, 1.0f}, {10.0f, 20.0f}});
    tweener.log = nullptr;
    tweener.Play(SequenceEnd(), false, TweenLoopTypes::PingPong);
    std::vector<bool> directions;
    for (int frame = 0; frame < 6; ++frame) {
        runtime.Step(0.25f);
        directions.push_back(tweener.Reversed());
    }
    // Forward pass: segments 0, 1, then the sequence callback; reversed: 1, 0; forward again: 0, 1.
    EXPECT_EQ(log, (std::vector<std::string>{"segment 0", "segment 1", "sequence", "segment 1", "segment 0",
                                             "segment 0", "segment 1"}));
    EXPECT_EQ(directions, (std::vector<bool>{false, true, true, false, false, true}));
    // The reversed pass ends on the first segment's origin; the forward pass that
    // follows shows it again at once and starts from there.
    EXPECT_EQ(tweener.shown[4].segment, 0);
    EXPECT_FLOAT_EQ(tweener.shown[4].value, 0.0f);
    EXPECT_EQ(tweener.shown[5].segment, 0);
    EXPECT_FLOAT_EQ(tweener.shown[5].value, 0.0f);
}

// Stop arrives while the direction is reversed. If that state leaked into the next Play, the
// passes of two frames each would begin with true instead of false.
TEST_F(TweenerTest, APingPongRestartedAfterAStopInItsReturningPassStillAlternates) {
    auto& tweener = Make({0.2f});
    tweener.Play(nullptr, false, TweenLoopTypes::PingPong);
    runtime.StepFrames(2, 0.1f);
    ASSERT_TRUE(tweener.Reversed());
    tweener.Stop();
    tweener.Play(nullptr, false, TweenLoopTypes::PingPong);
    std::vector<bool> directions;
    for (int frame = 0; frame < 4; ++frame) {
        runtime.Step(0.1f);
        directions.push_back(tweener.Reversed());
    }
    EXPECT_EQ(directions, (std::vector<bool>{false, true, true, false}));
}

// The second frame both ends segment 1 and starts the next round, so the last value is already
// segment 0 at its origin. Over two rounds the segment callbacks repeat, but "sequence" appears
// once.
TEST_F(TweenerTest, LoopingRestartsAtTheFirstSegmentAndDropsTheSequenceCallback) {
    auto& tweener = Make({0.2f, 0.2f}, {{0.0f, 1.0f}, {10.0f, 20.0f}});
    tweener.log = nullptr;
    tweener.Play(SequenceEnd(), false, TweenLoopTypes::Looping);
    runtime.StepFrames(2, 0.2f);
    EXPECT_EQ(tweener.LastSegment(), 0);
    EXPECT_FLOAT_EQ(tweener.Last(), 0.0f);
    EXPECT_TRUE(tweener.IsPlaying());
    runtime.StepFrames(2, 0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"segment 0", "segment 1", "sequence", "segment 0", "segment 1"}));
    EXPECT_TRUE(tweener.IsPlaying());
}

// A 5 s step could cover all three 0.1 s segments, yet it ends only the first. The leftover time
// is discarded, so the next segment begins at time 0 and three steps are needed to reach the final
// value 3.
TEST_F(TweenerTest, AFrameCoveringSeveralSegmentsAdvancesOnlyOne) {
    auto& tweener = Make({0.1f, 0.1f, 0.1f}, {{0, 1}, {1, 2}, {2, 3}});
    tweener.Play(SequenceEnd());
    log.clear();
    runtime.Step(5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"show 0 1.00", "segment 0"}));
    EXPECT_EQ(tweener.TweenDataIndex(), 1);
    EXPECT_FLOAT_EQ(tweener.TweenTime(), 0.0f);
    runtime.Step(5.0f);
    runtime.Step(5.0f);
    EXPECT_EQ(log.back(), "sequence");
    EXPECT_FLOAT_EQ(tweener.Last(), 3.0f);
}

// The given duration is split evenly, ignoring the old proportions: 2 over three segments gives
// 2/3 each. Only -1 keeps the authored lengths, since -0.6 is still divided into -0.2 each.
TEST_F(TweenerTest, PlayWithADurationSharesItAmongTheSegments) {
    struct Case {
        float duration;
        std::vector<float> expected;
    };
    const std::vector<Case> cases = {
        {2.0f, {2.0f / 3.0f, 2.0f / 3.0f, 2.0f / 3.0f}},
        {-1.0f, {0.1f, 0.2f, 0.3f}},
        {-0.6f, {-0.2f, -0.2f, -0.2f}},
    };
    for (const Case& c : cases) {
        auto& tweener = Make({0.1f, 0.2f, 0.3f});
        tweener.Play(nullptr, false, TweenLoopTypes::None, c.duration);
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_FLOAT_EQ(tweener.TweenDatas()[i].duration, c.expected[i]) << "duration " << c.duration;
    }
}

// A total of 1 s replaces two 5 s segments with 0.5 s each, so 0.25 s is the middle of the first
// and four such steps finish the run.
TEST_F(TweenerTest, SpreadDurationDrivesTheTiming) {
    auto& tweener = Make({5.0f, 5.0f});
    tweener.Play(SequenceEnd(), false, TweenLoopTypes::None, 1.0f);
    runtime.Step(0.25f);
    EXPECT_NEAR(tweener.Last(), 0.5f, 1e-5f);
    runtime.Step(0.25f);
    EXPECT_EQ(log.back(), "segment 0");
    runtime.StepFrames(2, 0.25f);
    EXPECT_EQ(log.back(), "sequence");
}

// Unlike a duration passed to Play, this one is not shared out, and the second segment keeps its
// 0.2 s.
TEST_F(TweenerTest, SetDurationChangesTheFirstSegmentOnly) {
    auto& tweener = Make({0.1f, 0.2f});
    tweener.SetDuration(4.0f);
    EXPECT_FLOAT_EQ(tweener.TweenDatas()[0].duration, 4.0f);
    EXPECT_FLOAT_EQ(tweener.TweenDatas()[1].duration, 0.2f);
}

// The finished run leaves the index at 2, past the end, so PlayReversed has to step back to
// segment 1 and clear its time. After 0.1 s of 0.5 s, progress is 0.2 and the value is 20 - 10 *
// 0.2 = 18.
TEST_F(TweenerTest, PlayReversedAfterAFinishedRunStartsTheLastSegmentFromZero) {
    auto& tweener = Make({0.2f, 0.5f}, {{0, 1}, {10, 20}});
    tweener.Play();
    runtime.StepFrames(3, 0.3f);
    ASSERT_FALSE(tweener.IsPlaying());
    tweener.PlayReversed();
    EXPECT_EQ(tweener.TweenDataIndex(), 1);
    runtime.Step(0.1f);
    EXPECT_EQ(tweener.LastSegment(), 1);
    EXPECT_NEAR(tweener.Last(), 20.0f - 10.0f * 0.2f, 1e-4f);
}

// Pausing stops the clock at 0.3 s and keeps the end callback. PlayReversed carries on from that
// time, not from that value: 0.4 s elapsed is mirrored to 0.6, so the shown value jumps.
TEST_F(TweenerTest, PlayReversedOnAPausedTweenerKeepsItsTime) {
    auto& tweener = Make({1.0f});
    tweener.Play(SequenceEnd());
    runtime.StepFrames(3, 0.1f);
    tweener.Pause();
    runtime.Step(0.1f);
    EXPECT_NEAR(tweener.TweenTime(), 0.3f, 1e-5f);
    EXPECT_TRUE(tweener.HasPendingEndAction());
    tweener.PlayReversed();
    runtime.Step(0.1f);
    EXPECT_NEAR(tweener.Last(), 1.0f - 0.4f, 1e-5f);
}

// Stop rewinds to the origin of the first segment, even though a reversed run would start from the
// last one, and clears the direction. The 2 s that follow show that no end callback is still
// waiting.
TEST_F(TweenerTest, StopOnAReversedTweenerShowsTheStartAndDropsTheCallback) {
    auto& tweener = Make({0.5f, 0.5f}, {{0, 1}, {10, 20}});
    tweener.log = nullptr;
    tweener.Play(SequenceEnd(), true);
    runtime.Step(0.1f);
    tweener.Stop();
    EXPECT_EQ(tweener.LastSegment(), 0);
    EXPECT_FLOAT_EQ(tweener.Last(), 0.0f);
    EXPECT_FALSE(tweener.IsPlaying());
    EXPECT_FALSE(tweener.Reversed());
    EXPECT_FALSE(tweener.HasPendingEndAction());
    runtime.StepFrames(20, 0.1f);
    EXPECT_TRUE(log.empty());
}

// The jump goes to the target of the last segment whatever the direction, and "first" is discarded
// with it. The later Play runs both segments from the beginning, which shows that the jump leaves
// the tweener reusable.
TEST_F(TweenerTest, InterpolateToTargetShowsTheEndAndNoCallbackEverRuns) {
    auto& tweener = Make({0.5f, 0.5f}, {{0, 1}, {10, 20}});
    tweener.log = nullptr;
    tweener.Play(SequenceEnd("first"), true);
    runtime.Step(0.1f);
    tweener.InterpolateToTarget();
    EXPECT_EQ(tweener.LastSegment(), 1);
    EXPECT_FLOAT_EQ(tweener.Last(), 20.0f);
    EXPECT_FALSE(tweener.IsPlaying());
    tweener.Play(SequenceEnd("second"));
    runtime.StepFrames(20, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"segment 0", "segment 1", "second"}));
}

// The second Play comes halfway through the first. Only its own callback may run, and the single
// segment ends once.
TEST_F(TweenerTest, AReplacedCallbackNeverRuns) {
    auto& tweener = Make({0.2f});
    tweener.log = nullptr;
    tweener.Play(SequenceEnd("replaced"));
    runtime.Step(0.1f);
    tweener.Play(SequenceEnd("kept"));
    runtime.StepFrames(5, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"segment 0", "kept"}));
}

// Only the sequence callback is lost. The segment belongs to the tween data, so its end callback
// still runs when the restarted 0.2 s are over.
TEST_F(TweenerTest, ResetTweenDropsTheCallbackButKeepsPlaying) {
    auto& tweener = Make({0.2f});
    tweener.log = nullptr;
    tweener.Play(SequenceEnd());
    runtime.Step(0.1f);
    tweener.ResetTween(false);
    EXPECT_TRUE(tweener.IsPlaying());
    EXPECT_FLOAT_EQ(tweener.TweenTime(), 0.0f);
    runtime.StepFrames(5, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"segment 0"}));
}

// The tweener has to finish its own end-of-run changes before it calls back, or they would wipe
// out the direction, the playing state and the new callback that the nested Play has just set.
TEST_F(TweenerTest, APlayStartedFromTheSequenceCallbackTakesOver) {
    auto& tweener = Make({0.2f});
    tweener.log = nullptr;
    tweener.Play([&] {
        log.push_back("first");
        tweener.Play(SequenceEnd("second"), true);
    });
    runtime.Step(0.2f);
    EXPECT_TRUE(tweener.IsPlaying());
    EXPECT_TRUE(tweener.Reversed());
    EXPECT_TRUE(tweener.HasPendingEndAction());
    runtime.Step(0.2f);
    EXPECT_FALSE(tweener.IsPlaying());
    EXPECT_EQ(log, (std::vector<std::string>{"segment 0", "first", "segment 0", "second"}));
    EXPECT_FLOAT_EQ(tweener.Last(), 0.0f);
}

// The first callback replaces the list that owns the callbacks being run, and the second must
// still run afterwards. "sequence" is absent after the first step because the run goes on into the
// new segment, which reaches 6 one step later.
TEST_F(TweenerTest, ASegmentCallbackMayReplaceTheSegmentsItRunsFrom) {
    auto& tweener = runtime.CreateObject("tweened").AddComponent<RecordingTweener>();
    CallbackList onEnd{[&] {
                           std::vector<FloatTweenData> next;
                           next.emplace_back(0.2f, LinearCurve(), 5.0f, 6.0f, CallbackList{});
                           tweener.SetTweenDatas(std::move(next));
                       },
                       [&] { log.push_back("after"); }};
    std::vector<FloatTweenData> first;
    first.emplace_back(0.2f, LinearCurve(), 0.0f, 1.0f, onEnd);
    tweener.SetTweenDatas(std::move(first));
    tweener.Play(SequenceEnd());
    runtime.Step(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));
    runtime.Step(0.2f);
    EXPECT_FLOAT_EQ(tweener.Last(), 6.0f);
}

// After the callback the loop must notice that playing has ended. The log holds a single return to
// 0.00 and nothing from the two later frames, so the loop did not start another round on top of
// the stop.
TEST_F(TweenerTest, AStopFromALoopingSequenceCallbackIsHonoured) {
    auto& tweener = Make({0.2f});
    tweener.Play([&] { tweener.Stop(); }, false, TweenLoopTypes::Looping);
    runtime.StepFrames(3, 0.2f);
    EXPECT_FALSE(tweener.IsPlaying());
    EXPECT_EQ(log, (std::vector<std::string>{"show 0 0.00", "show 0 1.00", "segment 0", "show 0 0.00"}));
}

// With a time scale of 0 the ordinary tweener stays at its first value, while the unscaled one
// advances by the full 0.25 s.
TEST_F(TweenerTest, UnscaledTweenersIgnoreTheTimeScale) {
    auto& scaled = Make({1.0f});
    auto& unscaled = Make({1.0f});
    unscaled.SetUnscaled(true);
    runtime.GetClock().timeScale = 0.0f;
    scaled.Play();
    unscaled.Play();
    runtime.Step(0.25f);
    EXPECT_FLOAT_EQ(scaled.Last(), 0.0f);
    EXPECT_NEAR(unscaled.Last(), 0.25f, 1e-5f);
}

// With no segments there is nothing to show, so InterpolateTween must never be called. Two Play
// calls with InterpolateToTarget between them leave just one "sequence" entry.
TEST_F(TweenerTest, ATweenerWithoutSegmentsEndsItsSequenceAtOnce) {
    engine::LogCapture capture;
    auto& tweener = runtime.CreateObject("empty").AddComponent<RecordingTweener>();
    tweener.Play(SequenceEnd());
    tweener.InterpolateToTarget();
    tweener.Play(SequenceEnd());
    runtime.Step(0.1f);
    EXPECT_FALSE(tweener.IsPlaying());
    EXPECT_TRUE(tweener.shown.empty());
    EXPECT_EQ(log, (std::vector<std::string>{"sequence"}));
}

class HostMomentsTest : public ::testing::Test {
protected:
    engine::Runtime runtime;

    RecordingTweener& Instantiate(TweenPlayTypes playType, TweenLoopTypes loopType, bool reversed) {
        // The settings are applied inside the template's build function so that they are in place
        // before the enable moment; set after Instantiate, PlayOnEnable would come too late.
        engine::Template tweened{"tweened", [=](engine::GameObject& root) {
                                     auto& tweener = root.AddComponent<RecordingTweener>();
                                     tweener.SetPlayType(playType);
                                     tweener.SetLoopType(loopType);
                                     tweener.SetReversed(reversed);
                                     tweener.SetTweenDatas({FloatTweenData(0.5f, LinearCurve(), 0.0f, 1.0f)});
                                 }};
        return *runtime.Instantiate(tweened).GetComponent<RecordingTweener>();
    }
};

// Disabling freezes the tweener without ending its run, so IsPlaying stays true while no values
// arrive. Enabling it again starts over from time 0 instead of resuming at 0.1 s.
TEST_F(HostMomentsTest, PlayOnEnablePlaysWhenEnabledAndAgainWhenReEnabled) {
    auto& tweener = Instantiate(TweenPlayTypes::PlayOnEnable, TweenLoopTypes::None, false);
    EXPECT_TRUE(tweener.IsPlaying());
    ASSERT_EQ(tweener.shown.size(), 1u);
    runtime.Step(0.1f);
    tweener.GetGameObject().SetActive(false);
    const std::size_t shownCount = tweener.shown.size();
    runtime.StepFrames(3, 0.1f);
    EXPECT_EQ(tweener.shown.size(), shownCount);
    EXPECT_TRUE(tweener.IsPlaying());
    tweener.GetGameObject().SetActive(true);
    EXPECT_FLOAT_EQ(tweener.Last(), 0.0f);
    EXPECT_FLOAT_EQ(tweener.TweenTime(), 0.0f);
}

// Nothing plays until the first frame, and that frame's time already counts: 0.1 s of 0.5 s,
// reversed, gives 1 - 0.2 = 0.8.
TEST_F(HostMomentsTest, PlayOnStartPlaysOnTheFirstFrameWithTheAuthoredDirection) {
    auto& tweener = Instantiate(TweenPlayTypes::PlayOnStart, TweenLoopTypes::PingPong, true);
    EXPECT_FALSE(tweener.IsPlaying());
    runtime.Step(0.1f);
    EXPECT_TRUE(tweener.IsPlaying());
    EXPECT_TRUE(tweener.Reversed());
    EXPECT_NEAR(tweener.Last(), 0.8f, 1e-5f);
}

// A run that starts reversed shows nothing ahead of its first frame, so entry 0 is 0.5 and entry 1
// is the origin. Entry 2 is the forward pass showing its start within the same frame, and entry 3
// is the next frame.
TEST_F(HostMomentsTest, APingPongStartedReversedAlternatesFromItsFirstPass) {
    auto& tweener = Instantiate(TweenPlayTypes::PlayOnStart, TweenLoopTypes::PingPong, true);
    std::vector<bool> directions;
    for (int frame = 0; frame < 9; ++frame) {
        runtime.Step(0.25f);
        directions.push_back(tweener.Reversed());
    }
    // Passes of two frames each: reversed, forward, reversed, forward.
    EXPECT_EQ(directions, (std::vector<bool>{true, false, false, true, true, false, false, true, true}));
    // The forward pass starts where the reversed one ended, at the origin.
    EXPECT_NEAR(tweener.shown[1].value, 0.0f, 1e-5f);
    EXPECT_NEAR(tweener.shown[2].value, 0.0f, 1e-5f);
    EXPECT_NEAR(tweener.shown[3].value, 0.5f, 1e-5f);
}

// Even a looping tweener stays idle here, as the loop type alone does not start it.
TEST_F(HostMomentsTest, NoPlayTypeWaitsToBeAsked) {
    auto& tweener = Instantiate(TweenPlayTypes::None, TweenLoopTypes::Looping, false);
    runtime.StepFrames(3, 0.1f);
    EXPECT_FALSE(tweener.IsPlaying());
    EXPECT_TRUE(tweener.shown.empty());
}

} // namespace
