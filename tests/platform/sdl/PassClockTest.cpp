/*
 * Drives a clock through two frames with nested scopes and then checks its totals, where each draw
 * must land on the innermost pass open at the time.
 */
#include <gtest/gtest.h>

#include "platform/sdl/PassClock.h"

namespace engine::sdl {
namespace {

const PassCost& Of(const PassClock& clock, Pass pass) {
    return clock.Totals()[static_cast<std::size_t>(pass)];
}

// Untimed, the clock only counts, so it needs no GL.
TEST(PassClockTest, CountsEachPassOwnDrawsAndFrames) {
    PassClock clock;
    for (int frame = 0; frame < 2; ++frame) {
        clock.BeginFrame(Pass::Prepare);
        clock.Switch(Pass::Opaque);
        clock.Drew(10);
        {
            PassClock::Scope layer(clock, Pass::Layer);
            clock.Drew(3);
        }
        // Back in the pass the scope left.
        clock.Drew(5);
        if (frame == 1) {
            PassClock::Scope shadows(clock, Pass::Shadows);
            clock.Drew(7);
        }
        clock.EndFrame();
    }
    // Opaque draws twice a frame, 10 triangles before the layer's scope and 5 after it, so two
    // frames give 4 draws and 30 triangles.
    EXPECT_EQ(Of(clock, Pass::Opaque).draws, 4);
    EXPECT_EQ(Of(clock, Pass::Opaque).triangles, 30);
    EXPECT_EQ(Of(clock, Pass::Opaque).frames, 2);
    EXPECT_EQ(Of(clock, Pass::Layer).triangles, 6);
    EXPECT_EQ(Of(clock, Pass::Shadows).draws, 1);
    EXPECT_EQ(Of(clock, Pass::Shadows).frames, 1) << "a pass counts the frames it ran in";
    // BeginFrame alone makes Prepare count as run, though nothing is drawn in it.
    EXPECT_EQ(Of(clock, Pass::Prepare).frames, 2);
    EXPECT_EQ(Of(clock, Pass::Smoothing).frames, 0);
    EXPECT_EQ(Of(clock, Pass::Opaque).milliseconds, 0.0) << "untimed";
}

} // namespace
} // namespace engine::sdl
