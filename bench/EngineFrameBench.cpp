/*
 * Times one step of 1/60 second in a runtime holding 2000 components that override nothing, 200
 * coroutines and 100 components that move their object in LateUpdate.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/Runtime.h"

using namespace engine;

namespace {

class Idle : public Component {};

// Stands in for a running tween: a little arithmetic after the updates.
class AfterUpdateWork : public Component {
public:
    float phase = 0.0f;
    void LateUpdate() override {
        phase += Time::DeltaTime();
        GetTransform().SetLocalPosition({std::sin(phase), 0.0f, std::cos(phase)});
    }
};

class RoutineOwner : public Component {};

Routine Forever() {
    for (;;) co_await NextFrame{};
}

Routine Sleeper() {
    for (;;) co_await WaitForSeconds{0.5f};
}

} // namespace

static void BM_HeadlessFrame(benchmark::State& state) {
    Runtime runtime;
    for (int i = 0; i < 2000; ++i) runtime.CreateObject("idle").AddComponent<Idle>();
    for (int i = 0; i < 200; ++i) {
        auto& owner = runtime.CreateObject("routine").AddComponent<RoutineOwner>();
        // Half the routines resume on every frame; the others wait half a second, about 30 frames
        // at this step, so most frames pass them over.
        owner.StartCoroutine(i % 2 == 0 ? Forever() : Sleeper());
    }
    for (int i = 0; i < 100; ++i) runtime.CreateObject("tween").AddComponent<AfterUpdateWork>();
    // One step runs before timing, so first-frame work stays out of the result.
    runtime.Step(1.0f / 60.0f);
    for (auto _ : state) runtime.Step(1.0f / 60.0f);
    state.counters["components"] = static_cast<double>(runtime.ComponentCount());
}
BENCHMARK(BM_HeadlessFrame);
