#pragma once

#include <map>

#include "rules/PathfinderTypes.h"

namespace quillmere {

class HexagonData;

// What one character of a board drawing stands for.
struct BoardLegendEntry {
    bool isObstacle = false;
    PathfinderTypes pathfinderType = PathfinderTypes::None;
    const HexagonData* hex = nullptr;
};

// Characters of a board drawing; '.' (an empty cell) and '#' (an obstacle)
// are known to every board unless its legend says otherwise.
using BoardLegend = std::map<char, BoardLegendEntry>;

} // namespace quillmere
