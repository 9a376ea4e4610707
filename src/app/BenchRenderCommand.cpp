// `quillmere bench-render`: times the game's frames in a real window without
// vsync against a loop that only clears and swaps, so the ratio to the
// machine's floor is read in one run.
#if QUILLMERE_HAS_SDL

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <iostream>
#include <numeric>
#include <optional>
#include <vector>

#include "app/Arguments.h"
#include "app/CommandRegistry.h"
#include "app/GameSceneLoader.h"
#include "app/RenderCommandSupport.h"
#include "app/RenderDemoScene.h"
#include "audio/PostProcessHandler.h"
#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "board/Hexagon.h"
#include "board/Pawn.h"
#include "content/LevelModelBuilder.h"
#include "core/EventsManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/PostProcessVolume.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "level/GameManager.h"
#include "platform/sdl/DesktopApp.h"
#include "quests/WeatherManager.h"
#include "rules/BoardRules.h"
#include "rules/LevelModel.h"
#include "tiles/CameraManager.h"
#include "tiles/TileController.h"
#include "tiles/TileManager.h"
#include "tiles/TilePlacement.h"

namespace quillmere {

namespace {

constexpr const char* Summary = "Times drawn frames against a clear-and-swap loop.";
constexpr int DefaultFrames = 300;
constexpr int WarmUpFrames = 30;
constexpr float FrameSeconds = 1.0f / 60.0f;
// Degrees the view turns per frame, about what a brisk drag gives.
constexpr float TurnDegrees = 1.5f;
// Frames timed after each tile laid: its hexes rise and settle within them.
constexpr int RiseFrames = 60;
// Frames given to hold a tile over its cell, and to open a level.
constexpr int HoverFrames = 120;
constexpr int LevelLoadFrames = 600;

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

// The processor time of all of this process's threads, in ms: on a busy
// machine it moves far less than the time on the clock.
double ProcessorMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The kernel's account of this process's resident memory, in MB: its peak,
// and what it holds now of its own, mapped from files and shared with the display.
struct Memory {
    double peak = 0.0;
    double anonymous = 0.0;
    double files = 0.0;
    double shared = 0.0;
};

Memory ResidentMemory() {
    Memory memory;
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        double* field = key == "VmHWM:"      ? &memory.peak
                        : key == "RssAnon:"  ? &memory.anonymous
                        : key == "RssFile:"  ? &memory.files
                        : key == "RssShmem:" ? &memory.shared
                                             : nullptr;
        if (field) {
            double kb = 0.0;
            status >> kb;
            *field = kb / 1024.0;
        }
        status.ignore(4096, '\n');
    }
    return memory;
}

// What a line of the report measured: frame times, the render scale the
// frames were drawn at and what the renderer drew again in them.
struct Timing {
    std::vector<double> times;
    // Processor time of the program's and the renderer's threads over those frames.
    double processorMs = 0.0;
    float smallestScale = 1.0f;
    float largestScale = 1.0f;
    engine::sdl::RenderStats drawn;
    // The process's peak resident memory once the line ran.
    double peakMb = 0.0;

