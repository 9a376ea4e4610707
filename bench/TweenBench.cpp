#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "tween/ColorTweener.h"
#include "tween/PositionTweener.h"
#include "tween/RotationTweener.h"
#include "tween/ScaleTweener.h"

// Counts every allocation through the global operator new in this program, so
// a benchmark can report how many a frame makes.
namespace {
std::atomic<long long> g_Allocations{0};
}

// The replacements pair malloc with free themselves; the compiler cannot see that.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

using namespace engine;
using namespace quillmere;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class IdleComponent : public Component {};

AnimationCurve Ease() {
    return AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
}

void AddIdleTweeners(Runtime& runtime, int count) {
    for (int i = 0; i < count; ++i) {
        auto& tweener = runtime.CreateObject("idle").AddComponent<PositionTweener>();
        tweener.SetTweenDatas({TransformTweenData(0.3f, Ease(), {0, 0, 0}, {0, 1, 0})});
    }
}

// A panel's worth of motion: 40 pieces sliding (a quarter of them interface elements), 20 turning, 20 interface
// elements popping and 20 images fading, each over two segments that end
// every few frames, looping or ping-ponging, with a segment callback.
void AddRunningTweens(Runtime& runtime, int& segmentEnds) {
    CallbackList count{[&segmentEnds] { ++segmentEnds; }};
    const TweenLoopTypes loops[] = {TweenLoopTypes::Looping, TweenLoopTypes::PingPong};
    for (int i = 0; i < 100; ++i) {
        GameObject& object = runtime.CreateObject("running");
        const float duration = 0.1f + 0.01f * static_cast<float>(i % 20);
        const TweenLoopTypes loop = loops[i % 2];
        if (i < 40) {
            if (i % 4 == 0) object.AddComponent<RectTransform>();
            auto& tweener = object.AddComponent<PositionTweener>();
            tweener.SetTweenDatas({TransformTweenData(duration, Ease(), {0, 0, 0}, {1, 2, 3}, count),
                                   TransformTweenData(duration, Ease(), {1, 2, 3}, {0, 0, 0})});
            tweener.Play(nullptr, false, loop);
        } else if (i < 60) {
            auto& tweener = object.AddComponent<RotationTweener>();
            tweener.SetTweenDatas({TransformTweenData(duration, Ease(), {0, 0, 0}, {0, 300, 0}, count),
                                   TransformTweenData(duration, Ease(), {0, 300, 0}, {0, 360, 0})});
            tweener.Play(nullptr, false, loop);
        } else if (i < 80) {
            object.AddComponent<RectTransform>();
            auto& tweener = object.AddComponent<ScaleTweener>();
            tweener.SetTweenDatas({TransformTweenData(duration, Ease(), {0, 0, 0}, {1.2f, 1.2f, 1}, count),
                                   TransformTweenData(duration, Ease(), {1.2f, 1.2f, 1}, {1, 1, 1})});
            tweener.Play(nullptr, false, loop);
        } else {
            object.AddComponent<RectTransform>();
            object.AddComponent<Image>();
            auto& tweener = object.AddComponent<ColorTweener>();
            tweener.SetTweenDatas({ColorTweenData(duration, Ease(), Color::Clear(), Color::White(), count),
                                   ColorTweenData(duration, Ease(), Color::White(), Color::Black())});
            tweener.Play(nullptr, false, loop);
        }
    }
}

// Runs the frames and reports allocations per frame beside the time.
void RunFrames(benchmark::State& state, Runtime& runtime) {
    for (int i = 0; i < 60; ++i) runtime.Step(kFrame);
    const long long before = g_Allocations.load();
    for (auto _ : state) runtime.Step(kFrame);
    const long long made = g_Allocations.load() - before;
    state.counters["allocs/frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
    state.counters["components"] = static_cast<double>(runtime.ComponentCount());
}

} // namespace

// The engine's own frame over idle components, as a baseline for the next one.
static void BM_FrameWithIdleComponents(benchmark::State& state) {
    Runtime runtime;
    for (int i = 0; i < state.range(0); ++i) runtime.CreateObject("idle").AddComponent<IdleComponent>();
    RunFrames(state, runtime);
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(2000);

// Idle tweeners: each costs its after-update call and one test.
static void BM_FrameWithIdleTweeners(benchmark::State& state) {
    Runtime runtime;
    AddIdleTweeners(runtime, static_cast<int>(state.range(0)));
    RunFrames(state, runtime);
}
BENCHMARK(BM_FrameWithIdleTweeners)->Arg(2000);

static void BM_FrameWithRunningTweens(benchmark::State& state) {
    Runtime runtime;
    int segmentEnds = 0;
    AddIdleTweeners(runtime, static_cast<int>(state.range(0)));
    AddRunningTweens(runtime, segmentEnds);
    const int endsBefore = segmentEnds;
    RunFrames(state, runtime);
    state.counters["segment ends/frame"] =
        static_cast<double>(segmentEnds - endsBefore) / static_cast<double>(state.iterations() + 60);
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(0)->Arg(2000);
