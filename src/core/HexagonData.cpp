#include "core/HexagonData.h"

#include "engine/Random.h"
#include "engine/Runtime.h"

namespace quillmere {

namespace {

TemplateRef PickUniformly(const std::vector<TemplateRef>& list, engine::Random& random) {
    if (list.empty()) return {};
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}

} // namespace

TemplateRef HexagonData::PathfinderHexCapPrefab(engine::Random& random) const {
    return PickUniformly(pathfinderHexCapPrefabs, random);
}

TemplateRef HexagonData::PathfinderHexCapPrefab() const {
    return PathfinderHexCapPrefab(engine::Runtime::Current().GetRandom());
}

TemplateRef HexagonData::PathfinderPawnPrefab(engine::Random& random) const {
    return PickUniformly(pathfinderPawnPrefabs, random);
}

TemplateRef HexagonData::PathfinderPawnPrefab() const {
    return PathfinderPawnPrefab(engine::Runtime::Current().GetRandom());
}

} // namespace quillmere
