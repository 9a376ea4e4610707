#if QUILLMERE_HAS_SDL

#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Material.h"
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

// The board stands in a kept picture while a dragged piece is drawn over it:
// the piece leaves that picture when it starts to move, is drawn on its own
// while it moves, and rejoins once it has kept its look for a while.
TEST(RenderList, AMovingPieceLeavesTheSettledPictureUntilItHasStoodStill) {
    Runtime runtime;
    const auto mesh = UnitTriangle();
    Place(runtime, mesh, {0.0f, 0.0f, 0.0f}, false);
    MeshRenderer& dragged = Place(runtime, mesh, {3.0f, 0.0f, 0.0f}, false);
    runtime.Step(0.0f);
    RenderList list;
    list.Build(runtime);
    EXPECT_EQ(list.Settled().size(), 1u);
    EXPECT_EQ(list.Settled().front().instances.size(), 2u) << "a scene is one picture from its first frame";
    EXPECT_TRUE(list.Moving().empty());
    const auto whole = list.SettledHash();

    dragged.GetTransform().SetPosition({4.0f, 1.0f, 0.0f});
    list.Build(runtime);
    const auto board = list.SettledHash();
    EXPECT_NE(board, whole);
    ASSERT_EQ(list.Moving().size(), 1u);
    auto moved = list.MovingHash();
    for (float x : {4.5f, 5.0f, 5.5f}) {
        dragged.GetTransform().SetPosition({x, 1.0f, 0.0f});
        list.Build(runtime);
        EXPECT_EQ(list.SettledHash(), board) << "the board's picture stays while the piece moves";
        EXPECT_NE(list.MovingHash(), moved);
        moved = list.MovingHash();
    }

    for (int frame = 1; frame < RenderList::LayerSettleFrames; ++frame) list.Build(runtime);
    EXPECT_EQ(list.SettledHash(), board);
    EXPECT_EQ(list.Moving().size(), 1u);
    list.Build(runtime);
    EXPECT_TRUE(list.Moving().empty());
    EXPECT_NE(list.SettledHash(), board);
}

// A few pieces laid into a standing scene are drawn over its kept picture
// and cast no shadow until they stand still, as a moving piece does, while
// a scene that appears whole is one casting picture from its first frame.
TEST(RenderList, PiecesLaidIntoAStandingSceneStartAsIfTheyHadJustMoved) {
    Runtime runtime;
    const auto mesh = UnitTriangle();
    for (int i = 0; i < 8; ++i) Place(runtime, mesh, {static_cast<float>(i) * 2.0f, 0.0f, 0.0f}, true);
    runtime.Step(0.0f);
    RenderList list;
    list.Build(runtime);
    EXPECT_TRUE(list.Moving().empty());
    const auto board = list.SettledHash();
    const auto casters = list.CasterHash();

    MeshRenderer& laid = Place(runtime, mesh, {0.0f, -1.0f, 4.0f}, true);
    runtime.Step(0.0f);
    list.Build(runtime);
    EXPECT_EQ(list.SettledHash(), board) << "the kept picture stays as it was";
    EXPECT_EQ(list.CasterHash(), casters) << "the sun's map too";
    ASSERT_EQ(list.Moving().size(), 1u);
    for (float y : {-0.5f, 0.0f}) {
        laid.GetTransform().SetPosition({0.0f, y, 4.0f});
        list.Build(runtime);
        EXPECT_EQ(list.CasterHash(), casters) << "no shadow while it rises";
    }
    for (int frame = 0; frame < RenderList::SettleFrames; ++frame) list.Build(runtime);
    EXPECT_NE(list.CasterHash(), casters) << "it casts once it stands still";
    EXPECT_FLOAT_EQ(list.CasterBoundsMax().z, 5.0f);
    for (int frame = 0; frame < RenderList::LayerSettleFrames; ++frame) list.Build(runtime);
    EXPECT_TRUE(list.Moving().empty()) << "and joins the kept picture once it keeps its look";
}

