#pragma once

namespace quillmere {

// Marks the two end cells of a pathfinder quest.
enum class PathfinderTypes { None = 0, Start = 1, End = 2 };

} // namespace quillmere
