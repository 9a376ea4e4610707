#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "art/MeshBuilder.h"

namespace quillmere::art {

// The things of the harvest country, standing on the local ground of the
// placement `at`: vines on their trellis and the windmills that grind the grain.
class HarvestShapes {
public:
    // A row of vines along x, `length` long: a post at its head and leafy
    // stocks with bunches of grapes hanging under them.
    static void VineRow(MeshBuilder& b, const glm::mat4& at, float length, std::uint32_t seed);
    // A whitewashed tower mill with a dark cap and four sails facing +z,
    // turned `sailDegrees` about their hub.
    static void Windmill(MeshBuilder& b, const glm::mat4& at, float height, float sailDegrees);
    // A few filled sacks of flour leaning on each other.
    static void Sacks(MeshBuilder& b, const glm::mat4& at);
};

} // namespace quillmere::art
