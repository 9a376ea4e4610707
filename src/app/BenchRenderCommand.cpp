// `quillmere bench-render`: times the game's frames in a real window without
// vsync against a loop that only clears and swaps, so the ratio to the
// machine's floor is read in one run.
#if QUILLMERE_HAS_SDL

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <numeric>
#include <vector>

#include "app/Arguments.h"
#include "app/CommandRegistry.h"
#include "app/RenderCommandSupport.h"
#include "board/Hexagon.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "platform/sdl/DesktopApp.h"

namespace quillmere {

namespace {

constexpr const char* Summary = "Times drawn frames against a clear-and-swap loop.";
constexpr int DefaultFrames = 300;
constexpr int WarmUpFrames = 30;
constexpr float FrameSeconds = 1.0f / 60.0f;

using Clock = std::chrono::steady_clock;

struct Figures {
    double mean = 0.0;
    double p95 = 0.0;
};

Figures Summarise(std::vector<double> milliseconds) {
    Figures figures;
    if (milliseconds.empty()) return figures;
    figures.mean =
        std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / static_cast<double>(milliseconds.size());
    std::sort(milliseconds.begin(), milliseconds.end());
    const auto index = static_cast<std::size_t>(0.95 * static_cast<double>(milliseconds.size() - 1) + 0.5);
    figures.p95 = milliseconds[std::min(index, milliseconds.size() - 1)];
    return figures;
}

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Peak resident memory in MB, from the kernel's account of this process.
double PeakMemoryMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kb = 0.0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(4096, '\n');
    }
    return 0.0;
}

// Frames of the game: events, one engine step, the drawing, the swap.
std::vector<double> TimeFrames(engine::sdl::DesktopApp& app, int frames) {
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        if (!app.Frame(FrameSeconds)) break;
        app.Present();
        app.Finish();
        times.push_back(Since(start));
    }
    return times;
}

// Frames in which a hex piece (its body, cap and toppings) is carried about
// above the board, as a tile is while the player drags it: the rest of the
// board stays in the kept picture, the sun's map is left as it was.
std::vector<double> TimeCarrying(engine::sdl::DesktopApp& app, int frames) {
    const auto pieces = app.GetRuntime().FindObjectsOfType<Hexagon>();
    if (pieces.empty()) return {};
    engine::Transform& carried = pieces.front()->GetTransform();
    const glm::vec3 home = carried.LocalPosition();
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) * 0.1f;
        carried.SetLocalPosition(home + glm::vec3(std::sin(t) * 0.6f, 0.8f, std::cos(t) * 0.6f));
        const auto start = Clock::now();
        if (!app.Frame(FrameSeconds)) break;
        app.Present();
        app.Finish();
        times.push_back(Since(start));
    }
    carried.SetLocalPosition(home);
    return times;
}

std::vector<double> TimeClears(engine::sdl::DesktopApp& app, int frames) {
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        app.Poll();
        app.Renderer().Clear(app.Window().DrawableSize(), engine::Color::FromBytes(190, 220, 232));
        app.Present();
        app.Finish();
        times.push_back(Since(start));
    }
    return times;
}

void Print(const char* label, const Figures& figures, const std::string& note = {}) {
    std::printf("%-24s mean %6.2f ms   p95 %6.2f ms%s\n", label, figures.mean, figures.p95, note.c_str());
}

int RunBenchRender(std::span<const std::string> args) {
    const auto started = Clock::now();
    Arguments arguments("bench-render", Summary);
    RenderCommandSupport::Declare(arguments, false, DefaultFrames);
    if (auto status = arguments.Parse(args, std::cout, std::cerr)) return *status;
    SceneRequest request;
    glm::ivec2 size{0};
    if (!RenderCommandSupport::Read(arguments, false, request, size)) return 2;
    const int frames = static_cast<int>(arguments.Number("frames").value_or(DefaultFrames));

    engine::Runtime runtime;
    std::string shown;
    auto app = RenderCommandSupport::Open(runtime, "bench-render", size, false, request, shown);
    if (!app) return 1;
    const std::string& driver = app->Window().VideoDriver();
    if (!app->Window().Presents()) {
        std::cerr << "quillmere bench-render: the \"" << driver
                  << "\" video driver never presents, so its timings mean nothing; run under a display "
                     "(for example xvfb-run -a -s \"-screen 0 1920x1920x24\")\n";
        return 1;
    }
    app->Frame(FrameSeconds);
    app->Present();
    app->Finish();
    const double startup = Since(started);

    for (int i = 0; i < WarmUpFrames; ++i) {
        app->Frame(FrameSeconds);
        app->Present();
    }
    const engine::sdl::RenderStats before = app->Renderer().Stats();
    const Figures game = Summarise(TimeFrames(*app, frames));
    const int redraws = app->Renderer().Stats().sceneRedraws - before.sceneRedraws;
    const int layers = app->Renderer().Stats().layerRedraws - before.layerRedraws;
    const int pictures = app->Renderer().Stats().finalRedraws - before.finalRedraws;

    const engine::sdl::RenderStats beforeCarrying = app->Renderer().Stats();
    const Figures carrying = Summarise(TimeCarrying(*app, frames));
    const int carriedRedraws = app->Renderer().Stats().sceneRedraws - beforeCarrying.sceneRedraws;
    app->Renderer().SetAlwaysRedraw(true);
    const Figures moving = Summarise(TimeFrames(*app, frames));
    app->Renderer().SetAlwaysRedraw(false);
    const Figures floor = Summarise(TimeClears(*app, frames));

    const glm::ivec2 drawable = app->Window().DrawableSize();
    std::printf("video driver %s; %s\n", driver.c_str(), app->Window().GlRenderer().c_str());
    std::printf("%d x %d pixels, %s, %d mesh instances; %d frames after %d warm-up frames\n", drawable.x, drawable.y,
                shown.c_str(), app->Renderer().Stats().instances, frames, WarmUpFrames);
    Print("frame", game,
          "   (scene drawn again in " + std::to_string(redraws) + " frames, its see-through layer in " +
              std::to_string(layers) + ", the finished picture in " + std::to_string(pictures) + ")");
    Print("frame, piece carried", carrying,
          "   (one hex piece moving above the board: the settled scene drawn again in " +
              std::to_string(carriedRedraws) + " frames)");
    Print("frame, scene redrawn", moving, "   (scene and shadows drawn every frame)");
    Print("clear and swap", floor);
    if (floor.mean > 0.0 && floor.p95 > 0.0)
        std::printf("%-24s mean %6.1f x    p95 %6.1f x\n", "ratio to clear", game.mean / floor.mean,
                    game.p95 / floor.p95);
    std::printf("startup to first frame %.0f ms; peak memory %.0f MB\n", startup, PeakMemoryMb());
    return 0;
}

const CommandRegistry::Registrar registrar{{"bench-render", Summary, &RunBenchRender}};

} // namespace

} // namespace quillmere

#endif
