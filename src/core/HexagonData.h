#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/ContentRecord.h"
#include "core/HexagonViewSpawn.h"
#include "core/TemplateRef.h"

namespace engine {
class Random;
}

namespace quillmere {

// One hex terrain type. Sprites are named engine assets.
class HexagonData : public ContentRecord {
public:
    using ContentRecord::ContentRecord;

    const std::string& HexName() const { return hexName; }
    const std::string& Sprite() const { return sprite; }
    bool IsReplaceable() const { return isReplaceable; }
    // The displacement of one relief step.
    glm::vec3 ElevationOffset() const { return elevationDir * elevationRate; }
    // A uniformly random template of the list, drawn anew at every call; empty
    // when the list is empty.
    TemplateRef PathfinderHexCapPrefab(engine::Random& random) const;
    TemplateRef PathfinderHexCapPrefab() const;
    TemplateRef PathfinderPawnPrefab(engine::Random& random) const;
    TemplateRef PathfinderPawnPrefab() const;

    // The cap template of a new piece: the per-tile choice when useRoundRobin
    // is set, else by spawnPercentage unless equalProbabilitySpawn is set,
    // else a uniformly random look.
    TemplateRef GetPrefab(std::vector<int>& spawnedHexsIndex, engine::Random& random) const;
    TemplateRef GetPrefab(std::vector<int>& spawnedHexsIndex) const;
    // The cap of a uniformly random look.
    TemplateRef GetRandomPrefab(engine::Random& random) const;
    TemplateRef GetRandomPrefab() const;
    // The per-tile choice: spawnedHexsIndex, shared by the pieces of one tile,
    // holds the looks used so far. With equal probability an unused look is
    // drawn and recorded; by percentage the percentage choice decides and
    // nothing is recorded. Once every look has been used, look 0.
    TemplateRef GetPrefabRoundRobin(std::vector<int>& spawnedHexsIndex, engine::Random& random) const;
    TemplateRef GetPrefabRoundRobin(std::vector<int>& spawnedHexsIndex) const;
    // The look whose span of the cumulative scale holds a draw in [0, 1].
    TemplateRef GetPrefabPercentage(engine::Random& random) const;
    TemplateRef GetPrefabPercentage() const;
    // Which look the percentage choice takes for the draw r: the first whose
    // span [previous bound, its spawnPercentage] holds r, else look 0.
    std::size_t PercentageIndex(float r) const;

    bool EqualProbabilitySpawn() const { return equalProbabilitySpawn; }
    bool UseRoundRobin() const { return useRoundRobin; }
    const std::vector<HexagonViewSpawn>& Prefabs() const { return prefabs; }
    const std::vector<TemplateRef>& PathfinderHexCapPrefabs() const { return pathfinderHexCapPrefabs; }
    const std::vector<TemplateRef>& PathfinderPawnPrefabs() const { return pathfinderPawnPrefabs; }
    float ElevationRate() const { return elevationRate; }
    glm::vec3 ElevationDir() const { return elevationDir; }

    bool equalProbabilitySpawn = false;
    bool useRoundRobin = false;
    std::vector<HexagonViewSpawn> prefabs;
    std::vector<TemplateRef> pathfinderHexCapPrefabs;
    std::vector<TemplateRef> pathfinderPawnPrefabs;
    std::string hexName;
    std::string sprite;
    float elevationRate = 0.0f;
    bool isReplaceable = false;
    glm::vec3 elevationDir{0.0f, 1.0f, 0.0f};
};

} // namespace quillmere
