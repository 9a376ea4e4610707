#pragma once

#include <string>

namespace quillmere {

// Names a scene: `scene` refers to the scene asset (by the name it is
// registered under), `sceneName` may give another name to load it by.
struct SceneInfo {
    std::string scene;
    std::string sceneName;

    const std::string& SceneObject() const { return scene; }
    // `sceneName` when it is set, else the referenced scene's own name.
    const std::string& SceneName() const { return sceneName.empty() ? scene : sceneName; }
    void ResetScene() {
        scene.clear();
        sceneName.clear();
    }
};

} // namespace quillmere
