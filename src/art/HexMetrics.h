#pragma once

#include <glm/glm.hpp>

namespace quillmere::art {

// Sizes every piece of the board is built to. A cell is a pointy-topped hexagon
// of circumradius 1 (a corner on +z, an edge facing +x), so neighbouring cells
// stand Spacing apart; flat-topped boards turn the pieces by 30 degrees.
//
// Heights, measured from the cell's origin at relief 0:
//   the cell plate lies just below 0; the terrain body rises from 0 to
//   CapBase; the cap's plate from CapBase to CapTop, where pawns, joints and
//   toppings stand.
// The terrain mesh is 0.1 tall at scale 1 and its object starts at scale
// TerrainScale in y: the relief adds ten times the cap's lift to that scale,
// so body and cap rise together.
//
// The content's boards stand their cells one unit apart: pieces, cell sprites
// and obstacles are shown scaled by BoardScale (one over the square root of
// three) to fit them.
struct HexMetrics {
    static constexpr float BoardScale = 0.57735027f;
    static constexpr float Circumradius = 1.0f;
    static constexpr float Apothem = 0.8660254f;
    static constexpr float Spacing = 1.7320508f;
    // Pieces are a little smaller than their cells, so seams show between hexes.
    static constexpr float PieceRadius = 0.95f;
    static constexpr float CellRadius = 0.97f;

    static constexpr float TerrainUnitHeight = 0.1f;
    static constexpr float TerrainScale = 3.0f;
    static constexpr float CapBase = TerrainUnitHeight * TerrainScale;
    static constexpr float CapPlate = 0.08f;
    static constexpr float CapTop = CapBase + CapPlate;
    static constexpr float CellTop = -0.02f;
    static constexpr float CellThickness = 0.1f;
    // Strips of joints lie this far above the cap's top so they never fight it for depth.
    static constexpr float JointLift = 0.012f;

    // The level direction at the given angle, clockwise seen from above from +z
    // (a positive angle turns +z toward +x).
    static glm::vec3 Direction(float degrees);
    // A point at that angle and distance from the centre, at height y.
    static glm::vec3 Polar(float degrees, float distance, float y = 0.0f);
    // Corner i (0 to 5) of a hexagon of the radius; pointy-topped corners start on +z.
    static glm::vec3 Corner(int i, float radius, float y = 0.0f, bool flatTopped = false);
};

} // namespace quillmere::art
