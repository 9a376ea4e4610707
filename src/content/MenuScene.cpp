/*
 * Registers the menu scene and creates the services it starts with. Register loads the
 * achievements and configures the local games service at once, while the scene's builder runs
 * later: services first, then the caller's dressing, then the atmosphere. The service objects are
 * made inactive, filled in, and activated only when all three are ready.
 */
#include "content/MenuScene.h"

#include "content/AchievementsConfig.h"
#include "content/AtmosphereScene.h"
#include "content/AudioScene.h"
#include "content/Catalogue.h"
#include "core/LocalGamesService.h"
#include "core/PlayServiceManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "level/GameManager.h"
#include "level/ScenesManager.h"

namespace quillmere {

namespace {

// A persistent service object whose fields are set before it wakes.
template <class T>
T& AddService(engine::Runtime& runtime, const char* name) {
    // The object is switched off before the component is added, so the service does not wake with
    // its fields unset. The caller must activate it afterwards.
    engine::GameObject& object = runtime.CreateObject(name);
    object.SetActive(false);
    T& service = object.AddComponent<T>();
    service.IsPersistent = true;
    return service;
}

} // namespace

bool MenuScene::Register(engine::Runtime& runtime, const Catalogue& catalogue,
                         const std::filesystem::path& contentFolder, const Dresser& dress) {
    const SceneData* menu = catalogue.FindScene(RecordName);
    if (!menu) {
        engine::Log::Error("The content has no \"Menu\" scene record, so the game has no menu");
        return false;
    }
    AchievementsLoadResult achievements = AchievementsConfig::Load(contentFolder);
    // Problems do not stop registration: they are logged, and the definitions that did load are
    // still handed on.
    for (const ContentProblem& problem : achievements.problems) engine::Log::Error(problem.ToString());
    runtime.Get<LocalGamesService>().Configure(std::move(achievements.definitions));
    // The catalogue is held by reference and must outlive the registered scene; the dresser is
    // copied.
    runtime.RegisterScene(menu->sceneInfo.sceneName, [&catalogue, dress](engine::Runtime& rt, engine::Scene&) {
        AddServices(rt, catalogue);
        if (dress) dress(rt);
        AtmosphereScene::DressMenu(rt);
    });
    return true;
}

void MenuScene::AddServices(engine::Runtime& runtime, const Catalogue& catalogue) {
    GameManager& game = AddService<GameManager>(runtime, "GameManager");
    game.worldDB = &catalogue.Worlds();
    ScenesManager& scenes = AddService<ScenesManager>(runtime, "ScenesManager");
    scenes.scn_Menu = catalogue.FindScene(RecordName);
    scenes.scn_Loading = catalogue.FindScene(LoadingRecordName);
    PlayServiceManager& play = AddService<PlayServiceManager>(runtime, "PlayServiceManager");
    // Activation waits until the three objects exist with their fields set, so a service that
    // wakes early can already find the others.
    for (engine::Component* service : {static_cast<engine::Component*>(&game), static_cast<engine::Component*>(&scenes),
                                       static_cast<engine::Component*>(&play)})
        service->GetGameObject().SetActive(true);
    AudioScene::AddService(runtime, true);
}

} // namespace quillmere
