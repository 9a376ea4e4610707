#pragma once

#include <vector>

#include "core/ContentRecord.h"

namespace quillmere {

class TileData;

// Every tile shape that tile lists may name, in database order.
class TileDatabase : public ContentRecord {
public:
    using ContentRecord::ContentRecord;

    const std::vector<const TileData*>& TileDatas() const { return tileDatas; }

    std::vector<const TileData*> tileDatas;
};

} // namespace quillmere