    // Adds the frames of another run of the same line.
    void Add(const Timing& more) {
        if (more.times.empty()) return;
        smallestScale = times.empty() ? more.smallestScale : std::min(smallestScale, more.smallestScale);
        largestScale = times.empty() ? more.largestScale : std::max(largestScale, more.largestScale);
        times.insert(times.end(), more.times.begin(), more.times.end());
        processorMs += more.processorMs;
        drawn.sceneRedraws += more.drawn.sceneRedraws;
        drawn.shadowRedraws += more.drawn.shadowRedraws;
        drawn.layerRedraws += more.drawn.layerRedraws;
        drawn.finalRedraws += more.drawn.finalRedraws;
        peakMb = std::max(peakMb, more.peakMb);
        for (std::size_t i = 0; i < drawn.passes.size(); ++i) {
            engine::sdl::PassCost& to = drawn.passes[i];
            const engine::sdl::PassCost& from = more.drawn.passes[i];
            to.milliseconds += from.milliseconds;
            to.draws += from.draws;
            to.triangles += from.triangles;
            to.fragments += from.fragments;
            to.frames += from.frames;
        }
    }
};

// Times frames of the game (events, one engine step, the drawing, the swap),
// each after `before(i)` changed the scene; stops early when `before` returns false.
Timing TimeFrames(engine::sdl::DesktopApp& app, int frames, const std::function<bool(int)>& before = {}) {
    Timing timing;
    timing.smallestScale = 1e9f;
    timing.largestScale = 0.0f;
    const engine::sdl::RenderStats first = app.Renderer().Stats();
    const double processorBefore = ProcessorMs();
    for (int i = 0; i < frames; ++i) {
        if (before && !before(i)) break;
        const auto start = Clock::now();
        if (!app.Frame(FrameSeconds)) break;
        app.Present();
        app.Finish();
        timing.times.push_back(Since(start));
        const float scale = app.Renderer().Stats().sceneScale;

        timing.smallestScale = std::min(timing.smallestScale, scale);
        timing.largestScale = std::max(timing.largestScale, scale);
    }
    timing.processorMs = ProcessorMs() - processorBefore;
    if (timing.times.empty()) timing.smallestScale = timing.largestScale = 1.0f;
    // Only the timed frames count, not those that led up to them.
    const engine::sdl::RenderStats& after = app.Renderer().Stats();
    timing.drawn.sceneRedraws = after.sceneRedraws - first.sceneRedraws;
    timing.drawn.shadowRedraws = after.shadowRedraws - first.shadowRedraws;
    timing.drawn.layerRedraws = after.layerRedraws - first.layerRedraws;
    timing.drawn.finalRedraws = after.finalRedraws - first.finalRedraws;
    timing.peakMb = ResidentMemory().peak;
    for (std::size_t i = 0; i < after.passes.size(); ++i) {
        engine::sdl::PassCost& cost = timing.drawn.passes[i];
        cost.milliseconds = after.passes[i].milliseconds - first.passes[i].milliseconds;
        cost.draws = after.passes[i].draws - first.passes[i].draws;
        cost.triangles = after.passes[i].triangles - first.passes[i].triangles;
        cost.fragments = after.passes[i].fragments - first.passes[i].fragments;
        cost.frames = after.passes[i].frames - first.passes[i].frames;
    }
    return timing;
}

// The piece carried about: a hex piece of the level, or a cell of the demo's board.
engine::Transform* CarriedPiece(engine::Runtime& runtime) {
    const auto pieces = runtime.FindObjectsOfType<Hexagon>();
    if (!pieces.empty()) return &pieces.front()->GetTransform();
    engine::GameObject* cell = runtime.Find(RenderDemoScene::CellName);
    return cell ? &cell->GetTransform() : nullptr;
}

// Frames in which a piece (its body, cap and toppings) is carried about
// above the board, as a tile is while the player drags it: the rest of the
// board stays in the kept picture, the sun's map is left as it was.
Timing TimeCarrying(engine::sdl::DesktopApp& app, int frames) {
    engine::Transform* carried = CarriedPiece(app.GetRuntime());
    if (!carried) return {};
    const glm::vec3 home = carried->LocalPosition();
    Timing timing = TimeFrames(app, frames, [&](int i) {
        const float t = static_cast<float>(i) * 0.1f;
        carried->SetLocalPosition(home + glm::vec3(std::sin(t) * 0.6f, 0.8f, std::cos(t) * 0.6f));
        return true;
    });
    carried->SetLocalPosition(home);
    return timing;
}

// Frames of a steady turn of the camera about the board, as a drag sideways gives.
Timing TimeTurning(engine::sdl::DesktopApp& app, int frames) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {};
    const CameraManager* turner = CameraManager::Instance();
    const glm::vec3 pivot = turner ? turner->Pivot() : glm::vec3(0.0f);
    engine::Transform& transform = camera->GetTransform();
    int turned = 0;
    Timing timing = TimeFrames(app, frames, [&](int) {
        transform.RotateAround(pivot, {0.0f, 1.0f, 0.0f}, TurnDegrees);
        ++turned;
        return true;
    });
    transform.RotateAround(pivot, {0.0f, 1.0f, 0.0f}, -TurnDegrees * static_cast<float>(turned));
    return timing;
}

// The level's rules, played along with the game so the next placement that fits is known.
std::optional<LevelModel> RulesOf(engine::Runtime& runtime) {
    std::string error;
    const Catalogue* catalogue = GameSceneLoader::Content(runtime, error);
    const GameManager* game = GameManager::Instance();
    const TileManager* tiles = TileManager::Instance();
    if (!catalogue || !game || !game->CurrentLevel() || !tiles) return std::nullopt;
    std::optional<LevelModel> model = LevelModelBuilder::Build(*catalogue, *game->CurrentLevel(), tiles->SupplySeed());
    if (model) model->Start();
    return model;
}

