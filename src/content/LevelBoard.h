#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "rules/Coordinates.h"
#include "rules/PathfinderTypes.h"

namespace quillmere {

class HexagonData;

// One cell of a drawn board, in the order the board set-up walks the cells.
struct BoardCell {
    glm::vec3 position{0.0f};
    bool isObstacle = false;
    PathfinderTypes pathfinderType = PathfinderTypes::None;
    // The type of the hex the cell starts with, or null.
    const HexagonData* startingHex = nullptr;
    // Where the cell's character stands in the level file.
    int line = 0;
    int column = 0;
    // The coordinates the set-up will derive for the cell.
    Coordinates coords;
};

// A level's board as drawn in its file: the cells in walk order (rows from
// the bottom up, each left to right, when pointy-topped; columns from the
// left, each bottom to top, when flat-topped) with their world positions,
// centred on the origin.
struct LevelBoard {
    std::string file;
    bool flatCoords = false;
    std::vector<BoardCell> cells;

    int ObstacleCount() const;
    // Cells that start with a hex of a type that cannot be covered.
    int StartingHexCount() const;
};

} // namespace quillmere
