/*
 * Builds the full list of named meshes and hands it to the registry. Make runs one shape function
 * on a builder of its own, BuildAll collects the results in a fixed order, and RegisterAll moves
 * them into the registry and returns their names. The name functions at the end are the ones
 * BuildAll itself uses, so a lookup through them matches what was built. Changing a name format
 * there changes both sides together.
 */
#include "art/Meshes.h"

#include <functional>

#include "art/BoardShapes.h"
#include "art/BuildingShapes.h"
#include "art/CapShapes.h"
#include "art/FigureShapes.h"
#include "art/HexMetrics.h"
#include "art/HexTypeArt.h"
#include "art/JointShapes.h"
#include "art/MeshBuilder.h"
#include "art/NatureShapes.h"
#include "art/Palette.h"

namespace quillmere::art {

namespace {

// A fresh builder for each mesh keeps placement and jitter settings from carrying over to the
// next. The name goes in first because the shade jitter is hashed from it, so renaming a jittered
// mesh also changes its shades. The callback has finished when this returns, which lets callers
// capture loop variables by reference.
engine::Mesh Make(const std::string& name, const std::function<void(MeshBuilder&)>& build) {
    MeshBuilder builder(name);
    build(builder);
    return builder.Build();
}

// Gives twelve meshes per family: runs of 1 to 6, then the six special pieces. The specials are
// listed by hand, so a further one gets a mesh only once it is added to that list.
void AddJoints(std::vector<engine::Mesh>& meshes) {
    using Piece = JointShapes::Piece;
    for (JointShapes::Family family : JointShapes::Families()) {
        const std::string familyName = JointShapes::FamilyName(family);
        for (int count = 1; count <= 6; ++count)
            meshes.push_back(Make(Meshes::JointName(familyName, JointShapes::PieceName(Piece::Run, count)),
                                  [&](MeshBuilder& b) { JointShapes::Append(b, family, Piece::Run, count); }));
        for (Piece piece : {Piece::Standalone, Piece::OneToOneWay, Piece::OneToOneWayFlipped, Piece::OneToTwoWay,
                            Piece::OneToTwoWayFlipped, Piece::OneToThreeWay})
            meshes.push_back(Make(Meshes::JointName(familyName, JointShapes::PieceName(piece)),
                                  [&](MeshBuilder& b) { JointShapes::Append(b, family, piece); }));
    }
}

// Little clusters dotted over the land around a board.
void Scenery(MeshBuilder& b, int look) {
    b.SetShadeJitter(0.05f);
    const glm::mat4 at(1.0f);
    auto place = [](float x, float z, float yaw = 0.0f) { return MeshBuilder::Placement({x, 0.0f, z}, yaw); };
    switch (look) {
    case 0:
        NatureShapes::Conifer(b, at, 0.7f);
        NatureShapes::Conifer(b, place(0.32f, 0.2f, 40.0f), 0.5f);
        break;
    case 1:
        // The last argument is a fixed seed, so the plant is lumpy in the same way on each build;
        // the bush and rocks here have different seeds to keep them from looking alike.
        NatureShapes::RoundTree(b, at, 0.62f, 7);
        NatureShapes::Bush(b, place(0.3f, -0.15f), 0.1f, 8);
        break;
    case 2:
        NatureShapes::Rock(b, at, 0.18f, 9, Palette::rock);
        NatureShapes::Rock(b, place(0.22f, 0.12f), 0.09f, 10, Palette::rockLight);
        NatureShapes::GrassTuft(b, place(-0.18f, 0.1f), 0.1f, Palette::grassDark);
        break;
    case 4:
        NatureShapes::Conifer(b, at, 0.7f, true);
        NatureShapes::Conifer(b, place(0.3f, 0.22f, 30.0f), 0.48f, true);
        break;
    case 5:
        NatureShapes::Drift(b, at, 0.22f);
        NatureShapes::Rock(b, place(0.2f, 0.1f), 0.1f, 12, Palette::rockLight);
        NatureShapes::Conifer(b, place(-0.2f, -0.15f, 70.0f), 0.4f, true);
        break;
    // Look 3 lands here, as do any numbers without a case. Raising SceneryLooks without adding a
    // case would therefore build this flower patch again under a new name.
    default:
        NatureShapes::Bush(b, at, 0.14f, 11);
        NatureShapes::Flower(b, place(0.2f, 0.1f), Palette::flowerPink);
        NatureShapes::Flower(b, place(-0.15f, 0.18f), Palette::flowerWhite);
        NatureShapes::Flower(b, place(0.05f, -0.22f), Palette::flowerYellow);
        break;
    }
    // The nature shapes leave the builder at the placement of their last part, so this puts it
    // back to the identity.
    b.ResetTransform();
}

} // namespace

// Names are what tells these meshes apart: two entries sharing one would leave only the later in
// the registry.
std::vector<engine::Mesh> Meshes::BuildAll() {
    std::vector<engine::Mesh> meshes;
    meshes.push_back(Make("HexPrism", [](MeshBuilder& b) { BoardShapes::UnitPrism(b, false); }));
    meshes.push_back(Make("HexPrismFlat", [](MeshBuilder& b) { BoardShapes::UnitPrism(b, true); }));
    meshes.push_back(Make("HexTerrain", [](MeshBuilder& b) { BoardShapes::Terrain(b, HexMetrics::PieceRadius); }));
    meshes.push_back(Make("HexCell", [](MeshBuilder& b) { BoardShapes::CellPlate(b, false); }));
    meshes.push_back(Make("HexCellFlat", [](MeshBuilder& b) { BoardShapes::CellPlate(b, true); }));
    // White on both parts means that multiplying by a tint, as MeshPreview does, yields the tint
    // itself before lighting.
    meshes.push_back(Make("HexCapBase", [](MeshBuilder& b) {
        BoardShapes::CapPlate(b, engine::Color::White(), engine::Color::White());
    }));
    // A type with 3 looks and 2 pawns yields 3 caps, one pathfinder cap and 2 pawns, six meshes in
    // all. A type with no pawns skips the last loop.
    for (const HexTypeArt& type : HexTypeArt::All()) {
        for (int look = 0; look < type.looks; ++look)
            meshes.push_back(Make(CapName(type.name, look), [&](MeshBuilder& b) { CapShapes::Cap(b, type, look); }));
        meshes.push_back(
            Make(PathfinderCapName(type.name), [&](MeshBuilder& b) { CapShapes::PathfinderCap(b, type); }));
        for (int look = 0; look < type.pawns; ++look)
            meshes.push_back(Make(PawnName(type.name, look), [&](MeshBuilder& b) { CapShapes::Pawn(b, type, look); }));
    }
    // The cart belongs to no hex type, so it is built once, outside the loop, under a fixed name.
    meshes.push_back(Make("Cart_0", [](MeshBuilder& b) {
        b.SetShadeJitter(0.03f);
        FigureShapes::Cart(b, glm::mat4(1.0f));
    }));
    for (const std::string& topping : CapShapes::ToppingNames())
        meshes.push_back(Make(ToppingName(topping), [&](MeshBuilder& b) { CapShapes::Topping(b, topping); }));
    for (int look = 0; look < CapShapes::ObstacleLooks; ++look)
        meshes.push_back(Make(ObstacleName(look), [&](MeshBuilder& b) { CapShapes::Obstacle(b, look); }));
    AddJoints(meshes);
    // The start and end cells of a path quest: a tall flag that stands above any hex laid there.
    for (const bool start : {true, false})
        meshes.push_back(Make(PathMarkerName(start), [start](MeshBuilder& b) {
            // The size comes from the placement's scale of 3.6 about the origin, so the flag's
            // shape is reused as it is and its origin stays at the cell's centre.
            BuildingShapes::Flag(b, MeshBuilder::Placement({0.0f, 0.0f, 0.0f}, 0.0f, glm::vec3(3.6f)),
                                 start ? Palette::clothRed : Palette::accentGold);
            b.ResetTransform();
        }));
    meshes.push_back(Make("PreviewMarker", [](MeshBuilder& b) { BoardShapes::OutlineRing(b, 0.8f, 0.94f, false); }));
    meshes.push_back(Make("PreviewMarkerFlat", [](MeshBuilder& b) { BoardShapes::OutlineRing(b, 0.8f, 0.94f, true); }));
    meshes.push_back(Make("ParticleQuad", [](MeshBuilder& b) { BoardShapes::Quad(b); }));
    meshes.push_back(Make("SkyBackdrop", [](MeshBuilder& b) { BoardShapes::SkyBackdrop(b); }));
    for (int look = 0; look < SceneryLooks; ++look)
        meshes.push_back(Make(SceneryName(look), [look](MeshBuilder& b) { Scenery(b, look); }));
    return meshes;
}

std::vector<std::string> Meshes::RegisterAll(engine::MeshRegistry& registry) {
    std::vector<std::string> names;
    for (engine::Mesh& mesh : BuildAll()) {
        // The name has to be copied before the next line moves the mesh away.
        names.push_back(mesh.name);
        registry.Register(std::move(mesh));
    }
    return names;
}

// Looks count from 0: type "Oak" with look 2 gives "Cap_Oak_2".
std::string Meshes::CapName(const std::string& type, int look) {
    return "Cap_" + type + "_" + std::to_string(look);
}

std::string Meshes::PathMarkerName(bool start) {
    return start ? "PathMarker_Start" : "PathMarker_End";
}

// The fixed "_0" keeps the same pattern as the caps although there is one look per type.
std::string Meshes::PathfinderCapName(const std::string& type) {
    return "PathfinderCap_" + type + "_0";
}

std::string Meshes::PawnName(const std::string& type, int look) {
    return "Pawn_" + type + "_" + std::to_string(look);
}

// The topping goes in whole, so a number at the end of the mesh name has to be part of the
// topping's own name.
std::string Meshes::ToppingName(const std::string& topping) {
    return "Topping_" + topping;
}

std::string Meshes::ObstacleName(int look) {
    return "Obstacle_" + std::to_string(look);
}

std::string Meshes::SceneryName(int look) {
    return "Scenery_" + std::to_string(look);
}

std::string Meshes::JointName(const std::string& family, const std::string& piece) {
    return "Joint_" + family + "_" + piece;
}

} // namespace quillmere::art
