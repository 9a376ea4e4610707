#pragma once

#include <filesystem>
#include <string>

#include "app/RenderScenes.h"

namespace engine {
class Runtime;
}

namespace quillmere {

class Catalogue;

// Puts the game's own scenes into a runtime for the drawing commands: loads
// the content from the data folder once per runtime (kept as a service),
// registers the game's look and every level scene, and loads the level asked for.
class GameSceneLoader {
public:
    static bool Load(engine::Runtime& runtime, const SceneRequest& request, std::string& error);
    // The runtime's catalogue, loaded on first use; null with the reason in `error`.
    static const Catalogue* Content(engine::Runtime& runtime, std::string& error);
    // The game's look, interface, sounds and scenes for the catalogue, which
    // must outlive the runtime's scenes; `folder` holds its links. False when
    // the menu scene cannot be registered.
    static bool Register(engine::Runtime& runtime, const Catalogue& catalogue, const std::filesystem::path& folder);
};

} // namespace quillmere
