#pragma once

#include <vector>

#include "rules/BoardModel.h"
#include "rules/EdgeTerraformerTypes.h"

namespace quillmere {

// One quest of a level as the rules read it: what is measured and how, with
// plain values copied from the quest records.
struct QuestRule {
    enum class Kind { None, Placement, Terraformer, Pathfinder };

    Kind kind = Kind::None;
    int size = 0;
    bool hidden = false;
    // Placement: the whole board, or `type` counted. Pathfinder: the path's type.
    bool fillAll = false;
    HexType type = nullptr;
    // Terraformer.
    std::vector<HexType> contiguous;
    std::vector<HexType> surrounded;
    std::vector<HexType> adjacents;
    bool inLine = false;
    EdgeTerraformerTypes edge = EdgeTerraformerTypes::IGNORE;
    // The mark the group's hexes receive when the quest completes.
    TerraformMark terraform = nullptr;
    // A transforming terraformer: the new types of the centre and of the hexes
    // around it, and whether offered tiles turn the surrounding types too.
    bool transform = false;
    HexType transformedContiguous = nullptr;
    HexType transformedSurrounded = nullptr;
    bool permanent = false;

    friend bool operator==(const QuestRule&, const QuestRule&) = default;
};

} // namespace quillmere
