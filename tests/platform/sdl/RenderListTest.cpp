#if QUILLMERE_HAS_SDL

#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Runtime.h"
#include "platform/sdl/RenderList.h"

namespace engine::sdl {
namespace {

std::shared_ptr<const Mesh> UnitTriangle() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Triangle";
    mesh->vertices = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
    mesh->indices = {0, 1, 2};
    return mesh;
}

MeshRenderer& Place(Runtime& runtime, const std::shared_ptr<const Mesh>& mesh, glm::vec3 at, bool casts) {
    GameObject& object = runtime.CreateObject("Piece");
    object.GetTransform().SetPosition(at);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.castShadows = casts;
    return renderer;
}

// The sun's map only covers what casts shadows: a sky far behind the board
// must not spread its texels over empty space.
TEST(RenderList, TheShadowCastersHaveABoxOfTheirOwn) {
    Runtime runtime;
    const auto mesh = UnitTriangle();
    Place(runtime, mesh, {0.0f, 0.0f, 0.0f}, true);
    Place(runtime, mesh, {2.0f, 0.0f, 0.0f}, true);
    Place(runtime, mesh, {100.0f, 50.0f, 100.0f}, false);
    runtime.Step(0.0f);

    RenderList list;
    list.Build(runtime);
    EXPECT_EQ(list.InstanceCount(), 3);
    EXPECT_FLOAT_EQ(list.BoundsMax().x, 101.0f);
    EXPECT_FLOAT_EQ(list.CasterBoundsMin().x, 0.0f);
    EXPECT_FLOAT_EQ(list.CasterBoundsMax().x, 3.0f);
    EXPECT_FLOAT_EQ(list.CasterBoundsMax().z, 1.0f);
}

TEST(RenderList, MovingAShadowlessPieceLeavesTheCastersAlone) {
    Runtime runtime;
    const auto mesh = UnitTriangle();
    Place(runtime, mesh, {0.0f, 0.0f, 0.0f}, true);
    MeshRenderer& walker = Place(runtime, mesh, {1.0f, 0.0f, 0.0f}, false);
    runtime.Step(0.0f);
    RenderList list;
    list.Build(runtime);
    const auto casters = list.CasterHash();
    const auto opaque = list.OpaqueHash();

    walker.GetTransform().SetPosition({1.5f, 0.0f, 0.0f});
    list.Build(runtime);
    EXPECT_EQ(list.CasterHash(), casters);
    EXPECT_NE(list.OpaqueHash(), opaque);
}

// A dragged piece leaves the sun's map alone while it moves and casts its
// shadow again once it has stood still for a while.
TEST(RenderList, AMovingCasterCastsAgainOnceSettled) {
    Runtime runtime;
    const auto mesh = UnitTriangle();
    Place(runtime, mesh, {0.0f, 0.0f, 0.0f}, true);
    MeshRenderer& dragged = Place(runtime, mesh, {3.0f, 0.0f, 0.0f}, true);
    runtime.Step(0.0f);
    RenderList list;
    list.Build(runtime);
    EXPECT_FLOAT_EQ(list.CasterBoundsMax().x, 4.0f) << "everything casts from the first frame";

    dragged.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    list.Build(runtime);
    const auto whileMoving = list.CasterHash();
    EXPECT_FLOAT_EQ(list.CasterBoundsMax().x, 1.0f);
    dragged.GetTransform().SetPosition({6.0f, 0.0f, 0.0f});
    list.Build(runtime);
    EXPECT_EQ(list.CasterHash(), whileMoving);

    for (int frame = 0; frame < RenderList::SettleFrames; ++frame) list.Build(runtime);
    EXPECT_NE(list.CasterHash(), whileMoving);
    EXPECT_FLOAT_EQ(list.CasterBoundsMax().x, 7.0f);
}

// A hex rising by a step of relief keeps its shadow where it was, and the
// map is drawn again once, when it has settled.
TEST(RenderList, ASmallMoveKeepsTheShadowUntilSettled) {
    Runtime runtime;
    MeshRenderer& rising = Place(runtime, UnitTriangle(), {0.0f, 0.0f, 0.0f}, true);
    runtime.Step(0.0f);
    RenderList list;
    list.Build(runtime);
    const auto before = list.CasterHash();
    for (float y : {0.01f, 0.02f, 0.04f}) {
        rising.GetTransform().SetPosition({0.0f, y, 0.0f});
        list.Build(runtime);
        EXPECT_EQ(list.CasterHash(), before);
        EXPECT_FLOAT_EQ(list.CasterBoundsMax().y, 0.0f);
    }
    for (int frame = 0; frame < RenderList::SettleFrames; ++frame) list.Build(runtime);
    EXPECT_NE(list.CasterHash(), before);
    EXPECT_FLOAT_EQ(list.CasterBoundsMax().y, 0.04f);
}

} // namespace
} // namespace engine::sdl

#endif
