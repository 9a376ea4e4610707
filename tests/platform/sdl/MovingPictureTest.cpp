// A scene drawn smaller than the window while the view turns, in a real
// window: graded at its own size it looks as the sharp scene graded at the
// window's does, and a window drawn again only where the scene's picture
// changed keeps nothing of where things were. Without a display it skips.
#if QUILLMERE_HAS_SDL

#include <gtest/gtest.h>

#include "TestWindow.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/PostProcessVolume.h"
#include "engine/Transform.h"
#include "platform/sdl/Screenshot.h"

namespace engine::sdl {
namespace {

const Color Background = Color::FromBytes(150, 125, 100);
const Color Piece = Color::FromBytes(40, 60, 220);

// The largest difference of any channel between a pixel of one picture and one of another.
int Difference(const Picture& a, std::size_t pixelA, const Picture& b, std::size_t pixelB) {
    int most = 0;
    for (std::size_t c = 0; c < 3; ++c)
        most = std::max(most, std::abs(a.rgba[pixelA * 4 + c] - b.rgba[pixelB * 4 + c]));
    return most;
}

class MovingPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* whyNot = nullptr;
        app = OpenTestWindow(runtime, whyNot);
        if (!app) GTEST_SKIP() << whyNot;
        AddCameraLookingDown(runtime).SetBackgroundColor(Background);
    }

    // A flat unlit square off the middle of the view, which a turn carries round.
    void AddPiece() {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = "Square";
        mesh->vertices = {{0.3f, 0.0f, -0.25f}, {0.8f, 0.0f, -0.25f}, {0.8f, 0.0f, 0.25f}, {0.3f, 0.0f, 0.25f}};
        mesh->normals.assign(4, {0.0f, 1.0f, 0.0f});
        mesh->indices = {0, 2, 1, 0, 3, 2};
        auto& renderer = runtime.CreateObject("Piece").AddComponent<MeshRenderer>();
        renderer.SetMesh(std::move(mesh));
        auto material = std::make_shared<Material>("Look", "Unlit");
        material->SetColor(Material::BaseColor, Piece);
        renderer.SetSharedMaterial(material);
    }

    void Still(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            ASSERT_TRUE(app->Frame(1.0f / 60.0f));
            app->Present();
        }
    }

    // A frame of the view turning about the vertical, on a machine where the
    // scene's pixels cost 40 ms at full scale, so it is drawn small.
    void Turn(float degrees) {
        Camera::Main()->GetTransform().RotateAround(glm::vec3(0.0f), {0.0f, 1.0f, 0.0f}, degrees);
        ASSERT_TRUE(app->Frame(1.0f / 60.0f));
        const float scale = app->Renderer().Stats().sceneScale;
        app->Renderer().FrameTook(4.0 + 40.0 * static_cast<double>(scale) * scale);
    }

    Runtime runtime;
    std::unique_ptr<DesktopApp> app;
};

// The window as the frames that turn the view left it, against the same
// view drawn sharp and whole: away from the piece's edges, which the small
// scene blurs, the two must show the same.
void ExpectSameAwayFromEdges(const Picture& moving, const Picture& sharp) {
    ASSERT_EQ(moving.size, sharp.size);
    const glm::ivec2 size = sharp.size;
    const auto index = [&](int x, int y) {
        return static_cast<std::size_t>(std::clamp(y, 0, size.y - 1)) * static_cast<std::size_t>(size.x) +
               static_cast<std::size_t>(std::clamp(x, 0, size.x - 1));
    };
    const auto flat = [&](int x, int y) {
        constexpr int Reach = 3;
        for (int dy = -Reach; dy <= Reach; ++dy)
            for (int dx = -Reach; dx <= Reach; ++dx)
                if (Difference(sharp, index(x + dx, y + dy), sharp, index(x, y)) > 2) return false;
        return true;
    };
    int compared = 0, differing = 0;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            if (!flat(x, y)) continue;
            ++compared;
            // The vignette varies smoothly over the picture, graded small or not.
            if (Difference(moving, index(x, y), sharp, index(x, y)) > 3) ++differing;
        }
    EXPECT_GT(compared, size.x * size.y / 2);
    EXPECT_EQ(differing, 0) << "of " << compared << " pixels away from the piece's edges";
}

TEST_F(MovingPictureTest, ASceneDrawnSmallIsGradedAsTheSharpSceneIs) {
    auto profile = std::make_shared<PostProcessProfile>();
    profile->tint = Color{1.0f, 0.8f, 0.6f, 1.0f};
    profile->saturation = 0.7f;
    profile->contrast = 1.2f;
    profile->vignetteIntensity = 0.8f;
    runtime.CreateObject("Weather").AddComponent<PostProcessVolume>().SetProfile(profile);
    AddPiece();
    Still(3);
    for (int frame = 0; frame < 8; ++frame) {
        Turn(12.0f);
        app->Present();
    }
    Turn(12.0f);
    ASSERT_LE(app->Renderer().Stats().sceneScale, 0.7f) << "the scene is drawn small";
    ASSERT_TRUE(app->Renderer().Drew());
    const Picture moving = app->ReadBack();
    app->Renderer().InvalidateWindow();
    Still(1);
    const Picture sharp = app->ReadBack();
    const std::size_t middle = static_cast<std::size_t>(sharp.size.y / 2) * sharp.size.x + 2;
    ASSERT_GT(std::abs(sharp.rgba[middle * 4 + 2] - 100), 20) << "the grading shows";
    ExpectSameAwayFromEdges(moving, sharp);
}

TEST_F(MovingPictureTest, WhileTheViewTurnsOnlyWhatChangedIsDrawnAndNothingStaysBehind) {
    AddPiece();
    Still(3);
    for (int frame = 0; frame < 6; ++frame) {
        Turn(12.0f);
        app->Present();
    }
    ASSERT_LE(app->Renderer().Stats().sceneScale, 0.7f) << "the scene is drawn small";
    const int whole = app->Renderer().Stats().wholePictures;
    for (int frame = 0; frame < 8; ++frame) {
        Turn(12.0f);
        ASSERT_TRUE(app->Renderer().Drew());
        app->Present();
    }
    EXPECT_EQ(app->Renderer().Stats().wholePictures, whole) << "the background is left as it was";
    Turn(12.0f);
    const Picture moving = app->ReadBack();
    app->Renderer().InvalidateWindow();
    Still(1);
    ExpectSameAwayFromEdges(moving, app->ReadBack());
}

} // namespace
} // namespace engine::sdl

#endif
