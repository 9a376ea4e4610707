/*
 * Turns a text script into timed input steps and plays them back into the engine's Input. Load
 * reads the file and passes its text to Parse, which checks each line and stores it as a Step, or
 * stops at the first fault with its line and column. Feed is then called once a frame: it first
 * releases what the previous call tapped or pressed, then feeds the steps that have come due.
 * m_Next marks the first step not yet fed, and m_PendingReleases carries the presses that still
 * need their release.
 */
#include "platform/sdl/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"

namespace engine::sdl {

namespace {

// The column counts from 1, for use in error messages.
struct Word {
    std::string text;
    int column = 0;
};

// Cuts a line at spaces and tabs and drops everything from a '#', even one that touches a word:
// "10%#left" yields "10%". In "0.5  down" the words have columns 1 and 6; a tab counts as one
// column.
std::vector<Word> Split(const std::string& line) {
    std::vector<Word> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
        if (at >= line.size() || line[at] == '#') break;
        const std::size_t begin = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '#') ++at;
        words.push_back({line.substr(begin, at - begin), static_cast<int>(begin) + 1});
    }
    return words;
}

// A finite number: a step at nan or infinite seconds would never be due.
bool Number(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it cannot use, so the end is compared as well:
    // "1.5s" is refused, as is an empty text.
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end && std::isfinite(value);
}

// A coordinate: pixels, or a percentage of the screen when it ends in '%'.
bool Coordinate(std::string text, float& value, bool& fraction) {
    // "50%" becomes 0.5 with the flag set, and "270" stays 270 without it. A lone "%" leaves an
    // empty text, which Number refuses. Values beyond the screen, such as "150%", are accepted.
    fraction = !text.empty() && text.back() == '%';
    if (fraction) text.pop_back();
    double number = 0.0;
    if (!Number(text, number)) return false;
    value = static_cast<float>(fraction ? number / 100.0 : number);
    return true;
}

using Action = InputScript::Step::Action;

// Names must match exactly, including case; on false the action is left as it was.
bool ActionNamed(const std::string& name, Action& action) {
    static const std::pair<const char*, Action> names[] = {
        {"down", Action::Down}, {"move", Action::Move},       {"up", Action::Up},      {"tap", Action::Tap},
        {"key", Action::Key},   {"keydown", Action::KeyDown}, {"keyup", Action::KeyUp}};
    for (const auto& [text, value] : names)
        if (name == text) {
            action = value;
            return true;
        }
    return false;
}

} // namespace

// Matches exactly, including case. None stands for an unknown name, which Parse reports as a
// fault.
KeyCode InputScript::KeyNamed(const std::string& name) {
    static const std::pair<const char*, KeyCode> names[] = {{"Escape", KeyCode::Escape},
                                                            {"R", KeyCode::R},
                                                            {"Z", KeyCode::Z},
                                                            {"LeftCtrl", KeyCode::LeftCtrl},
                                                            {"RightCtrl", KeyCode::RightCtrl},
                                                            {"F11", KeyCode::F11},
                                                            {"LeftArrow", KeyCode::LeftArrow},
                                                            {"RightArrow", KeyCode::RightArrow},
                                                            {"UpArrow", KeyCode::UpArrow},
                                                            {"DownArrow", KeyCode::DownArrow},
                                                            {"Space", KeyCode::Space},
                                                            {"Enter", KeyCode::Enter},
                                                            {"Backspace", KeyCode::Backspace},
                                                            {"Tab", KeyCode::Tab},
                                                            {"LeftShift", KeyCode::LeftShift},
                                                            {"PageUp", KeyCode::PageUp},
                                                            {"PageDown", KeyCode::PageDown},
                                                            {"PadA", KeyCode::PadA},
                                                            {"PadB", KeyCode::PadB},
                                                            {"PadStart", KeyCode::PadStart},
                                                            {"PadLeftShoulder", KeyCode::PadLeftShoulder},
                                                            {"PadRightShoulder", KeyCode::PadRightShoulder},
                                                            {"PadUp", KeyCode::PadUp},
                                                            {"PadDown", KeyCode::PadDown},
                                                            {"PadLeft", KeyCode::PadLeft},
                                                            {"PadRight", KeyCode::PadRight}};
    for (const auto& [text, key] : names)
        if (name == text) return key;
    return KeyCode::None;
}

bool InputScript::Load(const std::filesystem::path& file, std::string& error) {
    // A path that does not exist also gives false here, and is then reported by the failed open
    // below.
    std::error_code ignored;
    // A folder opens as a stream that reads nothing: it would pass for an empty script.
    if (std::filesystem::is_directory(file, ignored)) {
        error = file.string() + ": is a folder, not a script";
        return false;
    }
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return false;
    }
    std::stringstream text;
    // An empty file yields an empty text, which Parse accepts as a script without steps.
    text << in.rdbuf();
    return Parse(text.str(), file.string(), error);
}

