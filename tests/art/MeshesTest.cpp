/*
 * Builds the art meshes and checks their geometry, colours and normals, then registers them and
 * checks their names and triangle counts. Names are what ties a mesh to its use: those of caps and
 * pawns are composed from the hex types, and the budget test sorts meshes into kinds by the start
 * of their names.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include <glm/glm.hpp>

#include "art/HexTypeArt.h"
#include "art/Meshes.h"
#include "engine/Log.h"
#include "engine/MeshRegistry.h"

namespace quillmere::art {
namespace {

TEST(ArtMeshes, EveryMeshIsSoundWithUnitNormalsThatFollowTheWinding) {
    for (const engine::Mesh& mesh : Meshes::BuildAll()) {
        SCOPED_TRACE(mesh.name);
        EXPECT_EQ(mesh.Problem(), "");
        // The sizes must match before the loop below, which uses one index for both vertices and
        // normals.
        ASSERT_EQ(mesh.normals.size(), mesh.vertices.size());
        ASSERT_EQ(mesh.colors.size(), mesh.vertices.size());
        ASSERT_GT(mesh.TriangleCount(), 0u);
        for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
            const auto i0 = mesh.indices[t * 3], i1 = mesh.indices[t * 3 + 1], i2 = mesh.indices[t * 3 + 2];
            const glm::vec3 a = mesh.vertices[i0], b = mesh.vertices[i1], c = mesh.vertices[i2];
            // The cross product points to the side from which a, b, c run counter-clockwise:
            // (0,0,0), (1,0,0), (0,1,0) give (0,0,1). Its length is twice the triangle's area, so
            // 0 means the corners lie on one line.
            const glm::vec3 face = glm::cross(b - a, c - a);
            ASSERT_GT(glm::length(face), 0.0f) << "collapsed triangle " << t;
            for (auto index : {i0, i1, i2}) {
                const glm::vec3 n = mesh.normals[index];
                ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
                // Flat shading: every corner carries its face's normal, on the winding's side.
                ASSERT_GT(glm::dot(n, glm::normalize(face)), 0.999f) << "triangle " << t;
            }
        }
        for (const engine::Color& color : mesh.colors) {
            EXPECT_GE(color.r, 0.0f);
            EXPECT_LE(color.r, 1.0f);
            EXPECT_EQ(color.a, 1.0f);
        }
    }
}

TEST(ArtMeshes, NamesAreUniqueAndAllRegister) {
    engine::LogCapture log;
    engine::MeshRegistry registry;
    const auto names = Meshes::RegisterAll(registry);
    // A set drops duplicates, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(registry.Count(), names.size());
    for (const char* name : {"HexPrism", "HexTerrain", "HexCell", "PreviewMarker", "ParticleQuad", "Cart_0",
                             "Obstacle_0", "Joint_Path_0", "Joint_Rail_5", "Joint_Water_OneToThreeWay"})
        EXPECT_TRUE(registry.Has(name)) << name;
    for (const HexTypeArt& type : HexTypeArt::All()) {
        // Looks are numbered from 0, so a type with three looks needs caps 0, 1 and 2.
        for (int look = 0; look < type.looks; ++look) EXPECT_TRUE(registry.Has(Meshes::CapName(type.name, look)));
        EXPECT_TRUE(registry.Has(Meshes::PawnName(type.name, 0)));
        EXPECT_TRUE(registry.Has(Meshes::PathfinderCapName(type.name)));
    }
}

// A board of 61 cells, every one with the heaviest cap and the heaviest
// topping, a few pawns walking, must stay far below the 40k triangles a
// software renderer can afford in a frame, with room left for joints.
TEST(ArtMeshes, TriangleCountsStaySmall) {
    engine::MeshRegistry registry;
    Meshes::RegisterAll(registry);
    std::size_t heaviestCap = 0, heaviestTopping = 0, heaviestPawn = 0, heaviestJoint = 0;
    for (const auto& name : Meshes::RegisterAll(registry)) {
        const std::size_t count = registry.Find(name)->TriangleCount();
        SCOPED_TRACE(name + " " + std::to_string(count));
        EXPECT_LE(count, 400u);
        // rfind with position 0 tests only the start of the name. A mesh counts towards a kind by
        // this prefix alone, so the prefixes here must match those the meshes are named with.
        if (name.rfind("Cap_", 0) == 0 || name.rfind("PathfinderCap_", 0) == 0)
            heaviestCap = std::max(heaviestCap, count);
        if (name.rfind("Topping_", 0) == 0) heaviestTopping = std::max(heaviestTopping, count);
        if (name.rfind("Pawn_", 0) == 0) heaviestPawn = std::max(heaviestPawn, count);
        if (name.rfind("Joint_", 0) == 0) heaviestJoint = std::max(heaviestJoint, count);
    }
    const std::size_t perCell = registry.Find("HexCell")->TriangleCount() +
                                registry.Find("HexTerrain")->TriangleCount() + heaviestCap + heaviestTopping;
    // With 380 triangles per cell and 300 per pawn this gives 23180 + 1800 = 24980, just inside
    // the limit.
    const std::size_t board = 61 * perCell + 6 * heaviestPawn;
    EXPECT_LT(board, 25000u) << "per cell " << perCell;
    // Joints are not part of the board's sum. The 15000 triangles between its limit and 40k hold
    // 47 joints of 319 triangles.
    EXPECT_LT(heaviestJoint, 320u);
}

} // namespace
} // namespace quillmere::art
