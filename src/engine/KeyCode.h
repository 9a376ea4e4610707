#pragma once

namespace engine {

// The keys the game reads on the desktop.
enum class KeyCode {
    None,
    Escape,
    R,
    Z,
    LeftCtrl,
    RightCtrl,
    F11,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Space,
    Enter,
    Backspace,
    Count,
};

} // namespace engine
