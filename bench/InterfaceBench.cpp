/*
 * Builds a canvas of stretched pages with grids of labelled buttons and times two things on it: a
 * whole frame while a touch stays down, and a single raycast that should hit nothing. Both
 * benchmarks build the same tree in a fresh runtime and take the event system from that runtime.
 */
#include <benchmark/benchmark.h>

#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

using namespace engine;

namespace {

// A menu-sized interface: 10 stretched pages, each a 4-column grid of 10
// buttons with an image and a label: 321 rectangles, 200 of them hit targets.
void BuildInterface(Runtime& runtime) {
    GameObject& root = runtime.CreateObject("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    for (int page = 0; page < 10; ++page) {
        GameObject& panel = root.CreateChild("Page");
        auto& rect = panel.AddComponent<RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        // The anchors span the parent, so these offsets leave a margin of 20 units on each side of
        // the page.
        rect.SetOffsets({20.0f, 20.0f}, {-20.0f, -20.0f});
        auto& grid = panel.AddComponent<GridLayoutGroup>();
        grid.cellSize = {200.0f, 200.0f};
        grid.spacing = {20.0f, 20.0f};
        grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid.constraintCount = 4;
        for (int i = 0; i < 10; ++i) {
            GameObject& button = panel.CreateChild("Button");
            button.AddComponent<RectTransform>();
            button.AddComponent<Image>();
            GameObject& label = button.CreateChild("Label");
            auto& labelRect = label.AddComponent<RectTransform>();
            labelRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            labelRect.SetSizeDelta({0.0f, 0.0f});
            label.AddComponent<Text>().text = "Level";
        }
    }
}

} // namespace

static void BM_InterfaceFrameWithATouchHeld(benchmark::State& state) {
    Runtime runtime;
    BuildInterface(runtime);
    EventSystem& events = runtime.Get<EventSystem>();
    // The press itself happens here, so the loop times a touch already held at the same point.
    events.Process(true, {540.0f, 960.0f}, 1);
    for (auto _ : state) {
        events.Process(true, {540.0f, 960.0f}, 1);
        runtime.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_InterfaceFrameWithATouchHeld);

static void BM_InterfaceRaycastMiss(benchmark::State& state) {
    Runtime runtime;
    BuildInterface(runtime);
    EventSystem& events = runtime.Get<EventSystem>();
    // No frame is stepped in this benchmark, so the rectangles must be laid out by hand before the
    // first cast.
    Canvas::ForceUpdateCanvases();
    // The point is meant to fall in the pages' 20-unit margin, where no button can end the search
    // early.
    for (auto _ : state) benchmark::DoNotOptimize(events.Raycast({5.0f, 5.0f}));
}
BENCHMARK(BM_InterfaceRaycastMiss);
