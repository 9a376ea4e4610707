#pragma once

namespace quillmere {

// When a tweener starts by itself.
enum class TweenPlayTypes {
    None = 0, // plays only when asked
    PlayOnEnable = 1,
    PlayOnStart = 2,
};

// What a tweener does when its last segment has finished.
enum class TweenLoopTypes {
    None = 0,
    Looping = 1,
    PingPong = 2,
};

} // namespace quillmere
