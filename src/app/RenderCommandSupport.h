#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "app/Arguments.h"
#include "app/RenderScenes.h"

namespace engine {
class Runtime;
namespace sdl {
class DesktopApp;
}
} // namespace engine

namespace quillmere {

// What the screenshot and bench-render commands share: the scene and size
// options, opening the window and putting the scene in it.
class RenderCommandSupport {
public:
    // Declares --world, --level, --size, --frames (and --menu when asked).
    static void Declare(Arguments& arguments, bool withMenu, int defaultFrames);
    // "540x960" as a width and height of at least 16 each; nothing when malformed.
    static std::optional<glm::ivec2> ParseSize(const std::string& text);
    // Reads the declared options; false after printing what is wrong.
    static bool Read(const Arguments& arguments, bool withMenu, SceneRequest& request, glm::ivec2& size);
    // Whether the folder a file is to be written in exists, asked before any
    // frame runs; false after printing which option names what.
    static bool OutputFolderExists(const std::string& command, const std::string& option, const std::string& file);
    // Opens the window and loads the scene; null after printing why not.
    static std::unique_ptr<engine::sdl::DesktopApp> Open(engine::Runtime& runtime, const std::string& command,
                                                         glm::ivec2 size, bool vsync, const SceneRequest& request,
                                                         std::string& shown, bool fullscreen = false);
    // The window alone, its pictures painted on first use, with no scene in
    // it yet; null after printing why not.
    static std::unique_ptr<engine::sdl::DesktopApp> OpenWindow(engine::Runtime& runtime, const std::string& command,
                                                               glm::ivec2 size, bool vsync, bool fullscreen = false);
    // Why a picture of the window would not be the game's (its video driver,
    // asked for on purpose, shows nothing), or empty when it is on a screen.
    static std::string NotOnScreen(engine::sdl::DesktopApp& app);
};

} // namespace quillmere
