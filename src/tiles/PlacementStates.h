#pragma once

namespace quillmere {

// What the placement driver is doing. `Burning` is never entered.
enum class PlacementStates { None = 0, Placing = 1, Burning = 2 };

} // namespace quillmere
