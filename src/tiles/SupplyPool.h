#pragma once

#include <cstdint>
#include <vector>

#include "rules/GameModes.h"
#include "rules/SupplyModel.h"
#include "rules/TileSelectionType.h"
#include "tiles/TilePoolItem.h"

namespace quillmere {

class TileData;

// The supply's rules over a parsed pool: each shape once, in order of its
// first line, with its hex offsets, and each line's hex types and weight.
class SupplyPool {
public:
    SupplyPool() = delete;

    static SupplyModel Model(const std::vector<TilePoolItem>& pool, GameModes mode, TileSelectionType selection,
                             int slots, std::uint32_t seed);
    // The shape's number in the model (by name), -1 when no line has it.
    static int ShapeIndex(const SupplyModel& model, const TileData& shape);
};

} // namespace quillmere
