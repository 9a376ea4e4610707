#pragma once

namespace quillmere {

// The condition a terraformer quest puts on the board's edge.
enum class EdgeTerraformerTypes { IGNORE = 0, NONE = 1, MIN_ONE = 2, MAJORITY = 3, ALL = 4 };

} // namespace quillmere
