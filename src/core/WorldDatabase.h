#pragma once

#include <vector>

#include "core/ContentRecord.h"

namespace quillmere {

class WorldData;

// All worlds in play order; a world's position is its world index everywhere.
class WorldDatabase : public ContentRecord {
public:
    using ContentRecord::ContentRecord;

    const std::vector<const WorldData*>& Worlds() const { return worlds; }

    std::vector<const WorldData*> worlds;
};

} // namespace quillmere
