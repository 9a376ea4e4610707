#pragma once

#include "core/QuestData.h"

namespace quillmere {

class HexagonData;

// Have at least a number of hexes of one type, or fill the whole board.
class QuestData_Placement : public QuestData {
public:
    using QuestData::QuestData;

    bool FillAll() const { return fillAll; }
    const HexagonData* HexType() const { return hexType; }

    bool fillAll = false;
    const HexagonData* hexType = nullptr;
};

} // namespace quillmere
