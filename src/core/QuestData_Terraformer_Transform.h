#pragma once

#include "core/QuestData_Terraformer.h"

namespace quillmere {

class HexagonData;

// A terraformer that, once complete, turns its group and the hexes around it
// into new types.
class QuestData_Terraformer_Transform : public QuestData_Terraformer {
public:
    using QuestData_Terraformer::QuestData_Terraformer;

    const HexagonData* TransformedContiguous() const { return transformedContiguous; }
    const HexagonData* TransformedSurrounded() const { return transformedSurrounded; }
    bool SurroundedTransformsPermanently() const { return surroundedTransformsPermanently; }

    const HexagonData* transformedContiguous = nullptr;
    const HexagonData* transformedSurrounded = nullptr;
    bool surroundedTransformsPermanently = false;
};

} // namespace quillmere
