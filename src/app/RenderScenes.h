#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Runtime;
}

namespace quillmere {

// What a drawing command was asked to show.
struct SceneRequest {
    std::optional<int> world;
    std::optional<int> level;
    bool menu = false;
    // Enter the level from the menu scene, as the player does, so the lasting
    // services of the menu run it; else the level's scene is loaded alone.
    bool viaMenu = false;
    bool NamesScene() const { return menu || world || level; }
};

// Puts the scene a drawing command shows (screenshot, bench-render) into a
// runtime. The game's content installs a loader for its level and menu
// scenes; without one, or when nothing is asked for, the built-in render demo
// is shown.
class RenderScenes {
public:
    // Builds the requested scene in the runtime; false with the reason in `error`.
    using Loader = std::function<bool(engine::Runtime&, const SceneRequest&, std::string& error)>;

    static void SetLoader(Loader loader);
    static bool HasLoader();

    // Loads the request (or the demo) at once; `shown` names what was loaded.
    static bool Load(engine::Runtime& runtime, const SceneRequest& request, std::string& shown, std::string& error);
};

} // namespace quillmere
