/*
 * Checks how a curve turns a time into a value from its sorted keys. Between two keys the value
 * follows their tangents, and outside the keys the nearest end value holds. The ready-made shapes
 * are compared with values worked out by hand, and the remaining tests cover editing keys and the
 * special float values, infinity and not-a-number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/AnimationCurve.h"

using namespace engine;

TEST(AnimationCurve, HoldsTheEndValuesOutsideItsKeys) {
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    struct Case {
        float time;
        float expected;
    };
    for (Case c : {Case{-5.0f, 0.0f}, Case{0.0f, 0.0f}, Case{1.0f, 1.0f}, Case{1.2f, 1.0f}, Case{100.0f, 1.0f}})
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.expected) << "at " << c.time;
}

// The slope is (6 - 2) / (3 - 1) = 2, so time 1.5 gives 2 + 0.5 * 2 = 3.
TEST(AnimationCurve, LinearIsAStraightLineBetweenItsPoints) {
    AnimationCurve curve = AnimationCurve::Linear(1.0f, 2.0f, 3.0f, 6.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 3.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 4.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 5.0f);
}

TEST(AnimationCurve, EaseInOutIsHalfWayAtTheMiddleAndSlowAtTheEnds) {
    AnimationCurve curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    // Smoothstep: 3s^2 - 2s^3.
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.15625f, 1e-6f);
    // By the same formula 3 * 0.5625 - 2 * 0.421875 = 0.84375, the mirror image of the value at
    // 0.25.
    EXPECT_NEAR(curve.Evaluate(0.75f), 0.84375f, 1e-6f);
    EXPECT_LT(curve.Evaluate(0.1f), 0.1f);
}

TEST(AnimationCurve, ConstantHoldsItsValueEverywhere) {
    AnimationCurve curve = AnimationCurve::Constant(0.0f, 1.0f, 0.7f);
    for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, 2.0f}) EXPECT_FLOAT_EQ(curve.Evaluate(t), 0.7f);
}

TEST(AnimationCurve, TangentsShapeTheSegmentAndMayOvershoot) {
    // Leaving 0 steeply and arriving at 1 from above: a back-out curve.
    AnimationCurve curve({Keyframe{0.0f, 0.0f, 0.0f, 4.0f}, Keyframe{1.0f, 1.0f, -2.0f, 0.0f}});
    // As a cubic Hermite segment with slopes 4 and -2, the value here is 0.128 + 0.896 + 0.256 =
    // 1.28.
    EXPECT_GT(curve.Evaluate(0.8f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 1.0f);
}

TEST(AnimationCurve, AddKeyKeepsKeysInTimeOrderAndRefusesATakenTime) {
    AnimationCurve curve;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.0f);
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 0);
    // AddKey returns the new key's index: time 0 goes in front of time 1 and gets 0, then 0.5
    // lands between them and gets 1. A refused key gives -1.
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 5.0f), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 99.0f), -1);
    EXPECT_EQ(curve.AddKey(std::numeric_limits<float>::quiet_NaN(), 1.0f), -1);
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_FLOAT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_FLOAT_EQ(curve.Keys()[1].value, 5.0f);
    EXPECT_FLOAT_EQ(curve.Keys()[2].time, 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5.0f);
    curve.RemoveKey(1);
    // No such index, so nothing is removed and two keys remain.
    curve.RemoveKey(7);
    EXPECT_EQ(curve.Length(), 2);
}

TEST(AnimationCurve, ASingleKeyIsFlatAndUnsortedKeysAreSorted) {
    AnimationCurve single({Keyframe{2.0f, 3.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(single.Evaluate(-1.0f), 3.0f);
    EXPECT_FLOAT_EQ(single.Evaluate(5.0f), 3.0f);

    AnimationCurve unsorted({Keyframe{1.0f, 1.0f, 1.0f, 1.0f}, Keyframe{0.0f, 0.0f, 1.0f, 1.0f}});
    EXPECT_FLOAT_EQ(unsorted.Keys().front().time, 0.0f);
    EXPECT_FLOAT_EQ(unsorted.Evaluate(0.5f), 0.5f);
}

// The left key's value holds right up to the next key, whose value applies from its exact time on.
TEST(AnimationCurve, AnInfiniteTangentMakesAStep) {
    float inf = std::numeric_limits<float>::infinity();
    AnimationCurve stepped({Keyframe{0.0f, 0.0f, 0.0f, inf}, Keyframe{1.0f, 1.0f, inf, 0.0f}});
    EXPECT_FLOAT_EQ(stepped.Evaluate(0.99f), 0.0f);
    EXPECT_FLOAT_EQ(stepped.Evaluate(1.0f), 1.0f);
}

TEST(AnimationCurve, ANotANumberTimeReadsAsTheStart) {
    // Starts at 0.25 so that the start value cannot be mistaken for the 0 an empty curve gives.
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.25f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0.25f);
}
