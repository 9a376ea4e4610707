#pragma once

namespace engine {

// The keys the game reads on the desktop, and a game controller's buttons:
// its left stick pushed past the middle counts as four more buttons.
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
    Tab,
    LeftShift,
    RightShift,
    PageUp,
    PageDown,
    PadA,
    PadB,
    PadX,
    PadY,
    PadBack,
    PadStart,
    PadLeftShoulder,
    PadRightShoulder,
    PadUp,
    PadDown,
    PadLeft,
    PadRight,
    StickUp,
    StickDown,
    StickLeft,
    StickRight,
    Count,
};

} // namespace engine
