/*
 * Holds one loader for the whole program and turns a scene request into a loaded scene. A request
 * that names a scene goes to the loader if one is set; otherwise the demo is registered, then
 * loaded by name, so SetLoader has to come before Load to matter.
 */
#include "app/RenderScenes.h"

#include "app/RenderDemoScene.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace quillmere {

namespace {

// Set once at start-up by the content, like the command registry.
RenderScenes::Loader& InstalledLoader() {
    // Built on first use, so a static initialiser in another source file can already call
    // SetLoader.
    static RenderScenes::Loader loader;
    return loader;
}

} // namespace

void RenderScenes::SetLoader(Loader loader) {
    InstalledLoader() = std::move(loader);
}

bool RenderScenes::HasLoader() {
    return static_cast<bool>(InstalledLoader());
}

bool RenderScenes::Load(engine::Runtime& runtime, const SceneRequest& request, std::string& shown, std::string& error) {
    if (request.NamesScene() && HasLoader()) {
        if (!InstalledLoader()(runtime, request, error)) return false;
        // A missing number reads as 0: world 3 with no level gives "world 3 level 0".
        shown = request.menu ? "menu"
                             : "world " + std::to_string(request.world.value_or(0)) + " level " +
                                   std::to_string(request.level.value_or(0));
        return true;
    }
    if (request.NamesScene())
        engine::Log::Warning("the game's scenes are not available in this build; showing the render demo");
    RenderDemoScene::Register(runtime);
    runtime.LoadScene(RenderDemoScene::Name);
    shown = "render demo";
    return true;
}

} // namespace quillmere
