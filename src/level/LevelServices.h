#pragma once

#include <vector>

namespace quillmere {

class GridSlot;

// Connects the services below the level flow to the ones above them, in the
// current runtime. The level flow does it when it wakes; a test that plays a
// board without the level flow connects the board itself.
class LevelServices {
public:
    LevelServices() = delete;

    // The board's setup starts the weather (before `GridSetup`) and the quest
    // evaluation (after it), and a terraform measures the quests again.
    static void ConnectBoard();
    // The services read the world, the level and its quests' progress from
    // the level flow's service (`GameManager`), as long as there is one.
    static void ConnectLevelFlow();

    // A tile laid on the cells, before anything else hears of it: the grid
    // (free cells, relief, joints), then the quests, then the weather.
    static void Place(const std::vector<GridSlot*>& cells);
    // Undoes the last placement in the mirror order: the weather steps back,
    // the tile supply takes the tile off, the grid frees its cells and gives
    // back the hexes it covered, and the quests, which measure the board as it
    // now stands, come last. Nothing happens when the supply has no tile to
    // take back.
    static void UndoLastPlacement();
};

} // namespace quillmere
