#pragma once

namespace engine {

// Progress of a background scene load. Progress rises to 0.9 while the scene
// is prepared; with activation held back it stays there until
// allowSceneActivation is set, then the scene replaces the loaded ones at the
// end of a frame and the operation is done.
struct AsyncOperation {
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
};

} // namespace engine
