/*
 * Adds the board's hexagons and flat quads to a mesh builder given by the caller. Each method
 * first resets the builder's transform, so a placement left by an earlier shape cannot shift it,
 * and then builds around the origin.
 */
#include "art/BoardShapes.h"

#include "art/HexMetrics.h"
#include "art/Palette.h"

namespace quillmere::art {

void BoardShapes::UnitPrism(MeshBuilder& b, bool flatTopped) {
    b.ResetTransform();
    // A hexagon looks the same after 60 degrees, so a turn of 30 puts the middle of a side where a
    // corner was.
    b.Prism(6, HexMetrics::Circumradius, 1.0f, engine::Color::White(), engine::Color::White(),
            flatTopped ? 30.0f : 0.0f, true);
}

void BoardShapes::Terrain(MeshBuilder& b, float radius) {
    b.ResetTransform();
    const float h = HexMetrics::TerrainUnitHeight;
    // Walks the corners in pairs, the last wrapping round: for i = 5 the next corner is (5 + 1) %
    // 6 = 0, which closes the body.
    for (int i = 0; i < 6; ++i) {
        const glm::vec3 b0 = HexMetrics::Corner(i, radius), b1 = HexMetrics::Corner((i + 1) % 6, radius);
        const glm::vec3 t0 = HexMetrics::Corner(i, radius, h), t1 = HexMetrics::Corner((i + 1) % 6, radius, h);
        // Sides toward the sun read lighter; the foot darkens like soil in shade.
        b.Triangle(b0, b1, t1, Palette::earthBottom, Palette::earthBottom, Palette::earthTop);
        b.Triangle(b0, t1, t0, Palette::earthBottom, Palette::earthTop, Palette::earthTop);
    }
    // Closes the top; no underside is added.
    b.Disc(6, radius, h, Palette::earthTop);
}

void BoardShapes::CellPlate(MeshBuilder& b, bool flatTopped) {
    b.ResetTransform();
    b.BevelledPlate(6, HexMetrics::CellRadius, HexMetrics::CellThickness, 0.025f, Palette::cellSide,
                    Palette::Mix(Palette::cellSide, Palette::cellTop, 0.6f), Palette::cellTop,
                    flatTopped ? 30.0f : 0.0f);
}

void BoardShapes::CapPlate(MeshBuilder& b, engine::Color top, engine::Color side) {
    b.ResetTransform();
    b.BevelledPlate(6, HexMetrics::PieceRadius, HexMetrics::CapPlate, 0.03f, side, Palette::Mix(side, top, 0.55f), top);
}

void BoardShapes::OutlineRing(MeshBuilder& b, float inner, float outer, bool flatTopped) {
    b.ResetTransform();
    b.FlatRing(6, inner, outer, 0.0f, engine::Color::White(), flatTopped ? 30.0f : 0.0f);
}

void BoardShapes::Quad(MeshBuilder& b) {
    b.ResetTransform();
    b.Quad({-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, engine::Color::White());
}

void BoardShapes::SkyBackdrop(MeshBuilder& b) {
    b.ResetTransform();
    const glm::vec3 lowLeft{-0.5f, -0.5f, 0.0f}, highLeft{-0.5f, 0.5f, 0.0f}, highRight{0.5f, 0.5f, 0.0f},
        lowRight{0.5f, -0.5f, 0.0f};
    const engine::Color top = Palette::skyZenith, bottom = Palette::skyHorizon;
    // This corner order runs opposite to Quad's, which turns the face toward -z; swapping two
    // corners would turn it away from the camera.
    b.Triangle(lowLeft, highLeft, highRight, bottom, top, top);
    b.Triangle(lowLeft, highRight, lowRight, bottom, top, bottom);
}

} // namespace quillmere::art
