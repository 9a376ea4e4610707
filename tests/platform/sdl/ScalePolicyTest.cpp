/*
 * Plays sequences of frames against a made-up machine and checks the scale the policy picks for
 * the next one. For each played frame the policy chooses a scale, the machine's formula turns it
 * into milliseconds, and that time goes back into the policy, so later choices rest on earlier
 * ones. Two further tests cover which times the policy ignores and how a frame's motion is told
 * from what changed.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

#include "platform/sdl/ScalePolicy.h"

namespace engine::sdl {
namespace {

// Window areas in pixels, the second four times the first. The policy goes down to half scale in
// the small window and to a quarter in the large one.
constexpr double Small = 540.0 * 960.0;
constexpr double Large = 1080.0 * 1920.0;

// How long a machine takes for a frame of each motion: fixed + perPixel * scale^2 milliseconds.
struct Cost {
    double fixed = 2.0;
    // Milliseconds the whole picture adds at full scale, not the cost of one pixel. The scale
    // shortens both sides, so at 0.5 a quarter of this is left.
    double perPixel = 2.0;
};

struct Machine {
    Cost turn, board, light, pieces;

    // Settling is billed as the board's redraw, while Still and Standing fall through to the
    // pieces' cost. The window's size plays no part: Slow's turn at 0.25 takes 10 + 80 * 0.0625 =
    // 15 ms in a small or a large one.
    double Took(Motion motion, float scale) const {
        const Cost& c = motion == Motion::Turn                                  ? turn
                        : motion == Motion::Board || motion == Motion::Settling ? board
                        : motion == Motion::Light                               ? light
                                                                                : pieces;
        return c.fixed + c.perPixel * static_cast<double>(scale) * scale;
    }
};

struct Step {
    Motion motion;
    int frames = 1;
};

struct PolicyCase {
    const char* what;
    double window;
    Machine machine;
    // Played first, each frame timed on the machine.
    std::vector<Step> before;
    // The frame whose scale is looked at, and the range it must lie in.
    Motion motion;
    float low, high;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PolicyCase; without it a failing case would be printed as raw bytes.
void PrintTo(const PolicyCase& c, std::ostream* os) {
    *os << c.what;
}

// Motions whose frames draw the scene again at any scale. For the others a change of scale forces
// the redraw, which the test bills separately.
bool Redraws(Motion motion) {
    return motion == Motion::Turn || motion == Motion::Board || motion == Motion::Settling;
}

class ScalePolicyCase : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(ScalePolicyCase, ChoosesTheScaleFromTheTimesFramesTook) {
    const PolicyCase& c = GetParam();
    ScalePolicy policy;
    policy.SetWindowPixels(c.window);
    for (const Step& step : c.before) {
        for (int frame = 0; frame < step.frames; ++frame) {
            const float held = policy.Scale();
            const float scale = policy.Choose(step.motion, Redraws(step.motion));
            // A frame that draws the scene again only for its new scale costs about a turn's frame.
            const bool rescaled = scale != held && !Redraws(step.motion);
            // For Slow's weather going from full scale to 0.5, the frame takes 8 + 20 * 0.25 = 13
            // ms and the redraw another 10 + 80 * 0.25 = 30, so 43 ms are reported with rescaled
            // set.
            const double took =
                c.machine.Took(step.motion, scale) + (rescaled ? c.machine.Took(Motion::Turn, scale) : 0);
            policy.Took(step.motion, scale, rescaled, took);
        }
    }
    // This frame is chosen but never timed, so the range tests what the policy foresees from the
    // history alone.
    const float scale = policy.Choose(c.motion, Redraws(c.motion));
    EXPECT_GE(scale, c.low) << c.what;
    EXPECT_LE(scale, c.high) << c.what;
}

// At 540 x 960: a turn of 4 + 20 s^2 ms meets the target at s = 0.707, 22/32 in steps.
const Machine Fitting{{4.0, 20.0}, {4.0, 20.0}, {1.0, 1.0}, {1.0, 1.0}};
// Frames far over the target that a smaller scale shortens.
const Machine Slow{{10.0, 80.0}, {10.0, 60.0}, {8.0, 20.0}, {1.0, 6.0}};
// The weather's frames cost the same at any scale.
const Machine FixedLight{{10.0, 80.0}, {10.0, 60.0}, {30.0, 0.0}, {1.0, 6.0}};
// A turn that a smaller scale shortens by an eighth at most.
const Machine Heavy{{30.0, 4.0}, {30.0, 4.0}, {1.0, 1.0}, {1.0, 1.0}};
// At full scale every motion takes 2 + 6 = 8 ms, under the 14 ms that Fitting's turn meets at
// 0.707, so no motion needs a smaller scale.
const Machine Fast{{2.0, 6.0}, {2.0, 6.0}, {2.0, 6.0}, {2.0, 6.0}};

// The ranges follow from the machines' formulas and a target of 14 ms. Slow's board meets it at
// 0.258, since 10 + 60 * 0.0667 = 14, hence 0.25 to 0.30; its turn still takes 15 ms at 0.25 and
// ends at the lower limit. Slow's weather meets it at 0.548, hence 0.5 to 0.6. After a board's
// change, SettleFrames frames of Pieces bring back full scale, while the shorter runs of 8 and 11
// must not, so a change to SettleFrames can upset those counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScalePolicyCase,
    ::testing::Values(
        PolicyCase{"a still frame after a slow turn is drawn at full scale",
                   Large,
                   Slow,
                   {{Motion::Turn, 20}},
                   Motion::Still,
                   1.0f,
                   1.0f},
        PolicyCase{
            "a turn never timed starts at the scale held", Small, Slow, {{Motion::Still}}, Motion::Turn, 1.0f, 1.0f},
        PolicyCase{"a turn never timed is drawn from the times of the board's redraws",
                   Large,
                   Slow,
                   {{Motion::Board, 3}, {Motion::Still}},
                   Motion::Turn,
                   0.25f,
                   0.30f},
        PolicyCase{"a board's change does not raise the scale the weather lowered",
                   Small,
                   Machine{Fast.turn, Fast.board, Slow.light, Fast.pieces},
                   {{Motion::Board, 3}, {Motion::Light, 5}},
                   Motion::Board,
                   0.5f,
                   0.7f},
        PolicyCase{
            "a turn that fits at full scale keeps it", Large, Fast, {{Motion::Turn, 20}}, Motion::Turn, 1.0f, 1.0f},
        PolicyCase{"frames of a turn settle on the largest scale that meets the target",
                   Small,
                   Fitting,
                   {{Motion::Turn, 20}},
                   Motion::Turn,
                   0.65f,
                   0.70f},
        PolicyCase{"the first frame of a turn known to be slow is drawn small at once",
                   Small,
                   Fitting,
                   {{Motion::Turn, 20}, {Motion::Still, 30}},
                   Motion::Turn,
                   0.65f,
                   0.70f},
        PolicyCase{"the first frame of a tile laid is drawn small from the last tile's frames",
                   Large,
                   Slow,
                   {{Motion::Board, 3}, {Motion::Pieces, 30}, {Motion::Still, 30}},
                   Motion::Board,
                   0.25f,
                   0.30f},
        PolicyCase{"a slow turn out of reach of the target goes to the smallest scale of a large window",
                   Large,
                   Slow,
                   {{Motion::Turn, 20}},
                   Motion::Turn,
                   0.25f,
                   0.25f},
        PolicyCase{"a slow turn that a smaller scale barely shortens stays sharp",
                   Large,
                   Heavy,
                   {{Motion::Turn, 20}},
                   Motion::Turn,
                   1.0f,
                   1.0f},
        PolicyCase{"a small window is drawn at no less than half its size",
                   Small,
                   Slow,
                   {{Motion::Turn, 20}},
                   Motion::Turn,
                   0.5f,
                   0.5f},
        PolicyCase{"pieces rising after a tile laid keep its scale: a larger one would draw the scene again",
                   Large,
                   Slow,
                   {{Motion::Board, 3}, {Motion::Pieces, 8}},
                   Motion::Pieces,
                   0.25f,
                   0.30f},
        PolicyCase{"a tile carried on over a board that stood still since its pick-up is drawn sharp again",
                   Large,
                   Slow,
                   {{Motion::Board, 3}, {Motion::Pieces, ScalePolicy::SettleFrames}},
                   Motion::Pieces,
                   1.0f,
                   1.0f},
        PolicyCase{"a tile dropping into place and standing keeps the scale of its lay until it joins the scene",
                   Large,
                   Slow,
                   {{Motion::Board, 3}, {Motion::Pieces, 11}, {Motion::Standing, 8}},
                   Motion::Standing,
                   0.25f,
                   0.30f},
        PolicyCase{"standing frames do not count as a carried tile's: the drop and a drag together stay small",
                   Large,
                   Slow,
                   {{Motion::Board, 3}, {Motion::Pieces, 8}, {Motion::Standing, 15}, {Motion::Pieces, 3}},
                   Motion::Pieces,
                   0.25f,
                   0.30f},
        PolicyCase{"a standing tile casting its shadow keeps the scale it was laid at",
                   Large,
                   Slow,
                   {{Motion::Board, 3}, {Motion::Pieces, 11}, {Motion::Standing, 8}},
                   Motion::Board,
                   0.25f,
                   0.30f},
        PolicyCase{"pieces whose frames turned slow keep the lowered scale, counted from the lowering",
                   Large,
                   Machine{Slow.turn, Slow.board, Slow.light, {1.0, 40.0}},
                   {{Motion::Still}, {Motion::Pieces, ScalePolicy::SettleFrames}},
                   Motion::Pieces,
                   0.25f,
                   0.7f},
        PolicyCase{"the board settling with nothing left moving is drawn at full scale at once",
                   Large,
                   Slow,
                   {{Motion::Board, 3}, {Motion::Pieces, 11}, {Motion::Standing, 20}},
                   Motion::Settling,
                   1.0f,
                   1.0f},
        PolicyCase{"the weather fading in a second time stays sharp when the scale saved it nothing",
                   Large,
                   FixedLight,
                   {{Motion::Light, 40}, {Motion::Still}},
                   Motion::Light,
                   1.0f,
                   1.0f},
        PolicyCase{"the weather fading in a second time starts smaller when the scale saved it time",
                   Small,
                   Slow,
                   {{Motion::Light, 40}, {Motion::Still}},
                   Motion::Light,
                   0.5f,
                   0.6f}));

// A negative prediction means that no time has been kept for the motion. The steps share one
// policy, so their order matters.
TEST(ScalePolicy, StallsAndFramesRedrawnOnlyForTheirScaleAreNotAMotionsCost) {
    ScalePolicy policy;
    policy.SetWindowPixels(Small);
    policy.Took(Motion::Turn, 1.0f, false, 400.0);
    EXPECT_LT(policy.Predict(Motion::Turn, 1.0f), 0.0) << "a level loading is no turn";
    // The flag marks a time with a scene redraw in it; kept, these 60 ms would make the weather
    // look dearer than its usual frames.
    policy.Took(Motion::Light, 0.5f, true, 60.0);
    EXPECT_LT(policy.Predict(Motion::Light, 0.5f), 0.0) << "the weather's frames do not draw the scene again";
    policy.Took(Motion::Still, 1.0f, false, 30.0);
    EXPECT_LT(policy.Predict(Motion::Still, 1.0f), 0.0);
    policy.Took(Motion::Turn, 1.0f, false, 30.0);
    // Exactly 30, so the 400 ms frame left no trace, not even a share in an average.
    EXPECT_DOUBLE_EQ(policy.Predict(Motion::Turn, 1.0f), 30.0);
}

// The flags stand in the order of Classify's parameters; all are bool, so swapping two would still
// compile.
struct MotionCase {
    bool viewMoved, boardChanged, lightChanged, piecesMoving, piecesMoved;
    Motion motion;
};

TEST(ScalePolicy, TellsTheMotionOfAFrameFromWhatChanged) {
    // The view wins over the board, the board over the light, and the light over the pieces. With
    // the board changed, piecesMoving tells Board from Settling; with nothing but pieces in play,
    // piecesMoved tells Pieces from Standing.
    const std::array<MotionCase, 9> cases{{
        {false, false, false, false, false, Motion::Still},
        {false, false, false, true, true, Motion::Pieces},
        {false, false, false, true, false, Motion::Standing},
        {false, false, true, true, true, Motion::Light},
        {false, true, true, true, true, Motion::Board},
        {false, true, false, true, false, Motion::Board},
        {false, true, false, false, false, Motion::Settling},
        {true, true, true, true, true, Motion::Turn},
        {true, false, false, false, false, Motion::Turn},
    }};
    for (const MotionCase& c : cases)
        EXPECT_EQ(ScalePolicy::Classify(c.viewMoved, c.boardChanged, c.lightChanged, c.piecesMoving, c.piecesMoved),
                  c.motion)
            << c.viewMoved << c.boardChanged << c.lightChanged << c.piecesMoving << c.piecesMoved;
}

} // namespace
} // namespace engine::sdl
