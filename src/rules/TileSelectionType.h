#pragma once

namespace quillmere {

// How a tutorial level refills its offer.
enum class TileSelectionType { REFRESH = 0, SEQUENCE = 1, DEFAULT = 2 };

} // namespace quillmere
