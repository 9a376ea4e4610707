/*
 * Counts cells afresh on each call, keeping no totals.
 */
#include "content/LevelBoard.h"

#include <algorithm>

#include "core/HexagonData.h"

namespace quillmere {

int LevelBoard::ObstacleCount() const {
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](const BoardCell& c) { return c.isObstacle; }));
}

int LevelBoard::StartingHexCount() const {
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](const BoardCell& c) {
        // A replaceable hex counts only on an obstacle cell; the null test must precede
        // IsReplaceable.
        return c.startingHex && (c.isObstacle || !c.startingHex->IsReplaceable());
    }));
}

} // namespace quillmere
