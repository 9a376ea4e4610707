#pragma once

#include <utility>
#include <vector>

#include "board/Coordinates.h"

namespace quillmere {

class HexagonData;
class Tile;

// One placement the bot can make: an offered tile with its pivot on a cell,
// turned by some steps of 60 degrees, and the hexes it would lay (board cell
// index and type).
struct BotMove {
    const Tile* tile = nullptr;
    Coordinates pivot;
    int turns = 0;
    std::vector<std::pair<int, const HexagonData*>> hexes;
};

} // namespace quillmere
