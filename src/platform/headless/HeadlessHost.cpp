/*
 * Drives a runtime by hand, one fixed-length step at a time, and feeds it scripted pointer and key
 * input between steps. Press, MoveTo and Release only queue input and remember the pointer state,
 * while Tap, Drag and Key also run the frames that let the engine see each change. All frame
 * running ends up in Frame.
 */
#include "platform/headless/HeadlessHost.h"

#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/ScreenCapture.h"

namespace engine::headless {

HeadlessHost::HeadlessHost() : HeadlessHost(Options{}) {}

HeadlessHost::HeadlessHost(Options options) : m_Options(options), m_Runtime(std::make_unique<Runtime>()) {
    m_Runtime->GetRandom().SetSeed(options.seed);
    m_Runtime->Get<Screen>().SetSize(options.width, options.height);
    m_Runtime->Get<Input>();
}

void HeadlessHost::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
}

// The condition is tested before each frame and once more after the last, so a budget of 0 still
// tests it once and a condition met by the final frame counts.
bool HeadlessHost::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Frame();
    }
    return condition();
}

// Nothing is drawn, so the cameras are done as soon as the frame's steps are;
// a picture asked for then is the engine's blank one.
void HeadlessHost::Frame() {
    m_Runtime->Step(m_Options.frameSeconds);
    if (m_Runtime->Has<ScreenCapture>()) m_Runtime->Get<ScreenCapture>().EndCameraRendering();
}

void HeadlessHost::RunSeconds(float seconds) {
    // Rounds to the nearest whole frame, with at least one: at 60 frames a second, 0.1 seconds
    // gives 6 frames and 0.004 seconds gives 1.
    int frames = static_cast<int>(seconds / m_Options.frameSeconds + 0.5f);
    RunFrames(frames < 1 ? 1 : frames);
}

void HeadlessHost::Press(glm::vec2 position) {
    m_Position = position;
    m_Pressed = true;
    Input& input = m_Runtime->Get<Input>();
    input.FeedMousePosition(position);
    input.FeedTouch(0, TouchPhase::Began, position);
}

void HeadlessHost::MoveTo(glm::vec2 position) {
    m_Position = position;
    Input& input = m_Runtime->Get<Input>();
    input.FeedMousePosition(position);
    // Without a press only the mouse position moves; no touch exists to be moved.
    if (m_Pressed) input.FeedTouch(0, TouchPhase::Moved, position);
}

void HeadlessHost::Release() {
    if (!m_Pressed) return;
    m_Pressed = false;
    // The touch ends where the pointer last was, since Release takes no position.
    m_Runtime->Get<Input>().FeedTouch(0, TouchPhase::Ended, m_Position);
}

void HeadlessHost::Tap(glm::vec2 position, int holdFrames) {
    Press(position);
    // At least one frame must pass here, or the touch would begin and end within the same frame.
    RunFrames(holdFrames < 1 ? 1 : holdFrames);
    Release();
    RunFrames(1);
}

void HeadlessHost::Drag(glm::vec2 from, glm::vec2 to, int frames, bool release) {
    Press(from);
    RunFrames(1);
    int steps = frames < 1 ? 1 : frames;
    for (int i = 1; i <= steps; ++i) {
        // Each position is computed from the start point, so steps don't add up rounding errors:
        // from 0 to 100 in 4 steps gives 25, 50, 75, 100.
        MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        RunFrames(1);
    }
    if (!release) return;
    Release();
    RunFrames(1);
}

void HeadlessHost::Key(KeyCode key, int holdFrames) {
    Input& input = m_Runtime->Get<Input>();
    input.FeedKey(key, true);
    RunFrames(holdFrames < 1 ? 1 : holdFrames);
    input.FeedKey(key, false);
    RunFrames(1);
}

} // namespace engine::headless
