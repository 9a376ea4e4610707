#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "art/MeshBuilder.h"

namespace quillmere::art {

// Low-poly pieces of landscape, each appended standing on the local ground
// (y = 0) of the placement `at`, sized for a hex of circumradius 1.
class NatureShapes {
public:
    static void Conifer(MeshBuilder& b, const glm::mat4& at, float height, bool snowy = false);
    static void RoundTree(MeshBuilder& b, const glm::mat4& at, float height, std::uint32_t seed);
    static void Bush(MeshBuilder& b, const glm::mat4& at, float size, std::uint32_t seed);
    static void GrassTuft(MeshBuilder& b, const glm::mat4& at, float height, engine::Color color);
    static void Flower(MeshBuilder& b, const glm::mat4& at, engine::Color petals);
    static void Rock(MeshBuilder& b, const glm::mat4& at, float size, std::uint32_t seed,
                     engine::Color color = {0.65f, 0.635f, 0.6f, 1.0f});
    static void Peak(MeshBuilder& b, const glm::mat4& at, float height, bool snowCap);
    static void Dune(MeshBuilder& b, const glm::mat4& at, float length);
    static void Drift(MeshBuilder& b, const glm::mat4& at, float size);
    static void Wave(MeshBuilder& b, const glm::mat4& at, float length);
    static void LilyPad(MeshBuilder& b, const glm::mat4& at, bool blossom);
    // One row of standing wheat along z.
    static void WheatRow(MeshBuilder& b, const glm::mat4& at, float length);
    static void Haystack(MeshBuilder& b, const glm::mat4& at, float size);
    static void Cactus(MeshBuilder& b, const glm::mat4& at, float height);
    static void Reeds(MeshBuilder& b, const glm::mat4& at);
    // Tall marsh stems, each topped with a brown seed head.
    static void Cattails(MeshBuilder& b, const glm::mat4& at, float height);
    // A shallow pool lying flush with the ground, with a muddy rim.
    static void Puddle(MeshBuilder& b, const glm::mat4& at, float radius);
    // A slender leaning trunk with a crown of drooping fronds.
    static void Palm(MeshBuilder& b, const glm::mat4& at, float height, std::uint32_t seed);
    // A tall dune with a sharp crest along x, its steep face toward -z.
    static void HighDune(MeshBuilder& b, const glm::mat4& at, float length, float height);
    // A pool of molten rock in a dark crust, brightest at its heart.
    static void LavaPool(MeshBuilder& b, const glm::mat4& at, float radius);
    // A crack glowing along z.
    static void LavaCrack(MeshBuilder& b, const glm::mat4& at, float length);
    // Puffs of steam rising in a leaning column.
    static void Steam(MeshBuilder& b, const glm::mat4& at, float height);
    static void Snowman(MeshBuilder& b, const glm::mat4& at);
};

} // namespace quillmere::art
