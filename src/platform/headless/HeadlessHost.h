#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/KeyCode.h"
#include "engine/Runtime.h"

namespace engine::headless {

// Runs the engine without a window: a fixed screen size, a seeded generator,
// frames of a fixed length, and touches and keys played from a script. The
// same script and seed give the same frames, so tests and the bot can drive
// the game exactly as a player would.
class HeadlessHost {
public:
    struct Options {
        int width = 1080;
        int height = 1920;
        std::uint32_t seed = 1;
        float frameSeconds = 1.0f / 60.0f;
    };

    HeadlessHost();
    explicit HeadlessHost(Options options);

    Runtime& GetRuntime() { return *m_Runtime; }
    const Options& GetOptions() const { return m_Options; }

    void RunFrames(int frames);
    // Runs frames until the condition holds; false when the budget ran out first.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);
    void RunSeconds(float seconds);

    // The first finger, in screen pixels (origin bottom left). Each call is
    // seen at the start of the next frame.
    void Press(glm::vec2 position);
    void MoveTo(glm::vec2 position);
    void Release();
    // A press, `holdFrames` frames held still, and a release.
    void Tap(glm::vec2 position, int holdFrames = 1);
    // Press at `from`, move to `to` in `frames` even steps (one per frame), release.
    void Drag(glm::vec2 from, glm::vec2 to, int frames, bool release = true);
    void Key(KeyCode key, int holdFrames = 1);

    bool Pressed() const { return m_Pressed; }
    glm::vec2 PointerPosition() const { return m_Position; }

private:
    void Frame();

    Options m_Options;
    std::unique_ptr<Runtime> m_Runtime;
    glm::vec2 m_Position{0.0f};
    bool m_Pressed = false;
};

} // namespace engine::headless
