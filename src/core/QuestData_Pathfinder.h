#pragma once

#include <string>

#include "core/QuestData.h"

namespace quillmere {

class HexagonData;

// Join the board's start and end cells with a path of one type. The place
// names are used only in the sentence.
class QuestData_Pathfinder : public QuestData {
public:
    using QuestData::QuestData;

    const HexagonData* HexType() const { return hexType; }
    const std::string& StartName() const { return startName; }
    const std::string& EndName() const { return endName; }

    const HexagonData* hexType = nullptr;
    std::string startName;
    std::string endName;
};

} // namespace quillmere
