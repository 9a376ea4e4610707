// `quillmere play`: opens the game's window and plays until it is closed.
#if QUILLMERE_HAS_SDL

#include <iostream>

#include "app/Arguments.h"
#include "app/CommandRegistry.h"
#include "app/RenderCommandSupport.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "platform/sdl/DesktopApp.h"
#include "tiles/InputManager.h"

namespace quillmere {

namespace {

constexpr const char* Summary = "Plays the game in a window.";

int RunPlay(std::span<const std::string> args) {
    Arguments arguments("play", Summary);
    RenderCommandSupport::Declare(arguments, false, 1);
    arguments.AddFlag("fullscreen", "start in full screen (F11 toggles it)");
    if (auto status = arguments.Parse(args, std::cout, std::cerr)) return *status;
    SceneRequest request;
    glm::ivec2 size{0};
    if (!RenderCommandSupport::Read(arguments, false, request, size)) return 2;
    // Until the menus exist the game opens on the first level.
    if (!request.world) {
        request.world = 0;
        request.level = 0;
    }

    engine::Runtime runtime;
    std::string shown;
    auto app = RenderCommandSupport::Open(runtime, "play", size, true, request, shown, arguments.Flag("fullscreen"));
    if (!app) return 1;
    // The scene's objects exist after its first frame; touches (the left
    // mouse button) reach the camera through the input reader.
    app->Frame(0.0f);
    if (!runtime.FindObjectOfType<InputManager>()) runtime.CreateObject("Input").AddComponent<InputManager>();
    return app->Run();
}

const CommandRegistry::Registrar registrar{{"play", Summary, &RunPlay}};

} // namespace

} // namespace quillmere

#endif
