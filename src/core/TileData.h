#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/ContentRecord.h"
#include "core/TemplateRef.h"

namespace quillmere {

// One tile shape. `hexOffsets` holds the cube coordinates of each hex relative
// to the tile's pivot, in the order of the controller template's hexes, so the
// template and any geometric fit test are built from the same cells.
class TileData : public ContentRecord {
public:
    using ContentRecord::ContentRecord;

    const std::string& TileName() const { return tileName; }
    const TemplateRef& ControllerPrefab() const { return tileControllerPrefab; }
    const TemplateRef& UIPrefab() const { return UITilePrefab; }
    std::int32_t HexCount() const { return hexCount; }
    const std::vector<glm::ivec3>& HexOffsets() const { return hexOffsets; }

    std::string tileName;
    TemplateRef tileControllerPrefab;
    TemplateRef UITilePrefab;
    std::int32_t hexCount = 0;
    std::vector<glm::ivec3> hexOffsets;
};

} // namespace quillmere