// A piece that stopped (a laid tile dropped into place) casts its shadow
// and joins the kept picture in the same frame: one redraw of the scene.
TEST(RenderList, APieceThatStoppedCastsAndJoinsTheSettledPictureAtOnce) {
    Runtime runtime;
    const auto mesh = UnitTriangle();
    Place(runtime, mesh, {0.0f, 0.0f, 0.0f}, true);
    MeshRenderer& dropped = Place(runtime, mesh, {3.0f, 0.0f, 0.0f}, true);
    runtime.Step(0.0f);
    RenderList list;
    list.Build(runtime);
    for (float y : {2.0f, 1.0f, 0.0f}) {
        dropped.GetTransform().SetPosition({3.0f, y, 0.0f});
        list.Build(runtime);
    }
    int changes = 0;
    auto settled = list.SettledHash();
    for (int frame = 0; frame < 3 * RenderList::LayerSettleFrames; ++frame) {
        list.Build(runtime);
        changes += list.SettledHash() != settled;
        settled = list.SettledHash();
    }
    EXPECT_TRUE(list.Moving().empty());
    EXPECT_EQ(changes, 1);
}

// A backdrop hung under the camera keeps its place in the picture while the
// view turns: it stays in the kept picture rather than being drawn over it,
// and joining it again later, after every turn.
TEST(RenderList, ABackdropThatFollowsTheViewStaysInTheSettledPicture) {
    Runtime runtime;
    const auto mesh = UnitTriangle();
    Place(runtime, mesh, {0.0f, 0.0f, 0.0f}, true);
    GameObject& eye = runtime.CreateObject("Eye");
    eye.GetTransform().SetPosition({0.0f, 5.0f, -10.0f});
    GameObject& sky = runtime.CreateObject("Sky", &eye.GetTransform());
    sky.GetTransform().SetLocalPosition({0.0f, 0.0f, 40.0f});
    sky.AddComponent<MeshRenderer>().SetMesh(mesh);
    runtime.Step(0.0f);
    RenderList list;
    const auto view = [&] { return glm::inverse(eye.GetTransform().LocalToWorldMatrix()); };
    list.Build(runtime, 0xFFFFFFFFu, view());
    for (int frame = 0; frame < 5; ++frame) {
        eye.GetTransform().RotateAround(glm::vec3(0.0f), {0.0f, 1.0f, 0.0f}, 1.5f);
        list.Build(runtime, 0xFFFFFFFFu, view());
        EXPECT_TRUE(list.Moving().empty()) << "while the view turns, frame " << frame;
    }
    const auto settled = list.SettledHash();
    list.Build(runtime, 0xFFFFFFFFu, view());
    EXPECT_TRUE(list.Moving().empty());
    EXPECT_EQ(list.SettledHash(), settled) << "once the view stops";

    sky.GetTransform().SetLocalPosition({0.0f, 1.0f, 40.0f});
    list.Build(runtime, 0xFFFFFFFFu, view());
    EXPECT_EQ(list.Moving().size(), 1u) << "a backdrop that moves in the view moves";
}

// A colour that changes (a hex fading in) moves the piece out of the settled
// picture just as a move does; a piece that keeps its look keeps the
// picture's fingerprint from frame to frame, whatever its texture is called.
TEST(RenderList, TheSettledPictureFollowsLooksNotStringCopies) {
    Runtime runtime;
    MeshRenderer& piece = Place(runtime, UnitTriangle(), {0.0f, 0.0f, 0.0f}, true);
    auto material = std::make_shared<Material>("Piece");
    material->SetTexture("a picture name far longer than any short string kept in place");
    piece.SetSharedMaterial(material);
    runtime.Step(0.0f);
    RenderList list;
    list.Build(runtime);
    const auto still = list.SettledHash();
    for (int frame = 0; frame < 5; ++frame) {
        list.Build(runtime);
        EXPECT_EQ(list.SettledHash(), still);
    }
    material->SetColor(Material::BaseColor, Color{0.5f, 0.5f, 0.5f, 1.0f});
    list.Build(runtime);
    EXPECT_EQ(list.Moving().size(), 1u);
    EXPECT_NE(list.SettledHash(), still);
}

} // namespace
} // namespace engine::sdl

#endif
