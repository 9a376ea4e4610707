// How the lit program draws each kind of piece, in a real window: a piece
// that receives shadows darkens under a caster, one that does not keeps its
// light, and an unlit one shows its colour alone. Without a display it skips.
#if QUILLMERE_HAS_SDL

#include <gtest/gtest.h>

#include "TestWindow.h"

#include <array>
#include <memory>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderSettings.h"
#include "engine/Transform.h"
#include "platform/sdl/Screenshot.h"

namespace engine::sdl {
namespace {

using Rgb = std::array<int, 3>;

// A flat square facing up, from (x0, z0) to (x1, z1) at height y.
std::shared_ptr<const Mesh> Square(float x0, float z0, float x1, float z1, float y) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Square";
    mesh->vertices = {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}};
    mesh->normals.assign(4, {0.0f, 1.0f, 0.0f});
    mesh->indices = {0, 2, 1, 0, 3, 2};
    return mesh;
}

MeshRenderer& Place(Runtime& runtime, std::shared_ptr<const Mesh> mesh, Color color, const char* shader) {
    GameObject& object = runtime.CreateObject("Piece");
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    auto material = std::make_shared<Material>("Look", shader);
    material->SetColor(Material::BaseColor, color);
    renderer.SetSharedMaterial(material);
    return renderer;
}

class LitLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* whyNot = nullptr;
        app = OpenTestWindow(runtime, whyNot);
        if (!app) GTEST_SKIP() << whyNot;
        camera = &AddCameraLookingDown(runtime);
        // A low sun from the left: a caster's shadow falls to its right.
        runtime.Get<RenderSettings>().SetSunDirection({1.0f, -1.0f, 0.0f});
    }

    // The colour the window shows at a point of the world.
    Rgb Seen(const Picture& picture, glm::vec3 world) const {
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        const int x = static_cast<int>(screen.x);
        const int row = picture.size.y - 1 - static_cast<int>(screen.y);
        const std::uint8_t* p = picture.rgba.data() + (static_cast<std::size_t>(row) * picture.size.x + x) * 4;
        return {p[0], p[1], p[2]};
    }

    Runtime runtime;
    std::unique_ptr<DesktopApp> app;
    Camera* camera = nullptr;
};

TEST_F(LitLookTest, ShadowsFallOnReceiversOnlyAndUnlitPiecesShowTheirColour) {
    const Color grey = Color::FromBytes(160, 160, 160);
    // The near half of the floor receives shadows, the far half does not.
    MeshRenderer& receiving = Place(runtime, Square(-2.0f, -2.0f, 2.0f, 0.0f, 0.0f), grey, "Lit");
    MeshRenderer& bare = Place(runtime, Square(-2.0f, 0.0f, 2.0f, 2.0f, 0.0f), grey, "Lit");
    bare.receiveShadows = false;
    receiving.castShadows = bare.castShadows = false;
    // A board held up over the left of the floor, its shadow half a unit to the right of it.
    Place(runtime, Square(-1.1f, -2.0f, -0.6f, 2.0f, 0.5f), grey, "Lit");
    const Color flat = Color::FromBytes(50, 100, 150);
    Place(runtime, Square(0.6f, -0.3f, 1.0f, 0.3f, 0.5f), flat, "Unlit").castShadows = false;
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_TRUE(app->Frame(1.0f / 60.0f));
        app->Present();
    }
    const Picture picture = app->ReadBackLastFrame();
    ASSERT_GT(picture.size.x, 0);

    const Rgb shaded = Seen(picture, {-0.35f, 0.0f, -1.0f});
    const Rgb sunlit = Seen(picture, {0.3f, 0.0f, -1.0f});
    EXPECT_LT(shaded[0] + 20, sunlit[0]) << "the receiving floor darkens under the board's shadow";
    EXPECT_EQ(Seen(picture, {-0.35f, 0.0f, 1.0f}), Seen(picture, {0.3f, 0.0f, 1.0f}))
        << "the floor that receives no shadow keeps its light";
    const Rgb unlit = Seen(picture, {0.8f, 0.5f, 0.0f});
    EXPECT_NEAR(unlit[0], 50, 1);
    EXPECT_NEAR(unlit[1], 100, 1);
    EXPECT_NEAR(unlit[2], 150, 1);
}

} // namespace
} // namespace engine::sdl

#endif
