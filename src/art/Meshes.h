#pragma once

#include <string>
#include <vector>

#include "engine/Mesh.h"
#include "engine/MeshRegistry.h"

namespace quillmere::art {

// Every shape of the game, built once and shared by name through the engine's
// MeshRegistry:
//   "HexPrism", "HexPrismFlat"   unit prisms (circumradius 1, y from 0 to 1), white
//   "HexTerrain"                 the terrain body that stretches with relief
//   "HexCell", "HexCellFlat"     an empty board cell's plate
//   "HexCapBase"                 a plain cap plate (the piece's own base mesh)
//   "Cap_<Type>_<n>"             the caps, several looks per hex type
//   "PathfinderCap_<Type>_0"     a pathfinder quest's end cell
//   "Pawn_<Type>_<n>", "Cart_0"  the figures
//   "Topping_<Kind>_<n>"         extras shown on terraformed hexes
//   "Obstacle_<n>"               rock clusters of obstacle cells
//   "Joint_<Family>_<piece>"     joint pieces: Path, Rail, Water; pieces 0 to 5
//                                (entry k: a run of k + 1 directions) and the specials
//   "PreviewMarker", "PreviewMarkerFlat"  hexagonal outline rings, white
//   "ParticleQuad"               a unit quad facing +z, white
//   "SkyBackdrop"                a unit quad facing -z, zenith to horizon
//   "Scenery_<n>"                trees, rocks and flowers for the land around a board
class Meshes {
public:
    static std::vector<engine::Mesh> BuildAll();
    // Registers every shape (replacing older ones of the same name); returns the names.
    static std::vector<std::string> RegisterAll(engine::MeshRegistry& registry);

    static std::string CapName(const std::string& type, int look);
    static std::string PathfinderCapName(const std::string& type);
    // The flag over a path quest's start (red) or end (gold) cell.
    static std::string PathMarkerName(bool start);
    static std::string PawnName(const std::string& type, int look);
    static std::string ToppingName(const std::string& topping);
    static std::string ObstacleName(int look);
    // Looks 0 to 3 grow on green land, 4 and 5 stand in snow; 2 (rocks) suits both.
    static constexpr int SceneryLooks = 6;
    static std::string SceneryName(int look);
    static std::string JointName(const std::string& family, const std::string& piece);
};

} // namespace quillmere::art