// Picks an offered tile and holds it over a cell where it fits, through the
// game's own placement, as a finger does; false when no tile fits anywhere.
bool HoldOverFit(engine::sdl::DesktopApp& app, LevelModel& rules) {
    TilePlacement* placement = TilePlacement::Instance();
    GridManager* grid = GridManager::Instance();
    TileManager* tiles = TileManager::Instance();
    engine::Camera* camera = engine::Camera::Main();
    if (!placement || !grid || !tiles || !camera || rules.IsOver()) return false;
    const std::vector<PlacementMove> moves = rules.Moves({BoardRules::TurnsOf(placement->TileRotation())});
    if (moves.empty()) return false;
    const PlacementMove& move = moves[moves.size() / 2];
    GridSlot* cell = grid->SlotAt(move.pivot);
    const std::vector<Tile*>& offer = tiles->activeTiles;
    if (!cell || move.slot < 0 || move.slot >= static_cast<int>(offer.size()) ||
        !offer[static_cast<std::size_t>(move.slot)])
        return false;
    const glm::vec3 screen = camera->WorldToScreenPoint(cell->GetTransform().Position());
    EventsManager::TouchInputPosition.Raise({screen.x, screen.y});
    placement->OnTileSelected(*offer[static_cast<std::size_t>(move.slot)]);
    for (int frame = 0; frame < HoverFrames; ++frame) {
        TileController* placing = placement->CurrentTile();
        if (placement->HoveredSlot() == cell && placing && placing->CanPlace()) return rules.Place(move);
        if (!app.Frame(FrameSeconds)) return false;
        app.Present();
    }
    return false;
}

// Tiles laid one after the other: the frame in which the finger lets go and
// the frames of the hexes rising after it. Only the level has tiles to lay.
Timing TimeLaying(engine::sdl::DesktopApp& app, int frames) {
    Timing all;
    std::optional<LevelModel> rules = RulesOf(app.GetRuntime());
    if (!rules) return all;
    while (static_cast<int>(all.times.size()) < frames && HoldOverFit(app, *rules)) {
        EventsManager::TouchInputUp.Raise();
        all.Add(TimeFrames(app, std::min(RiseFrames, frames - static_cast<int>(all.times.size()))));
    }
    return all;
}

// The cells of a straight walk from a cell across the board, as far as the board reaches.
std::vector<GridSlot*> StraightWalk(const GridManager& grid, GridSlot& from) {
    std::vector<GridSlot*> best{&from};
    for (int direction = 0; direction < 6; ++direction) {
        std::vector<GridSlot*> walk{&from};
        while (GridSlot* next = grid.SlotAt(walk.back()->coords.Neighbours()[static_cast<std::size_t>(direction)]))
            walk.push_back(next);
        if (walk.size() > best.size()) best = std::move(walk);
    }
    return best;
}

// Frames of the level's pawns walking a path across the board, as they do
// once a path quest joins its cells; they stand still again afterwards.
Timing TimeWalking(engine::sdl::DesktopApp& app, int frames) {
    const GridManager* grid = GridManager::Instance();
    if (!grid) return {};
    std::vector<Pawn*> walkers;
    for (Pawn* pawn : app.GetRuntime().FindObjectsOfType<Pawn>()) {
        Hexagon* start = pawn->StartHex();
        auto cell = std::find_if(grid->Cells().begin(), grid->Cells().end(),
                                 [&](const GridSlot* slot) { return start && slot->Hex() == start; });
        if (cell == grid->Cells().end() || !start->Data()) continue;
        auto path = std::make_shared<Pawn::Path>(StraightWalk(*grid, **cell));
        if (path->size() < 2) continue;
        pawn->OnPathFound(*start->Data(), std::move(path));
        if (pawn->IsMoving()) walkers.push_back(pawn);
    }
    if (walkers.empty()) return {};
    Timing timing = TimeFrames(app, frames);
    for (Pawn* pawn : walkers)
        if (Hexagon* start = pawn->StartHex(); start && start->Data())
            pawn->OnPathFound(*start->Data(), std::make_shared<Pawn::Path>());
    return timing;
}

// Frames of the level's weather fading in (its look, effect and sound), as
// when its count-down turns it on, and faded out again afterwards.
Timing TimeWeatherFading(engine::sdl::DesktopApp& app) {
    const Weather weather = WeatherManager::CurrentWeather();
    const auto handlers = app.GetRuntime().FindObjectsOfType<PostProcessHandler>();
    if (!weather.data || handlers.empty() || !handlers.front()->volume.Get()) return {};
    const PostProcessHandler& handler = *handlers.front();
    const auto weight = [&] { return handler.volume.Get() ? handler.volume.Get()->Weight() : 0.0f; };
    const int fading = static_cast<int>(std::ceil(handler.weatherInterpolationTime / FrameSeconds)) + 2;
    const auto fade = [&] { EventsManager::WeatherUpdate.Raise(weather, WeatherManager::CurrentCountDown(), true); };
    if (weight() > 0.0f) {
        fade();
        for (int frame = 0; frame < fading && weight() > 0.0f; ++frame) {
            app.Frame(FrameSeconds);
            app.Present();
        }
    }
    fade();
    Timing timing = TimeFrames(app, fading);
    fade();
    for (int frame = 0; frame < fading; ++frame) {
        app.Frame(FrameSeconds);
        app.Present();
    }
    return timing;
}

