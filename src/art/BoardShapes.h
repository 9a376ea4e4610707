#pragma once

#include <glm/glm.hpp>

#include "art/MeshBuilder.h"

namespace quillmere::art {

// The board's own geometry: prisms, cell plates, the terrain body, cap plates,
// the placement ring and the flat quad of effects. Pointy-topped (a corner on
// +z) unless said otherwise.
class BoardShapes {
public:
    // Circumradius 1, from y = 0 to y = 1, white (coloured by its material).
    static void UnitPrism(MeshBuilder& b, bool flatTopped);
    // The terrain body: 0.1 tall at scale 1, earth darkening toward its foot.
    static void Terrain(MeshBuilder& b, float radius);
    // The thin plate of an empty board cell, from y = 0 to its thickness.
    static void CellPlate(MeshBuilder& b, bool flatTopped);
    // The top plate of a cap, from y = 0 to HexMetrics::CapPlate, chamfered.
    static void CapPlate(MeshBuilder& b, engine::Color top, engine::Color side);
    // A hexagonal outline ring lying at y = 0.
    static void OutlineRing(MeshBuilder& b, float inner, float outer, bool flatTopped);
    // A unit quad in the x-y plane facing +z.
    static void Quad(MeshBuilder& b);
    // A unit quad in the x-y plane facing -z (toward a camera looking down +z),
    // shading from the sky's zenith at its top to the warm horizon at its foot.
    static void SkyBackdrop(MeshBuilder& b);
};

} // namespace quillmere::art
