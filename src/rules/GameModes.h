#pragma once

namespace quillmere {

// How a level offers its tiles: a weighted pool drawn from the tile list, a
// puzzle, or a tutorial's fixed offer (whose hidden quests count as achieved).
enum class GameModes { DefaultCSV = 0, Puzzle = 1, Tutorial = 2 };

} // namespace quillmere
