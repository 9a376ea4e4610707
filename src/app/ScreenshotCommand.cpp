// `quillmere screenshot`: opens the real window, runs some frames (playing a
// script of touches and keys if given) and saves the window's picture as PNG.
#if QUILLMERE_HAS_SDL

#include <iostream>

#include "app/Arguments.h"
#include "app/CommandRegistry.h"
#include "app/RenderCommandSupport.h"
#include "engine/Runtime.h"
#include "platform/sdl/DesktopApp.h"
#include "platform/sdl/InputScript.h"
#include "platform/sdl/Screenshot.h"

namespace quillmere {

namespace {

constexpr const char* Summary = "Saves a picture of the game's window as PNG.";
// Two seconds: long enough for a scene's intro to settle.
constexpr int DefaultFrames = 120;
constexpr float FrameSeconds = 1.0f / 60.0f;

// Settles what can be checked without a window first (paths, size, script), returning 2 on a
// mistake; from the opening of the window on, a failure returns 1.
int RunScreenshot(std::span<const std::string> args) {
    Arguments arguments("screenshot", Summary);
    arguments.AddText("out", "FILE.png", "where to write the picture (required)");
    RenderCommandSupport::Declare(arguments, true, DefaultFrames);
    arguments.AddText("script", "FILE", "touches and keys to play, one \"SECONDS ACTION ...\" a line");
    if (auto status = arguments.Parse(args, std::cout, std::cerr)) return *status;
    const auto out = arguments.Text("out");
    if (!out || out->empty()) {
        std::cerr << "quillmere screenshot: --out FILE.png is required\n" << arguments.Usage() << '\n';
        return 2;
    }
    // Checked up front, so a mistyped folder is told at once and not after the frames have run.
    if (!RenderCommandSupport::OutputFolderExists("screenshot", "out", *out)) return 2;
    SceneRequest request;
    glm::ivec2 size{0};
    if (!RenderCommandSupport::Read(arguments, true, request, size)) return 2;
    // Set after Read so that it holds whatever the options said: a level is entered through the
    // menu, with the menu's lasting services running.
    request.viaMenu = true;
    const int frames = static_cast<int>(arguments.Number("frames").value_or(DefaultFrames));

    engine::sdl::InputScript script;
    if (auto file = arguments.Text("script")) {
        std::string error;
        if (!script.Load(*file, error)) {
            std::cerr << "quillmere screenshot: --script " << error << '\n';
            return 2;
        }
    }

    // Declared before `app`, so the window is destroyed first and the runtime it draws outlives
    // it.
    engine::Runtime runtime;
    std::string shown;
    auto app = RenderCommandSupport::Open(runtime, "screenshot", size, false, request, shown);
    if (!app) return 1;
    if (const std::string problem = RenderCommandSupport::NotOnScreen(*app); !problem.empty()) {
        std::cerr << "quillmere screenshot: " << problem << '\n';
        return 1;
    }
    for (int frame = 0; frame < frames; ++frame) {
        // Script time comes from the frame number, not from a clock: frame 60 is at about 1 second
        // and frame 90 at about 1.5, however slowly the machine draws. The same script thus meets
        // the same frames on another run.
        const double now = static_cast<double>(frame) * FrameSeconds;
        // Frame returns false when the run is to stop, which ends the loop before the requested
        // count.
        if (!app->Frame(FrameSeconds, [&] { script.Feed(runtime, now); })) break;
        // The final frame stays unpresented so that it can be read back: with the default 120
        // frames, 0 to 118 are presented and 119 becomes the picture.
        if (frame + 1 < frames) app->Present();
    }
    const engine::sdl::Picture picture = app->ReadBackLastFrame();
    if (!engine::sdl::Screenshot::WritePng(picture, *out)) {
        std::cerr << "quillmere screenshot: cannot write " << *out << '\n';
        return 1;
    }
    std::cout << "wrote " << *out << " (" << picture.size.x << " x " << picture.size.y << ", " << shown
              << ", video driver " << app->Window().VideoDriver() << ")\n";
    return 0;
}

const CommandRegistry::Registrar registrar{{"screenshot", Summary, &RunScreenshot}};

} // namespace

} // namespace quillmere

#endif
