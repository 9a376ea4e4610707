/*
 * Answers a scene request in stages: the content is loaded and registered if the runtime has none
 * yet, the request is checked against it, and then the scene is loaded by name. The catalogue is
 * kept in the runtime, so later requests skip the loading and registering. Failures come back as
 * false or null with a reason in the error text.
 */
#include "app/GameSceneLoader.h"

#include <memory>

#include "content/AtmosphereScene.h"
#include "content/AudioScene.h"
#include "content/Catalogue.h"
#include "content/ContentLoader.h"
#include "content/DataFolder.h"
#include "content/GameTemplates.h"
#include "content/InterfaceTemplates.h"
#include "content/LevelLook.h"
#include "content/LevelScene.h"
#include "content/LinksConfig.h"
#include "content/MenuScene.h"
#include "core/EventsManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "level/GameManager.h"
#include "ui/MainMenuLayout.h"

namespace quillmere {

namespace {

// The loaded content, held by the runtime so it lives as long as the scenes
// that refer to it.
struct LoadedContent {
    std::shared_ptr<Catalogue> catalogue;
};

// Runs during static initialisation and makes Load the loader that RenderScenes uses, so nothing
// has to call this class by name.
const bool installed = [] {
    RenderScenes::SetLoader(&GameSceneLoader::Load);
    return true;
}();

} // namespace

const Catalogue* GameSceneLoader::Content(engine::Runtime& runtime, std::string& error) {
    LoadedContent& content = runtime.Get<LoadedContent>();
    // Only a successful load is stored, so after a failure the next call tries again.
    if (content.catalogue) return content.catalogue.get();
    const auto folder = DataFolder::Default();
    if (!DataFolder::HoldsContent(folder)) {
        error = "no content folder found (looked for " + folder.generic_string() + ")";
        return nullptr;
    }
    ContentLoadResult result = ContentLoader::Load(folder);
    if (!result.Ok() || !result.catalogue) {
        // Only the first problem is passed on, as the caller has room for a single message.
        error = result.problems.empty() ? "the content could not be loaded" : result.problems.front().ToString();
        return nullptr;
    }
    // Stored before registering, because the scene callbacks keep references to this catalogue and
    // use it when they run later.
    content.catalogue = std::shared_ptr<Catalogue>(std::move(result.catalogue));
    Register(runtime, *content.catalogue, folder);
    return content.catalogue.get();
}

bool GameSceneLoader::Register(engine::Runtime& runtime, const Catalogue& catalogue,
                               const std::filesystem::path& folder) {
    LinksLoadResult links = LinksConfig::Load(folder);
    // Problems with the links are logged and do not stop the game's scenes from being registered.
    for (const ContentProblem& problem : links.problems) engine::Log::Error(problem.ToString());
    GameTemplates::Register(runtime, catalogue);
    InterfaceTemplates::Register(runtime, catalogue, links.links.postcard);
    AudioScene::RegisterSounds(runtime, catalogue);
    AtmosphereScene::RegisterLooks(runtime, catalogue);
    LevelScene::RegisterAll(runtime, catalogue, [&catalogue](engine::Runtime& rt, const LevelData& level) {
        LevelLook::Dress(rt, level, catalogue);
        InterfaceTemplates::DressLevel(rt);
    });
    const MainMenuLayout::Addresses addresses{links.links.website, links.links.social};
    // The addresses are captured by value since they are local to this call, while the catalogue
    // is captured by reference and must outlive the callback.
    return MenuScene::Register(runtime, catalogue, folder, [&catalogue, addresses](engine::Runtime& rt) {
        MainMenuLayout::Build(rt, catalogue.Worlds(), addresses);
    });
}

bool GameSceneLoader::Load(engine::Runtime& runtime, const SceneRequest& request, std::string& error) {
    (void)installed;
    const Catalogue* catalogue = Content(runtime, error);
    if (!catalogue) return false;
    // A request for the menu is settled here, and its world and level are not looked at.
    if (request.menu) {
        const SceneData* menu = catalogue->FindScene(MenuScene::RecordName);
        if (!menu) {
            error = "the content has no menu scene";
            return false;
        }
        runtime.LoadScene(menu->sceneInfo.sceneName);
        return true;
    }
    const auto& worlds = catalogue->Worlds().Worlds();
    // Both numbers count from zero and default to the first, so with three worlds the valid ones
    // are 0 to 2.
    const int world = request.world.value_or(0);
    const int level = request.level.value_or(0);
    if (world < 0 || world >= static_cast<int>(worlds.size())) {
        error = "there is no world " + std::to_string(world) + " (the game has " + std::to_string(worlds.size()) + ")";
        return false;
    }
    const auto& levels = worlds[static_cast<std::size_t>(world)]->Levels();
    // A level's slot can also be empty, which is reported like a number out of range.
    if (level < 0 || level >= static_cast<int>(levels.size()) || !levels[static_cast<std::size_t>(level)]) {
        error = "world " + std::to_string(world) + " has no level " + std::to_string(level);
        return false;
    }
    if (request.viaMenu) {
        if (const SceneData* menu = catalogue->FindScene(MenuScene::RecordName)) {
            runtime.LoadScene(menu->sceneInfo.sceneName);
            // The menu's lasting services wake in its first frames.
            for (int frame = 0; frame < 2; ++frame) runtime.Step(1.0f / 60.0f);
            // Going through the menu needs both its scene and a game manager; without either, the
            // level is loaded directly below.
            if (GameManager* game = GameManager::Instance()) {
                // The world is selected first, since the level is given only as a number.
                game->OnWorldSelected(*worlds[static_cast<std::size_t>(world)], world);
                game->SelectLevel(level);
                return true;
            }
        }
    }
    runtime.LoadScene(levels[static_cast<std::size_t>(level)]->SceneInfo().SceneName());
    return true;
}

} // namespace quillmere
