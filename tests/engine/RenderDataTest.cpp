/*
 * Checks the data a renderer would draw from, without drawing anything: meshes shared by name,
 * materials shared or copied per renderer, blended post-processing values and render settings kept
 * in range. Meshes and materials are handed around as shared pointers, so many checks compare
 * addresses to tell sharing from copying. Where a service or a component is needed, the test makes
 * a Runtime first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Log.h"
#include "engine/MeshRegistry.h"
#include "engine/MeshRenderer.h"
#include "engine/PostProcessVolume.h"
#include "engine/RenderSettings.h"
#include "engine/Runtime.h"

using namespace engine;

namespace {

// A small mesh that passes registration: one normal per vertex, and indices in a multiple of three
// that stay within the vertices. The order 0, 2, 1 makes the face point to +y, in line with the
// normals.
Mesh Triangle(std::string name) {
    Mesh mesh;
    mesh.name = std::move(name);
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    mesh.normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    mesh.indices = {0, 2, 1};
    return mesh;
}

} // namespace

TEST(MeshRegistry, SharesOneMeshByNameBetweenRenderers) {
    Runtime runtime;
    auto& meshes = runtime.Get<MeshRegistry>();
    auto stored = meshes.Register(Triangle("hex"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(meshes.Find("hex"), stored);
    EXPECT_EQ(meshes.Find("missing"), nullptr);

    auto& a = runtime.CreateObject("a").AddComponent<MeshRenderer>();
    auto& b = runtime.CreateObject("b").AddComponent<MeshRenderer>();
    a.SetMesh(meshes.Find("hex"));
    b.SetMesh(meshes.Find("hex"));
    // Equal addresses show that both renderers use the one stored mesh and not copies of it.
    EXPECT_EQ(a.GetMesh().get(), b.GetMesh().get());
    EXPECT_EQ(a.GetMesh()->TriangleCount(), 1u);
}

TEST(MeshRegistry, RefusesMeshesABackendCouldNotDrawSafely) {
    MeshRegistry meshes;
    LogCapture log;
    Mesh pastTheEnd = Triangle("bad index");
    // Three vertices allow indices 0 to 2, so 3 is one past the end.
    pastTheEnd.indices = {0, 1, 3};
    Mesh shortNormals = Triangle("bad normals");
    shortNormals.normals.pop_back();
    Mesh partial = Triangle("partial");
    // Four indices make one triangle and a stray corner.
    partial.indices.push_back(0);
    // A refused mesh gives null and must leave nothing behind under its name.
    for (Mesh* mesh : {&pastTheEnd, &shortNormals, &partial}) {
        EXPECT_EQ(meshes.Register(*mesh), nullptr) << mesh->name;
        EXPECT_FALSE(meshes.Has(mesh->name));
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"bad index\" was not registered"));
}

TEST(MeshRenderer, OwnMaterialIsACopyThatChangesOnlyThisRenderer) {
    Runtime runtime;
    auto shared = std::make_shared<Material>("Terrain");
    shared->SetColor(Material::BaseColor, Color::FromBytes(10, 200, 30));
    auto& first = runtime.CreateObject("first").AddComponent<MeshRenderer>();
    auto& second = runtime.CreateObject("second").AddComponent<MeshRenderer>();
    first.SetSharedMaterial(shared);
    second.SetSharedMaterial(shared);

    // The first call makes the copy and puts it in place of the shared material on this renderer;
    // the reference stays good while the renderer keeps that copy.
    Material& own = first.GetMaterial();
    EXPECT_TRUE(first.HasOwnMaterial());
    EXPECT_EQ(own.GetColor(Material::BaseColor), shared->GetColor(Material::BaseColor));
    EXPECT_EQ(&first.GetMaterial(), &own) << "made once, then reused";
    own.SetColor(Material::BaseColor, Color::Black());
    // The shared material has no such property, so it would gain one if the two still shared their
    // values.
    own.SetFloat("_Alpha", 0.5f);

    EXPECT_EQ(shared->GetColor(Material::BaseColor), Color::FromBytes(10, 200, 30));
    EXPECT_FALSE(shared->HasFloat("_Alpha"));
    EXPECT_EQ(second.SharedMaterial(), shared);
    EXPECT_EQ(first.SharedMaterial().get(), &own) << "the own copy is what gets drawn";

    // A change to the shared material still shows on every renderer without a copy.
    shared->SetColor(Material::BaseColor, Color::White());
    EXPECT_EQ(second.SharedMaterial()->GetColor(Material::BaseColor), Color::White());
    EXPECT_EQ(own.GetColor(Material::BaseColor), Color::Black());

    // Assigning a shared material drops the own copy, even when it is the same material as before,
    // so "own" is not used after this.
    first.SetSharedMaterial(shared);
    EXPECT_FALSE(first.HasOwnMaterial());
}

TEST(MeshRenderer, OwnMaterialWithoutASharedOneIsADefaultMaterial) {
    Runtime runtime;
    auto& renderer = runtime.CreateObject("bare").AddComponent<MeshRenderer>();
    Material& own = renderer.GetMaterial();
    EXPECT_EQ(own.GetColor(Material::BaseColor), Color::White());
    // The property is not set on a default material, so the fallback passed in comes back.
    EXPECT_FLOAT_EQ(own.GetFloat("_Alpha", 1.0f), 1.0f);
}

TEST(PostProcessVolume, WeightIsClampedAndBlendsTheProfileFromNeutral) {
    Runtime runtime;
    auto& volume = runtime.CreateObject("volume").AddComponent<PostProcessVolume>();
    EXPECT_EQ(volume.Effective().saturation, 1.0f) << "no profile is neutral";

    auto rain = std::make_shared<PostProcessProfile>();
    rain->saturation = 0.5f;
    rain->vignetteIntensity = 0.4f;
    rain->tint = Color{0.5f, 0.5f, 1.0f, 1.0f};
    volume.SetProfile(rain);
    // Half way from neutral to the profile: saturation goes from 1 to 0.5 and gives 0.75, the
    // vignette from 0 to 0.4 gives 0.2, and red from 1 to 0.5 gives 0.75.
    volume.SetWeight(0.5f);
    PostProcessProfile half = volume.Effective();
    EXPECT_FLOAT_EQ(half.saturation, 0.75f);
    EXPECT_FLOAT_EQ(half.vignetteIntensity, 0.2f);
    EXPECT_FLOAT_EQ(half.tint.r, 0.75f);

    volume.SetWeight(3.0f);
    EXPECT_FLOAT_EQ(volume.Weight(), 1.0f);
    volume.SetWeight(-1.0f);
    EXPECT_FLOAT_EQ(volume.Weight(), 0.0f);
    // At weight 0 the result is neutral although the profile is still set.
    EXPECT_FLOAT_EQ(volume.Effective().saturation, 1.0f);
}

TEST(RenderSettings, RenderScaleStaysInItsRangeAndTheSunStaysUnitLength) {
    Runtime runtime;
    auto& settings = runtime.Get<RenderSettings>();
    EXPECT_FLOAT_EQ(settings.RenderScale(), 1.0f);
    settings.SetRenderScale(0.75f);
    EXPECT_FLOAT_EQ(settings.RenderScale(), 0.75f);
    // Values outside the range move to its nearer end and are not rejected.
    settings.SetRenderScale(0.1f);
    EXPECT_FLOAT_EQ(settings.RenderScale(), RenderSettings::MinRenderScale);
    settings.SetRenderScale(5.0f);
    EXPECT_FLOAT_EQ(settings.RenderScale(), RenderSettings::MaxRenderScale);

    // A vector of length 3 is stored with length 1, so y becomes -1.
    settings.SetSunDirection({0.0f, -3.0f, 0.0f});
    EXPECT_FLOAT_EQ(settings.SunDirection().y, -1.0f);
    // A zero vector cannot be brought to unit length; the sun must still point straight down, as
    // it did before the call.
    settings.SetSunDirection({0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(settings.SunDirection().y, -1.0f);
}
