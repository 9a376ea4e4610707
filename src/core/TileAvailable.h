#pragma once

namespace quillmere {

// Number of tiles a tutorial level offers at once; the value is the count.
enum class TileAvailable { ONE = 1, TWO = 2, THREE = 3 };

} // namespace quillmere
