/*
 * Turns the arrow keys, pad and left stick into focus steps, one call to Read per frame. Fresh
 * presses leave at once in the order of the direction table, while the first direction found held
 * is kept between calls with its held time, which drives the repeats.
 */
#include "ui/FocusMoves.h"

#include <algorithm>
#include <array>

#include "engine/Input.h"

namespace quillmere {

namespace {

using engine::KeyCode;

struct Direction {
    glm::vec2 move;
    std::array<KeyCode, 3> keys;
};

constexpr std::array<Direction, 4> kDirections{{
    {{0.0f, 1.0f}, {KeyCode::UpArrow, KeyCode::PadUp, KeyCode::StickUp}},
    {{0.0f, -1.0f}, {KeyCode::DownArrow, KeyCode::PadDown, KeyCode::StickDown}},
    {{-1.0f, 0.0f}, {KeyCode::LeftArrow, KeyCode::PadLeft, KeyCode::StickLeft}},
    {{1.0f, 0.0f}, {KeyCode::RightArrow, KeyCode::PadRight, KeyCode::StickRight}},
}};

template <class Test>
bool Any(const Direction& direction, Test test) {
    return std::any_of(direction.keys.begin(), direction.keys.end(), test);
}

} // namespace

std::vector<glm::vec2> FocusMoves::Read(const engine::Input& input, float unscaledDeltaTime) {
    std::vector<glm::vec2> moves;
    glm::vec2 held{0.0f};
    for (const Direction& direction : kDirections) {
        if (Any(direction, [&](KeyCode key) { return input.GetKeyDown(key); })) moves.push_back(direction.move);
        // With two directions held, only the earlier one in the table repeats: up and right held
        // together repeat up.
        if (held == glm::vec2(0.0f) && Any(direction, [&](KeyCode key) { return input.GetKey(key); }))
            held = direction.move;
    }
    // A fresh press, or a change of what is held, starts the pause again.
    if (!moves.empty() || held != m_Held) {
        m_Held = held;
        m_HeldFor = 0.0f;
        return moves;
    }
    if (held == glm::vec2(0.0f)) return moves;
    m_HeldFor += unscaledDeltaTime;
    if (m_HeldFor >= kRepeatDelay) {
        // Taking off the interval keeps the overshoot: 0.41 s becomes 0.29 s, so the next repeat
        // is due 0.11 s later.
        m_HeldFor -= kRepeatInterval;
        moves.push_back(held);
    }
    return moves;
}

} // namespace quillmere
