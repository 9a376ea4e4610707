#pragma once

namespace quillmere {

// Kinds of sound, each with its own volume.
enum class SoundTypes { NONE = 0, BGM = 1, SFX = 2 };

} // namespace quillmere