bool InputScript::Parse(const std::string& text, const std::string& fileName, std::string& error) {
    // The old script and its position go first, so nothing of it is left even when the new text
    // has a fault. Releases still pending are dropped without being fed.
    m_Steps.clear();
    m_Next = 0;
    m_PendingReleases.clear();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // Reads the current line number by reference and returns false, so a caller can report and
    // leave in one statement.
    auto fail = [&](int column, const std::string& message) {
        error = fileName + ":" + std::to_string(number) + ":" + std::to_string(column) + ": " + message;
        return false;
    };
    while (std::getline(lines, line)) {
        ++number;
        // Scripts written on Windows end their lines with a carriage return.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto words = Split(line);
        // Blank lines and pure comments are skipped, but were already counted, so reported line
        // numbers match the file.
        if (words.empty()) continue;
        Step step;
        step.line = number;
        if (!Number(words[0].text, step.time) || step.time < 0.0)
            return fail(words[0].column, "expected a time in seconds, found \"" + words[0].text + "\"");
        // Nothing stands where the word is missing, so the column points just past the end of the
        // line.
        if (words.size() < 2) return fail(static_cast<int>(line.size()) + 1, "expected an action after the time");
        if (!ActionNamed(words[1].text, step.action))
            return fail(words[1].column, "unknown action \"" + words[1].text + "\"");
        const bool keyed = step.action == Action::Key || step.action == Action::KeyDown || step.action == Action::KeyUp;
        // Counts the time and the action too: a key step has one argument, a pointer step has x
        // and y.
        const std::size_t wanted = keyed ? 3 : 4;
        if (words.size() < wanted)
            return fail(static_cast<int>(line.size()) + 1, keyed ? "expected a key name" : "expected x and y");
        // The word at index wanted is the first one too many, so the message points there.
        if (words.size() > wanted) return fail(words[wanted].column, "unexpected \"" + words[wanted].text + "\"");
        if (keyed) {
            step.key = KeyNamed(words[2].text);
            if (step.key == KeyCode::None) return fail(words[2].column, "unknown key \"" + words[2].text + "\"");
        } else {
            for (int axis = 0; axis < 2; ++axis) {
                bool fraction = false;
                if (!Coordinate(words[2 + axis].text, step.position[axis], fraction))
                    return fail(words[2 + axis].column, "expected a number or a percentage");
                step.fraction[axis] = fraction;
            }
        }
        // Equal times are allowed and keep their written order. Feed relies on this sorting, as it
        // stops at the first step that is not yet due, and Length takes the last step's time as
        // the end.
        if (!m_Steps.empty() && step.time < m_Steps.back().time)
            return fail(words[0].column, "steps must be in time order");
        m_Steps.push_back(step);
    }
    return true;
}

void InputScript::Feed(Runtime& runtime, double now) {
    Input& input = runtime.Get<Input>();
    const Screen& screen = runtime.Get<Screen>();
    // Read on each call, so a percentage refers to the screen size of the frame in which its step
    // is fed.
    const glm::vec2 size{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
    constexpr int finger = 0;
    // Releases come before new steps, so that a key pressed last frame and due again now goes up
    // before it goes down.
    for (const Step& step : m_PendingReleases) {
        if (step.action == Action::Tap) {
            input.FeedTouch(finger, TouchPhase::Ended, step.position);
            input.FeedMouseButton(0, false);
        } else {
            input.FeedKey(step.key, false);
        }
    }
    // Must be emptied before the loop below, which queues this frame's presses in the same vector
    // for the next call.
    m_PendingReleases.clear();
    // A slow frame catches up on several steps at once. With steps at 0.5, 0.6 and 0.7, a call at
    // 0.65 feeds the first two and leaves the third.
    for (; m_Next < m_Steps.size() && m_Steps[m_Next].time <= now; ++m_Next) {
        // Works on a copy, so the stored step keeps its fraction. On a screen 1280 wide, 50%
        // becomes 640 in the copy alone.
        Step step = m_Steps[m_Next];
        for (int axis = 0; axis < 2; ++axis)
            if (step.fraction[axis]) step.position[axis] *= size[axis];
        switch (step.action) {
        case Action::Down:
        case Action::Tap:
            // The pointer moves before the button goes down, so the press lands at the new
            // position. Each pointer step is fed both as a touch and as the mouse.
            input.FeedMousePosition(step.position);
            input.FeedTouch(finger, TouchPhase::Began, step.position);
            input.FeedMouseButton(0, true);
            // The queued copy already holds pixels, so the release lands where the press did even
            // if the screen changes size in between.
            if (step.action == Action::Tap) m_PendingReleases.push_back(step);
            break;
        case Action::Move:
            input.FeedMousePosition(step.position);
            input.FeedTouch(finger, TouchPhase::Moved, step.position);
            break;
        case Action::Up:
            input.FeedMousePosition(step.position);
            input.FeedTouch(finger, TouchPhase::Ended, step.position);
            input.FeedMouseButton(0, false);
            break;
        case Action::Key:
            input.FeedKey(step.key, true);
            // Held until the next call, so the key is down for one frame and Finished stays false
            // until it is released.
            m_PendingReleases.push_back(step);
            break;
        // Nothing is queued here: the release is left to a later keyup step.
        case Action::KeyDown:
            input.FeedKey(step.key, true);
            break;
        case Action::KeyUp:
            input.FeedKey(step.key, false);
            break;
        }
    }
}

} // namespace engine::sdl
