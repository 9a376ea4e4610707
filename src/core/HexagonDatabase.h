#pragma once

#include <vector>

#include "core/ContentRecord.h"

namespace quillmere {

class HexagonData;

// Every hex terrain type that tile lists may name, in database order.
class HexagonDatabase : public ContentRecord {
public:
    using ContentRecord::ContentRecord;

    const std::vector<const HexagonData*>& HexDatas() const { return hexDatas; }

    std::vector<const HexagonData*> hexDatas;
};

} // namespace quillmere
