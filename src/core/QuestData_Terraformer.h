#pragma once

#include <vector>

#include "core/QuestData.h"
#include "core/TemplateRef.h"
#include "rules/EdgeTerraformerTypes.h"

namespace quillmere {

class HexagonData;

// Build a connected group of hexes of the contiguous types, optionally in a
// line, surrounded by given types, touching given types, or on the edge.
class QuestData_Terraformer : public QuestData {
public:
    using QuestData::QuestData;

    const std::vector<const HexagonData*>& ContiguousRequired() const { return contiguousRequired; }
    const std::vector<const HexagonData*>& SurroundedRequired() const { return surroundedRequired; }
    const std::vector<const HexagonData*>& AdjacentsRequired() const { return adjacentsRequired; }
    bool InLine() const { return inLine; }
    EdgeTerraformerTypes EdgeType() const { return edgeType; }
    const TemplateRef& VFX_OnTerraform() const { return vfx_OnTerraform; }

    std::vector<const HexagonData*> contiguousRequired;
    std::vector<const HexagonData*> surroundedRequired;
    std::vector<const HexagonData*> adjacentsRequired;
    bool inLine = false;
    EdgeTerraformerTypes edgeType = EdgeTerraformerTypes::IGNORE;
    TemplateRef vfx_OnTerraform;
};

} // namespace quillmere