Timing TimeClears(engine::sdl::DesktopApp& app, int frames) {
    Timing timing;
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        app.Poll();
        app.Renderer().Clear(app.Window().DrawableSize(), engine::Color::FromBytes(190, 220, 232));
        app.Present();
        app.Finish();
        timing.times.push_back(Since(start));
    }
    return timing;
}

std::string ScaleNote(const Timing& timing) {
    char text[64];
    if (timing.smallestScale == timing.largestScale)
        std::snprintf(text, sizeof text, "scale %.2f", timing.smallestScale);
    else
        std::snprintf(text, sizeof text, "scale %.2f to %.2f", timing.smallestScale, timing.largestScale);
    return text;
}

void Print(const char* label, const Figures& figures, const Figures& floor, const std::string& note) {
    std::printf("%-24s mean %6.2f ms   p95 %6.2f ms", label, figures.mean, figures.p95);
    if (floor.mean > 0.0 && floor.p95 > 0.0)
        std::printf("   (%5.1f x / %5.1f x the floor)", figures.mean / floor.mean, figures.p95 / floor.p95);
    std::printf("%s\n", note.c_str());
}

// Each pass's share of a line's frames: its time a frame (when timed), the
// frames it ran in and, where it drew, its draws and triangles a frame it ran in.
std::string PassNote(const Timing& timing, bool timed) {
    if (timing.times.empty()) return {};
    const double frames = static_cast<double>(timing.times.size());
    std::string note = "\n    passes:";
    double passes = 0.0;
    for (int i = 0; i < engine::sdl::PassClock::Count; ++i) {
        const engine::sdl::PassCost& cost = timing.drawn.passes[static_cast<std::size_t>(i)];
        char text[160];
        const int ran = std::max(cost.frames, 1);
        std::snprintf(text, sizeof text, "%s %s", i ? "," : "",
                      engine::sdl::PassClock::Name(static_cast<engine::sdl::Pass>(i)));
        note += text;
        if (timed) {
            std::snprintf(text, sizeof text, " %.2f ms", cost.milliseconds / frames);
            note += text;
            passes += cost.milliseconds;
        }
        if (cost.fragments > 0) {
            std::snprintf(text, sizeof text, ", %.0fk pixels shaded",
                          static_cast<double>(cost.fragments) / ran / 1000.0);
            note += text;
        }
        std::snprintf(text, sizeof text, " (in %d", cost.frames);
        note += text;
        if (cost.draws > 0) {
            std::snprintf(text, sizeof text, "; %.0f draws, %.1fk triangles", static_cast<double>(cost.draws) / ran,
                          static_cast<double>(cost.triangles) / ran / 1000.0);
            note += text;
        }
        note += ")";
    }
    if (timed) {
        // The rest: the game's step, its events and the swap.
        const double total = std::accumulate(timing.times.begin(), timing.times.end(), 0.0);
        char text[64];
        std::snprintf(text, sizeof text, "; outside the drawing %.2f ms", (total - passes) / frames);
        note += text;
    }
    return note;
}

std::string ProcessorNote(const Timing& timing) {
    if (timing.times.empty()) return {};
    char text[64];
    std::snprintf(text, sizeof text, "; processor %.2f ms a frame",
                  timing.processorMs / static_cast<double>(timing.times.size()));
    return text;
}

void Print(const char* label, const Timing& timing, const Figures& floor, const std::string& what, bool timed) {
    const engine::sdl::RenderStats& d = timing.drawn;
    Print(label, Summarise(timing.times), floor,
          "\n    " + std::to_string(timing.times.size()) + " frames, " + ScaleNote(timing) + "; " + what +
              "; scene drawn again in " + std::to_string(d.sceneRedraws) + ", shadows in " +
              std::to_string(d.shadowRedraws) + ", see-through layer in " + std::to_string(d.layerRedraws) +
              ", finished picture in " + std::to_string(d.finalRedraws) + "; peak memory after it " +
              std::to_string(static_cast<int>(std::lround(timing.peakMb))) + " MB" + ProcessorNote(timing) +
              PassNote(timing, timed));
}

