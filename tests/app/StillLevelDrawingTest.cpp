// A shipped level in a real window, left alone: once it has settled, its
// frames must not draw the scene, its shadows or the whole picture again.
// Without a display it skips.
#if QUILLMERE_HAS_SDL

#include <gtest/gtest.h>

#include "../engine/TemporaryHome.h"
#include "../platform/sdl/TestWindow.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameSceneLoader.h"
#include "board/GridManager.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Transform.h"
#include "tiles/TilePlacement.h"

namespace quillmere {
namespace {

constexpr float Frame = 1.0f / 60.0f;

class StillLevelDrawingTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        home = testing::EnterTemporaryHome("quillmere-still-");
        setenv("QUILLMERE_DATA", (std::filesystem::path(QUILLMERE_SOURCE_DIR) / "data").c_str(), 1);
        const char* whyNot = nullptr;
        app = engine::sdl::OpenTestWindow(runtime, whyNot);
        if (!app) GTEST_SKIP() << whyNot;
    }
    void TearDown() override {
        app.reset();
        testing::LeaveTemporaryHome(home);
    }

    // Enters the level as the level selection does and runs its frames until it is set up.
    bool Enter(int level) {
        SceneRequest request;
        request.world = 0;
        request.level = level;
        request.viaMenu = true;
        std::string error;
        if (!GameSceneLoader::Load(runtime, request, error)) {
            ADD_FAILURE() << error;
            return false;
        }
        for (int frame = 0; frame < 600; ++frame) {
            if (GridManager::Instance() && GridManager::Instance()->IsSetUp() && TilePlacement::Instance()) return true;
            Run(1);
        }
        return false;
    }
    void Run(int frames) {
        for (int frame = 0; frame < frames && app->Frame(Frame); ++frame) app->Present();
    }

    std::filesystem::path home;
    engine::Runtime runtime;
    std::unique_ptr<engine::sdl::DesktopApp> app;
};

TEST_P(StillLevelDrawingTest, NothingTouchedDrawsNoSceneAndNoWholePictureAgain) {
    ASSERT_TRUE(Enter(GetParam()));
    // The board rises, the interface flies in and the first shadows are cast.
    Run(600);
    const engine::sdl::RenderStats before = app->Renderer().Stats();
    Run(240);
    const engine::sdl::RenderStats& after = app->Renderer().Stats();
    EXPECT_EQ(after.sceneRedraws - before.sceneRedraws, 0);
    EXPECT_EQ(after.shadowRedraws - before.shadowRedraws, 0);
    // Motes, particles and marks that keep moving draw only around themselves.
    EXPECT_EQ(after.wholePictures - before.wholePictures, 0);
}

// A small thing on the board (a tree, a rock) moved and left to settle
// casts its shadow anew: the sun's map, drawn again only around what came
// and went, holds what a map drawn whole holds.
TEST_P(StillLevelDrawingTest, AMovedThingCastsItsShadowAsAMapDrawnWholeWould) {
    ASSERT_TRUE(Enter(GetParam()));
    Run(600);
    engine::MeshRenderer* smallest = nullptr;
    for (engine::MeshRenderer* renderer : runtime.FindObjectsOfType<engine::MeshRenderer>())
        if (renderer->castShadows && renderer->GetMesh() &&
            (!smallest || renderer->GetMesh()->vertices.size() < smallest->GetMesh()->vertices.size()))
            smallest = renderer;
    ASSERT_NE(smallest, nullptr);
    engine::Transform& moved = smallest->GetTransform();
    moved.SetPosition(moved.Position() + glm::vec3(0.6f, 0.0f, 0.4f));
    const int shadows = app->Renderer().Stats().shadowRedraws;
    Run(120);
    ASSERT_GT(app->Renderer().Stats().shadowRedraws, shadows) << "the moved piece casts a shadow";
    const std::vector<std::uint16_t> partly = app->Renderer().ShadowDepths();
    app->Renderer().Invalidate();
    Run(1);
    EXPECT_TRUE(app->Renderer().ShadowDepths() == partly);
}

// The size of a mesh as placed in the world: the diagonal of its box.
float Extent(engine::MeshRenderer& renderer) {
    glm::vec3 low(1e30f), high(-1e30f);
    for (const glm::vec3& v : renderer.GetMesh()->vertices) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    return glm::length((high - low) * renderer.GetTransform().LossyScale());
}

// What moves is drawn over the settled picture against the settled depth,
// and writes its own depth there: once drawn, the settled depth must be as
// the settled meshes left it, for the smallest and the largest piece.
TEST_P(StillLevelDrawingTest, WhatMovesLeavesTheSettledDepthAsItWas) {
    ASSERT_TRUE(Enter(GetParam()));
    Run(600);
    engine::MeshRenderer* smallest = nullptr;
    engine::MeshRenderer* largest = nullptr;
    for (engine::MeshRenderer* renderer : runtime.FindObjectsOfType<engine::MeshRenderer>()) {
        if (!renderer->GetMesh() || !renderer->castShadows) continue;
        if (!smallest || Extent(*renderer) < Extent(*smallest)) smallest = renderer;
        if (!largest || Extent(*renderer) > Extent(*largest)) largest = renderer;
    }
    ASSERT_NE(smallest, nullptr);
    int checked = 0;
    for (engine::MeshRenderer* renderer : {smallest, largest}) {
        engine::Transform& moved = renderer->GetTransform();
        const glm::vec3 start = moved.Position();
        const auto step = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                moved.SetPosition(moved.Position() + glm::vec3(0.05f, 0.02f, 0.03f));
                Run(1);
            }
        };
        // The first frames draw the scene again without it, maybe at another scale.
        step(10);
        const int redraws = app->Renderer().Stats().sceneRedraws;
        const std::vector<std::uint32_t> before = app->Renderer().SceneDepths();
        step(3);
        if (app->Renderer().Stats().sceneRedraws == redraws) {
            EXPECT_TRUE(app->Renderer().SceneDepths() == before) << renderer->GetMesh()->name;
            ++checked;
        }
        moved.SetPosition(start);
        Run(60);
    }
    EXPECT_GT(checked, 0) << "every try drew the scene again";
}

// A level with a tutorial's marks, a plain one, one with rain.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, StillLevelDrawingTest, ::testing::Values(0, 3, 4));

} // namespace
} // namespace quillmere

#endif
