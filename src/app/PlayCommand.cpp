// `quillmere play`: opens the game's window and plays until it is closed.
#if QUILLMERE_HAS_SDL

#include <iostream>
#include <memory>

#include "app/Arguments.h"
#include "app/CommandRegistry.h"
#include "app/FrameHeartbeat.h"
#include "app/RenderCommandSupport.h"
#include "art/PictureLibrary.h"
#include "art/SoundLibrary.h"
#include "content/EventTrace.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "platform/sdl/DesktopApp.h"
#include "platform/sdl/DesktopDevice.h"
#include "platform/sdl/DesktopShareSheet.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/VirtualPad.h"
#include "ui/MenuArt.h"

namespace quillmere {

namespace {

constexpr const char* Summary = "Plays the game in a window.";

int RunPlay(std::span<const std::string> args) {
    Arguments arguments("play", Summary);
    RenderCommandSupport::Declare(arguments, false, 0);
    arguments.AddFlag("fullscreen", "start in full screen (F11 toggles it)");
    arguments.AddText("trace", "FILE", "write every game event as it happens, one JSON line each");
    arguments.AddText("shot", "FILE.png", "save the window's last picture when the game closes");
    arguments.AddText("heartbeat", "FILE", "write the count of frames run into FILE twice a second");
    arguments.AddText("virtual-pad", "FILE",
                      "play with a game controller made in the program, pressed by the lines added to the file");
    if (auto status = arguments.Parse(args, std::cout, std::cerr)) return *status;
    SceneRequest request;
    glm::ivec2 size{0};
    if (!RenderCommandSupport::Read(arguments, false, request, size)) return 2;
    for (const char* option : {"trace", "shot"})
        if (auto file = arguments.Text(option);
            file && !RenderCommandSupport::OutputFolderExists("play", option, *file))
            return 2;

    // The game opens on its title screen; a level asked for opens through the
    // menu scene's lasting services, as the level selection does.
    if (request.world || request.level)
        request.viaMenu = true;
    else
        request.menu = true;

    engine::Runtime runtime;
    if (request.menu) {
        // The title's large picture is painted while the sound output and the
        // window open, which keep the program waiting most of that time.
        MenuArt::Register(runtime);
        runtime.Get<art::PictureLibrary>().PaintAhead(MenuArt::DioramaSprite);
    }
    runtime.Provide<engine::Device>(std::make_shared<engine::sdl::DesktopDevice>());
    runtime.Provide<engine::ShareSheet>(std::make_shared<engine::sdl::DesktopShareSheet>());
    auto audio = std::make_shared<engine::sdl::SdlAudioDevice>();
    runtime.Provide<engine::AudioDevice>(audio);
    // Sounds are rendered only when there is an output to hear them.
    runtime.Get<quillmere::art::SoundLibrary>().withSamples = audio->IsOpen();
    std::unique_ptr<EventTrace> trace;
    if (auto file = arguments.Text("trace")) {
        trace = std::make_unique<EventTrace>(*file);
        if (!trace->IsOpen()) {
            std::cerr << "quillmere play: cannot write " << *file << '\n';
            return 1;
        }
    }
    if (auto file = arguments.Text("heartbeat")) {
        auto heartbeat = std::make_shared<FrameHeartbeat>(*file);
        std::string error;
        if (!heartbeat->Beat(error)) {
            std::cerr << "quillmere play: " << error << '\n';
            return 2;
        }
        runtime.Provide<FrameHeartbeat>(heartbeat);
    }
    std::string shown;
    auto app = RenderCommandSupport::Open(runtime, "play", size, true, request, shown, arguments.Flag("fullscreen"));
    if (!app) return 1;
    if (const std::string problem = RenderCommandSupport::NotOnScreen(*app);
        !problem.empty() && arguments.Text("shot")) {
        std::cerr << "quillmere play: --shot: " << problem << '\n';
        return 1;
    }
    if (auto file = arguments.Text("virtual-pad")) {
        auto pad = std::make_unique<engine::sdl::VirtualPad>();
        std::string error;
        if (!pad->Attach(*file, error)) {
            std::cerr << "quillmere play: " << error << '\n';
            return 1;
        }
        app->Input().UseVirtualPad(std::move(pad));
    }
    // A fixed number of frames (for trying the game out from scripts), else until the window closes.
    int status = 0;
    if (auto frames = arguments.Number("frames")) {
        for (int frame = 0; frame < static_cast<int>(*frames) && app->Frame(1.0f / 60.0f); ++frame) app->Present();
    } else {
        status = app->Run();
    }
    if (auto file = arguments.Text("shot")) {
        app->Draw();
        if (!engine::sdl::Screenshot::WritePng(app->ReadBackLastFrame(), *file)) return 1;
    }
    return status;
}

const CommandRegistry::Registrar registrar{{"play", Summary, &RunPlay}};

} // namespace

} // namespace quillmere

#endif
