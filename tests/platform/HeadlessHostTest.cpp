/*
 * Checks that the headless host plays scripted touches frame by frame and that a run can be
 * repeated exactly. One test compares journals written by a component inside the runtime, so
 * touches and random draws are both covered; the other reads the input directly after each frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Screen.h"
#include "platform/headless/HeadlessHost.h"

using namespace engine;
using engine::headless::HeadlessHost;

namespace {

// Writes down, every frame, the first touch and a random draw.
class Journal : public Component {
public:
    // Belongs to the caller, who must set it before the first frame and keep it alive as long as
    // frames run.
    std::vector<std::string>* lines = nullptr;
    void Update() override {
        Input& input = Runtime::Current().Get<Input>();
        std::string line = std::to_string(Time::FrameCount()) + ":";
        if (input.TouchCount() > 0) {
            Touch touch = input.GetTouch(0);
            line += std::to_string(static_cast<int>(touch.phase)) + "@" + std::to_string(static_cast<int>(touch.position.x)) +
                    "," + std::to_string(static_cast<int>(touch.position.y));
        }
        // Drawn whether or not there is a touch, so the random sequence moves on once a frame.
        // Frame 5 without a touch and with a draw of 412 reads "5::412".
        line += ":" + std::to_string(Runtime::Current().GetRandom().Range(0, 1000));
        lines->push_back(line);
    }
};

std::vector<std::string> PlayScript(std::uint32_t seed) {
    // Declared before the host, so it outlives the component that writes into it.
    std::vector<std::string> lines;
    HeadlessHost host({540, 960, seed, 1.0f / 60.0f});
    host.GetRuntime().CreateObject("journal").AddComponent<Journal>().lines = &lines;
    host.Tap({100, 200}, 3);
    host.Drag({10, 10}, {110, 60}, 4);
    host.RunFrames(2);
    return lines;
}

} // namespace

TEST(HeadlessHost, TheSameScriptAndSeedGiveTheSameFrames) {
    std::vector<std::string> first = PlayScript(7);
    EXPECT_EQ(first, PlayScript(7));
    // The touches are the same for both seeds, so the difference has to come from the random
    // draws.
    EXPECT_NE(first, PlayScript(8));
}

TEST(HeadlessHost, ScriptedTouchesShowTheirPhasesFrameByFrame) {
    HeadlessHost host({540, 960, 1, 0.1f});
    EXPECT_EQ(host.GetRuntime().Get<Screen>().Width(), 540);
    Input& input = host.GetRuntime().Get<Input>();
    host.Press({50, 60});
    host.RunFrames(1);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    host.RunFrames(1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    host.MoveTo({70, 60});
    host.RunFrames(1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    host.Release();
    // A lifted touch is still listed for one frame as Ended and is gone in the next.
    host.RunFrames(1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    host.RunFrames(1);
    EXPECT_EQ(input.TouchCount(), 0);
    // Five frames of 0.1 seconds make 0.5, so Press, MoveTo and Release take no time of their own.
    EXPECT_NEAR(host.GetRuntime().GetClock().time, 0.5, 1e-6);
}
