#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Template.h"

namespace quillmere {

// The tray button of one tile shape: its hexes laid out as the shape lies on
// a pointy-topped board, centred on the button, on a pivot that turns them.
class TrayTileLayout {
public:
    TrayTileLayout() = delete;

    // Distance from a hex's centre to its corner, in canvas units: three in a
    // row, turned any way, stay on their plate.
    static constexpr float kHexRadius = 50.0f;
    // The side of the plate under each tile.
    static constexpr float kPlate = 280.0f;
    // How far from the button's centre a hex may reach.
    static constexpr float kReach = 140.0f;

    // The hexes' cube offsets in the shape's order, which is the order of the tile's hex types.
    static engine::Template ForShape(const std::string& name, const std::vector<glm::ivec3>& hexOffsets);
    // Where each hex sits, centred on the shape's middle.
    static std::vector<glm::vec2> HexPositions(const std::vector<glm::ivec3>& hexOffsets);
};

} // namespace quillmere
