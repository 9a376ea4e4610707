#pragma once

#include "core/TemplateRef.h"

namespace quillmere {

// One look of a hex type: its cap template, and the look's upper bound on the
// cumulative scale from 0 to 1 used by the percentage choice.
struct HexagonViewSpawn {
    TemplateRef hexCap;
    float spawnPercentage = 0.0f;
};

} // namespace quillmere
