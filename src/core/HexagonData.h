#pragma once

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
