/*
 * Turns a request for a level, menu or loading scene into a coroutine that loads a scene by name.
 * The level path first resets quest progress when its scene is already active, then both paths end
 * in LoadingScene, which waits frame by frame until the load is done. Level names come from
 * GameManager's current level, the others from the scene records.
 */
#include "level/ScenesManager.h"

#include "core/LevelData.h"
#include "core/SceneData.h"
#include "engine/Runtime.h"
#include "level/GameManager.h"

namespace quillmere {

void ScenesManager::ChangeScene(std::int32_t levelIndex) {
    StartCoroutine(ChangeLevelScene(levelIndex));
}

engine::Routine ScenesManager::ChangeLevelScene(std::int32_t levelIndex) {
    if (IsSceneActive(levelIndex))
        if (GameManager* game = GameManager::Instance()) game->ResetQuestsProgress();
    co_await LoadingScene(GetSceneName(levelIndex));
}

void ScenesManager::ChangeScene(SceneType sceneType) {
    const SceneData* record = nullptr;
    if (sceneType == SceneType::MENU) record = scn_Menu;
    if (sceneType == SceneType::LOADING) record = scn_Loading;
    // These two are loaded by their authored scene name, without falling back
    // to the referenced scene.
    if (record) StartCoroutine(LoadingScene(record->sceneInfo.sceneName));
}

std::string ScenesManager::GetSceneName(std::int32_t /*levelIndex*/) const {
    const GameManager* game = GameManager::Instance();
    const LevelData* level = game ? game->CurrentLevel() : nullptr;
    // With no game or no current level the name is empty.
    return level ? level->SceneInfo().SceneName() : std::string();
}

bool ScenesManager::IsSceneActive(std::int32_t levelIndex) const {
    return engine::Runtime::Current().ActiveScene().Name() == GetSceneName(levelIndex);
}

bool ScenesManager::IsSceneOfType(SceneType sceneType) const {
    const SceneData* record = nullptr;
    if (sceneType == SceneType::MENU) record = scn_Menu;
    if (sceneType == SceneType::LOADING) record = scn_Loading;
    return record && engine::Runtime::Current().ActiveScene().Name() == record->RecordName();
}

// The name is taken by value so the coroutine owns a copy that outlives the caller's string across
// the frames it waits.
engine::Routine ScenesManager::LoadingScene(std::string sceneName) {
    std::shared_ptr<engine::AsyncOperation> load = engine::Runtime::Current().LoadSceneAsync(sceneName);
    load->allowSceneActivation = false;
    while (!load->isDone) {
        // Reaching 0.9 only lifts the hold; the loop goes on until isDone.
        if (load->progress >= 0.9f) load->allowSceneActivation = true;
        co_await engine::NextFrame{};
    }
}

} // namespace quillmere
