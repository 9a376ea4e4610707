#pragma once

#include <string>

#include "engine/Component.h"

namespace quillmere {

class HexagonData;

// One line of a quest tooltip's legend: a hex type's picture and a word.
class UI_QuestTooltip_HexLegend : public engine::Component {
public:
    void Init(const HexagonData& hex, const std::string& text);
};

} // namespace quillmere
