// Writing and reading a world's save file: the byte format alone, and the
// whole file with its flush to the disk.
#include "core/NrbfRecordDecoder.h"
#include "core/NrbfRecordEncoder.h"
#include "core/SaveManager.h"
#include "engine/Log.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace quillmere;
namespace fs = std::filesystem;

// The record both directions of the byte benchmarks and the file benchmarks share. Its seven
// entries vary: the first argument is true for indexes 0 to 4, the second runs 0, 1, 2, 3, 0, 1,
// 2, and the third is true at index 1 alone.
WorldSaveData World() {
    WorldSaveData world(7, true);
    for (std::size_t index = 0; index < 7; ++index) {
        world.levelSaveData[index] = LevelSaveData(index < 5, static_cast<std::int32_t>(index % 4), index == 1);
    }
    return world;
}

PlayerSaveData Player() {
    PlayerSaveData player;
    // The number makes all 64 strings distinct, so no text repeats within the record.
    for (int index = 0; index < 64; ++index) player.encounteredQuest.Add("Quest number " + std::to_string(index));
    return player;
}

fs::path MakeFolder() {
    std::string pattern = (fs::temp_directory_path() / "quillmere-bench-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so the buffer must be writable, and the
    // path is built from it only after the call has filled in the real name.
    return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
}

void EncodeWorld(benchmark::State& state) {
    const NrbfRecordEncoder encoder;
    const WorldSaveData world = World();
    for (auto _ : state) benchmark::DoNotOptimize(encoder.Encode(world));
}
BENCHMARK(EncodeWorld);

void DecodeWorld(benchmark::State& state) {
    const NrbfRecordDecoder decoder;
    // Encoded once ahead of the loop, so the timing covers decoding alone.
    const auto bytes = NrbfRecordEncoder().Encode(World());
    for (auto _ : state) benchmark::DoNotOptimize(decoder.Decode(bytes));
    // Bytes per pass times passes gives the total from which the library derives throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(DecodeWorld);

void DecodePlayer(benchmark::State& state) {
    const NrbfRecordDecoder decoder;
    const auto bytes = NrbfRecordEncoder().Encode(Player());
    for (auto _ : state) benchmark::DoNotOptimize(decoder.Decode(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(DecodePlayer);

// A whole save: temporary file, write, flush to the disk, rename.
void SaveWorldFile(benchmark::State& state) {
    const fs::path folder = MakeFolder();
    const SaveManager saves(folder);
    const WorldSaveData world = World();
    for (auto _ : state) {
        if (!saves.Save(world, SaveManager::WorldFileName, "0")) state.SkipWithError("save failed");
    }
    // Runs after the loop has ended, so the cleanup is not timed.
    fs::remove_all(folder);
}
BENCHMARK(SaveWorldFile)->Unit(benchmark::kMicrosecond);

void LoadWorldFile(benchmark::State& state) {
    const fs::path folder = MakeFolder();
    const SaveManager saves(folder);
    // The loads below must use this same name and second argument to find the file.
    saves.Save(World(), SaveManager::WorldFileName, "0");
    for (auto _ : state) benchmark::DoNotOptimize(saves.Load<WorldSaveData>(SaveManager::WorldFileName, "0"));
    fs::remove_all(folder);
}
BENCHMARK(LoadWorldFile)->Unit(benchmark::kMicrosecond);

} // namespace
