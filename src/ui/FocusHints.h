#pragma once

#include <string>

namespace quillmere {

// The line at the foot of the screen that tells a player who plays with the
// keyboard or a controller which keys or buttons do something now.
class FocusHints {
public:
    enum class Context {
        // Buttons to press, and a page to go back from.
        Buttons,
        // Buttons to press with nowhere to go back to: the title, the level's end.
        Root,
        // The world map, whose world turns with keys of its own.
        Map,
        // The level's buttons, with its menu to open.
        Level,
        // A tray tile to pick, the tiles to turn, a tile to undo.
        Tray,
        // A tray tile carried over the board.
        Carrying,
        // A message being typed.
        Typing,
    };

    FocusHints() = delete;

    static std::string Words(Context context, bool controller);
};

} // namespace quillmere
