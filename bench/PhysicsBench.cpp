/*
 * Lays out a board of hexagonal prism colliders and times two uses of it: single downward rays
 * limited to one layer, and whole frames in which trigger boxes circle over the cells. In both,
 * positions change with each iteration, so no query simply repeats the last one.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/BoxCollider.h"
#include "engine/HexPrismCollider.h"
#include "engine/LayerMask.h"
#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"

using namespace engine;

namespace {

// A board of rows x columns pointy-top cells on the "GridSlot" layer.
void BuildBoard(Runtime& runtime, int rows, int columns) {
    int layer = Layers::Current().NameToLayer("GridSlot");
    const float width = std::sqrt(3.0f);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            GameObject& cell = runtime.CreateObject("Cell");
            cell.SetLayer(layer);
            // Odd rows sit half a cell to the right, about 0.866, and rows are 1.5 apart, so the
            // cells interlock.
            float shift = (row % 2) * width * 0.5f;
            cell.GetTransform().SetPosition({column * width + shift, 0.0f, row * 1.5f});
            cell.AddComponent<HexPrismCollider>();
        }
}

// One downward cast onto a board of 64 cells, as the placement cursor does every frame.
void BM_RaycastOntoBoard(benchmark::State& state) {
    Runtime runtime;
    BuildBoard(runtime, 8, 8);
    Physics& physics = Physics::Current();
    LayerMask grid = LayerMask::GetMask("GridSlot");
    float x = 0.0f;
    for (auto _ : state) {
        // Cell centres run from x = 0 to about 12.99 (7 widths plus the half-width shift), so
        // wrapping at 13 keeps the ray over the board.
        x = std::fmod(x + 0.37f, 13.0f);
        benchmark::DoNotOptimize(physics.Raycast(Ray({x, 10.0f, 5.0f}, {0.0f, -1.0f, 0.0f}), grid));
    }
}
BENCHMARK(BM_RaycastOntoBoard);

// The per-frame trigger pass: 64 cells and 8 moving pawn triggers.
void BM_TriggerContacts(benchmark::State& state) {
    Runtime runtime;
    BuildBoard(runtime, 8, 8);
    std::vector<Transform*> pawns;
    for (int i = 0; i < 8; ++i) {
        GameObject& pawn = runtime.CreateObject("Pawn");
        pawn.AddComponent<BoxCollider>().SetTrigger(true);
        pawns.push_back(&pawn.GetTransform());
    }
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.05f;
        // The pawns follow one circle of radius 5 around (6, 5), one radian apart, so x stays
        // within 1 to 11 and z within 0 to 10, over the board.
        for (std::size_t i = 0; i < pawns.size(); ++i)
            pawns[i]->SetPosition({6.0f + 5.0f * std::sin(t + i), 0.0f, 5.0f + 5.0f * std::cos(t + i)});
        runtime.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_TriggerContacts);

} // namespace
