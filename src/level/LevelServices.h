#pragma once

namespace quillmere {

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
};

} // namespace quillmere