// A level is entered through the menu, as the game does; its first frames load it.
bool WaitForLevel(engine::sdl::DesktopApp& app) {
    for (int frame = 0; frame < LevelLoadFrames; ++frame) {
        const GridManager* grid = GridManager::Instance();
        if (grid && grid->IsSetUp() && TilePlacement::Instance()) return true;
        if (!app.Frame(FrameSeconds)) return false;
        app.Present();
    }
    return false;
}

int RunBenchRender(std::span<const std::string> args) {
    const auto started = Clock::now();
    Arguments arguments("bench-render", Summary);
    RenderCommandSupport::Declare(arguments, false, DefaultFrames);
    arguments.AddFlag("passes", "time each pass of the drawing too, finishing the GL's work between them, which "
                                "makes frames slower: read the passes' shares, not the frame times");
    if (auto status = arguments.Parse(args, std::cout, std::cerr)) return *status;
    SceneRequest request;
    glm::ivec2 size{0};
    if (!RenderCommandSupport::Read(arguments, false, request, size)) return 2;
    const int frames = static_cast<int>(arguments.Number("frames").value_or(DefaultFrames));
    request.viaMenu = request.NamesScene();
    const bool timed = arguments.Flag("passes");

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
    if (request.NamesScene() && !WaitForLevel(*app)) {
        std::cerr << "quillmere bench-render: the level did not open\n";
        return 1;
    }

    for (int i = 0; i < WarmUpFrames; ++i) {
        app->Frame(FrameSeconds);
        app->Present();
    }
    // The floor first, so every line can be read against it.
    const Figures floor = Summarise(TimeClears(*app, frames).times);
    app->Renderer().SetPassTiming(timed);
    app->Renderer().Invalidate();
    for (int i = 0; i < WarmUpFrames; ++i) {
        app->Frame(FrameSeconds);
        app->Present();
    }
    const Timing still = TimeFrames(*app, frames);
    const Timing carrying = TimeCarrying(*app, frames);
    const Timing turning = TimeTurning(*app, frames);
    // Before any tile is laid, which may turn the weather on.
    const Timing walking = TimeWalking(*app, frames);
    const Timing weather = TimeWeatherFading(*app);
    const Timing laying = TimeLaying(*app, frames);
    app->Renderer().SetAlwaysRedraw(true);
    const Timing redrawn = TimeFrames(*app, frames);
    app->Renderer().SetAlwaysRedraw(false);

    const glm::ivec2 drawable = app->Window().DrawableSize();
    std::printf("video driver %s; %s\n", driver.c_str(), app->Window().GlRenderer().c_str());
    std::printf("%d x %d pixels, %s, %d mesh instances; up to %d frames a line after %d warm-up frames\n", drawable.x,
                drawable.y, shown.c_str(), app->Renderer().Stats().instances, frames, WarmUpFrames);
    Print("frame, still", still, floor, "nothing touched", timed);
    if (carrying.times.empty())
        std::printf("frame, piece carried     (nothing to carry in this scene)\n");
    else
        Print("frame, piece carried", carrying, floor, "one piece moving above the board", timed);
    Print("frame, view turning", turning, floor, "the camera turning about the board", timed);
    if (walking.times.empty())
        std::printf("frame, pawn walking      (no pawn in this scene)\n");
    else
        Print("frame, pawn walking", walking, floor, "the level's pawns walking across the board", timed);
    if (weather.times.empty())
        std::printf("frame, weather fading in (no weather in this scene)\n");
    else
        Print("frame, weather fading in", weather, floor, "the level's weather fading in, from off to on", timed);
    if (laying.times.empty())
        std::printf("frame, tile laid         (no tile to lay in this scene)\n");
    else
        Print("frame, tile laid", laying, floor,
              "tiles laid through the game's placement, each followed by " + std::to_string(RiseFrames) +
                  " frames of its rise",
              timed);
    Print("frame, scene redrawn", redrawn, floor, "the worst case: scene and shadows drawn every frame", timed);
    Print("clear and swap", floor, {}, "");
    const Memory memory = ResidentMemory();
    std::printf("startup to first frame %.0f ms; peak memory %.0f MB (at the end %.0f MB of its own, %.0f MB from "
                "files, %.0f MB shared with the display)\n",
                startup, memory.peak, memory.anonymous, memory.files, memory.shared);
    return 0;
}

const CommandRegistry::Registrar registrar{{"bench-render", Summary, &RunBenchRender}};

} // namespace

} // namespace quillmere

#endif
