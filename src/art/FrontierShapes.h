#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "art/MeshBuilder.h"

namespace quillmere::art {

// The little things of the coasts, islands, ice, trails, burnt land and
// quarries: each stands on y = 0 of `at`, like the nature shapes.
class FrontierShapes {
public:
    FrontierShapes() = delete;

    // A red and white float bobbing on open water.
    static void Buoy(MeshBuilder& b, const glm::mat4& at);
    // A channel marker of a buoyed lane: a red can for one side, a green cone for the other.
    static void ChannelMarker(MeshBuilder& b, const glm::mat4& at, bool starboard);
    // A branching head of coral.
    static void Coral(MeshBuilder& b, const glm::mat4& at, float size, std::uint32_t seed, engine::Color color);
    // A five-armed starfish lying flat.
    static void Starfish(MeshBuilder& b, const glm::mat4& at);
    // A crack in ice: a thin dark seam with a branch.
    static void Crack(MeshBuilder& b, const glm::mat4& at, float length);
    // A squared slab of ice pushed up from the sheet.
    static void IceBlock(MeshBuilder& b, const glm::mat4& at, float size);
    // A wooden signpost with two arms.
    static void Signpost(MeshBuilder& b, const glm::mat4& at);
    // A burnt stump, black on top.
    static void Stump(MeshBuilder& b, const glm::mat4& at, float height);
    // A glowing coal.
    static void Ember(MeshBuilder& b, const glm::mat4& at, float size);
    // A young tree tied to its stake.
    static void Sapling(MeshBuilder& b, const glm::mat4& at, float height, std::uint32_t seed);
    // A cut block of stone.
    static void Block(MeshBuilder& b, const glm::mat4& at, glm::vec3 size, engine::Color color);
    // A short stretch of dry-stone wall.
    static void WallStretch(MeshBuilder& b, const glm::mat4& at, float length);
};

} // namespace quillmere::art
