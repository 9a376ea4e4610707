#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/KeyCode.h"

namespace engine {
class Runtime;
}

namespace engine::sdl {

// Timed touches and keys read from a text file, one step a line:
//
//     # seconds  action  arguments
//     0.5  down  270 480      first finger down at a pixel (origin bottom left)
//     0.6  move  50% 40%      positions may be fractions of the screen
//     0.7  up    50% 40%
//     1.0  tap   10% 90%      down now, up one frame later
//     1.5  key   R            pressed now, released one frame later
//     2.0  keydown Escape     and keyup, for longer holds
//     2.5  key   PadA         a controller's buttons (PadA, PadB, PadStart, PadUp,
//                             PadLeftShoulder ...) are keys too
//
// Steps are fed to the engine's input at the first frame that starts at or
// after their time, in the order written.
class InputScript {
public:
    struct Step {
        double time = 0.0;
        enum class Action { Down, Move, Up, Tap, Key, KeyDown, KeyUp } action = Action::Down;
        glm::vec2 position{0.0f};
        // Which coordinates are fractions of the screen rather than pixels.
        glm::bvec2 fraction{false};
        KeyCode key = KeyCode::None;
        int line = 0;
    };

    // False with the file, line and column of the first fault in `error`.
    bool Load(const std::filesystem::path& file, std::string& error);
    bool Parse(const std::string& text, const std::string& fileName, std::string& error);

    // Feeds every step due by `now` (game seconds since the script began).
    void Feed(Runtime& runtime, double now);
    bool Finished() const { return m_Next >= m_Steps.size() && m_PendingReleases.empty(); }
    const std::vector<Step>& Steps() const { return m_Steps; }
    // Seconds at which the last step is due.
    double Length() const { return m_Steps.empty() ? 0.0 : m_Steps.back().time; }

    static KeyCode KeyNamed(const std::string& name);

private:
    std::vector<Step> m_Steps;
    std::size_t m_Next = 0;
    // Taps and key presses release on the frame after they were fed.
    std::vector<Step> m_PendingReleases;
};

} // namespace engine::sdl
