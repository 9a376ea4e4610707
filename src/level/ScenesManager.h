#pragma once

#include <cstdint>
#include <string>

#include "core/SceneType.h"
#include "core/Singleton.h"
#include "engine/Routine.h"

namespace quillmere {

class SceneData;

// Changes the active scene: to the current level's scene, or to the menu or
// loading scene. A change replaces every loaded scene; the new one loads in
// the background while frames go on and is activated once it is ready.
class ScenesManager : public Singleton<ScenesManager> {
public:
    // Authored: the records naming the menu and the loading scene.
    const SceneData* scn_Menu = nullptr;
    const SceneData* scn_Loading = nullptr;

    // Loads the current level's scene; loading it while it is the active scene
    // is a restart, which first sets the level's quest progress back to 0. The
    // index reaches only the scene-name queries, which do not use it either.
    // Returns at once; the change completes in later frames.
    void ChangeScene(std::int32_t levelIndex);
    // Loads the menu or the loading scene; nothing for GAME.
    void ChangeScene(SceneType sceneType);

    // The scene name of the current level.
    std::string GetSceneName(std::int32_t levelIndex) const;
    bool IsSceneActive(std::int32_t levelIndex) const;
    // Recognises the menu and loading scenes by their records' own names; a
    // level scene is never recognised this way.
    bool IsSceneOfType(SceneType sceneType) const;

    // Starts loading the scene with its activation held back, allows the
    // activation once the engine reports it ready, and ends when it is done.
    static engine::Routine LoadingScene(std::string sceneName);

private:
    engine::Routine ChangeLevelScene(std::int32_t levelIndex);
};

} // namespace quillmere
