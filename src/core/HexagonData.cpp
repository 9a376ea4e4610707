/*
 * Chooses which template a hex type uses for a new piece, and draws from the separate pathfinder
 * lists. GetPrefab reads the two flags and passes control to the round-robin, percentage or
 * uniform choice. Each draw has a form that takes the random source, which makes it repeatable,
 * and a form that forwards the running engine's source.
 */
#include "core/HexagonData.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/Runtime.h"

namespace quillmere {

namespace {

// The result indexes the list directly, so this relies on the integer Range staying below its
// upper argument. An empty list returns before anything is drawn.
TemplateRef PickUniformly(const std::vector<TemplateRef>& list, engine::Random& random) {
    if (list.empty()) return {};
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}

engine::Random& CurrentRandom() {
    return engine::Runtime::Current().GetRandom();
}

} // namespace

// useRoundRobin is tested first, so it wins over the other flag; that flag is then read again
// inside the round-robin choice.
TemplateRef HexagonData::GetPrefab(std::vector<int>& spawnedHexsIndex, engine::Random& random) const {
    if (useRoundRobin) return GetPrefabRoundRobin(spawnedHexsIndex, random);
    if (!equalProbabilitySpawn) return GetPrefabPercentage(random);
    return GetRandomPrefab(random);
}

TemplateRef HexagonData::GetPrefab(std::vector<int>& spawnedHexsIndex) const {
    return GetPrefab(spawnedHexsIndex, CurrentRandom());
}

TemplateRef HexagonData::GetRandomPrefab(engine::Random& random) const {
    if (prefabs.empty()) return {};
    return prefabs[static_cast<std::size_t>(random.Range(0, static_cast<int>(prefabs.size())))].hexCap;
}

TemplateRef HexagonData::GetRandomPrefab() const {
    return GetRandomPrefab(CurrentRandom());
}

TemplateRef HexagonData::GetPrefabRoundRobin(std::vector<int>& spawnedHexsIndex, engine::Random& random) const {
    if (prefabs.empty()) return {};
    if (prefabs.size() == 1) return prefabs.front().hexCap;
    std::vector<int> unused;
    // With three looks and 0 and 2 already used, unused becomes {1}.
    for (int i = 0; i < static_cast<int>(prefabs.size()); ++i)
        if (std::find(spawnedHexsIndex.begin(), spawnedHexsIndex.end(), i) == spawnedHexsIndex.end())
            unused.push_back(i);
    // Every look used by this tile already: the list is not started over.
    if (unused.empty()) return prefabs.front().hexCap;
    // Returns without recording, so the percentage choice may repeat a look on the same tile.
    if (!equalProbabilitySpawn) return GetPrefabPercentage(random);
    int chosen = unused[static_cast<std::size_t>(random.Range(0, static_cast<int>(unused.size())))];
    spawnedHexsIndex.push_back(chosen);
    return prefabs[static_cast<std::size_t>(chosen)].hexCap;
}

TemplateRef HexagonData::GetPrefabRoundRobin(std::vector<int>& spawnedHexsIndex) const {
    return GetPrefabRoundRobin(spawnedHexsIndex, CurrentRandom());
}

TemplateRef HexagonData::GetPrefabPercentage(engine::Random& random) const {
    // Needed because PercentageIndex returns 0 even for an empty list.
    if (prefabs.empty()) return {};
    return prefabs[PercentageIndex(random.Range(0.0f, 1.0f))].hexCap;
}

TemplateRef HexagonData::GetPrefabPercentage() const {
    return GetPrefabPercentage(CurrentRandom());
}

// The bounds must ascend. With 0.2, 0.7 and 1.0, a draw of 0.5 gives look 1; exactly 0.2 gives
// look 0, since both ends are inclusive and the first match wins.
std::size_t HexagonData::PercentageIndex(float r) const {
    float lower = 0.0f;
    for (std::size_t i = 0; i < prefabs.size(); ++i) {
        if (lower <= r && r <= prefabs[i].spawnPercentage) return i;
        lower = prefabs[i].spawnPercentage;
    }
    // Reached when r lies above the last bound, such as 0.95 when that bound is 0.9.
    return 0;
}

TemplateRef HexagonData::PathfinderHexCapPrefab(engine::Random& random) const {
    return PickUniformly(pathfinderHexCapPrefabs, random);
}

TemplateRef HexagonData::PathfinderHexCapPrefab() const {
    return PathfinderHexCapPrefab(CurrentRandom());
}

TemplateRef HexagonData::PathfinderPawnPrefab(engine::Random& random) const {
    return PickUniformly(pathfinderPawnPrefabs, random);
}

TemplateRef HexagonData::PathfinderPawnPrefab() const {
    return PathfinderPawnPrefab(CurrentRandom());
}

} // namespace quillmere
