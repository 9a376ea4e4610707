#pragma once

#include "engine/GameObject.h"
#include "ui/UI_TilesHandler.h"

namespace quillmere {

class UI_Game;

// The tile tray along the foot of the screen, within thumb reach: the
// offered tiles in a centred row, the undo button above its left end and the
// rotate button above its right end, sliding away below the screen while a
// tile is being placed. The menu button sits in the upper left corner.
class TrayLayout {
public:
    TrayLayout() = delete;

    static constexpr float kHeight = 430.0f;
    static constexpr float kTileCell = 290.0f;
    // Between two tiles' cells, so neighbouring tiles never read as one.
    static constexpr float kTileGap = 40.0f;

    static UI_TilesHandler& Build(engine::GameObject& screen, UI_Game& game);
};

} // namespace quillmere
