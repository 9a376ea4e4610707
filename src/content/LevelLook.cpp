#include "content/LevelLook.h"

#include <algorithm>
#include <cmath>

#include "art/HexMetrics.h"
#include "art/Palette.h"
#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "content/Catalogue.h"
#include "content/GameTemplates.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MeshRegistry.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderSettings.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"

namespace quillmere {

namespace {

using art::Palette;
using engine::Color;

// The camera looks down at this angle unless the content says otherwise.
constexpr float DefaultPitch = 55.0f;
constexpr float FieldOfView = 34.0f;
// The interface's bars take the top and bottom of a portrait screen.
constexpr float BoardShareOfHeight = 0.58f;

const WorldData* WorldOf(const LevelData& level, const Catalogue& catalogue) {
    for (const WorldData* world : catalogue.Worlds().Worlds())
        for (const LevelData* entry : world->Levels())
            if (entry == &level) return world;
    return nullptr;
}

// The cells of the board being dressed; the scene is not live yet, so they
// are found through the board object.
std::vector<GridSlot*> Cells(engine::Runtime& runtime) {
    engine::GameObject* board = runtime.Find("Board");
    if (!board) return {};
    return board->GetComponentsInChildren<GridSlot>(true);
}

void Light(engine::Runtime& runtime) {
    engine::RenderSettings& settings = runtime.Get<engine::RenderSettings>();
    settings.sunColor = Color::FromBytes(255, 238, 214);
    settings.sunIntensity = 0.78f;
    settings.ambientColor = Color::FromBytes(150, 156, 176);
    settings.skyColor = Palette::skyHorizon;
    // Low from the upper left as the player sees the board, so shadows fall toward them.
    settings.SetSunDirection({0.55f, -0.9f, -0.45f});
}

engine::GameObject& Slab(engine::Runtime& runtime, engine::Transform& parent, const char* name, bool flat, float radius,
                         float bottom, float top, Color color) {
    engine::GameObject& slab = runtime.CreateObject(name, &parent);
    slab.GetTransform().SetLocalPosition({0.0f, bottom, 0.0f});
    slab.GetTransform().SetLocalScale({radius, top - bottom, radius});
    auto& renderer = slab.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(runtime.Get<engine::MeshRegistry>().Find(flat ? "HexPrismFlat" : "HexPrism"));
    renderer.GetMaterial().SetColor(engine::Material::BaseColor, color);
    renderer.castShadows = false;
    return slab;
}

// The island: an earth body under a grassy top in the world's colour, a
// little wider than the board.
void Island(engine::Runtime& runtime, bool flat, float radius, Color ground) {
    engine::GameObject& island = runtime.CreateObject("Island");
    const float reach = radius + 0.45f;
    Slab(runtime, island.GetTransform(), "Earth", flat, reach - 0.15f, -1.6f, -0.14f, Palette::earthBottom);
    Slab(runtime, island.GetTransform(), "Background", flat, reach, -0.14f, -0.05f, ground);
}

void DressCells(engine::Runtime& runtime, bool flat) {
    int index = 0;
    for (GridSlot* slot : Cells(runtime)) {
        engine::GameObject& cell = slot->GetGameObject();
        for (engine::SpriteRenderer* sprite : cell.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            if (sprite->sprite != GameTemplates::CellSprite) continue;
            sprite->size = glm::vec2(2.0f * art::HexMetrics::BoardScale);
            sprite->GetTransform().SetLocalPosition({0.0f, 0.004f, 0.0f});
            sprite->GetTransform().SetLocalEulerAngles({90.0f, flat ? 30.0f : 0.0f, 0.0f});
        }
        if (slot->isObstacle) {
            const int look = (index * 7 + 3) % GameTemplates::ObstacleLooks;
            if (engine::GameObject* rocks =
                    runtime.InstantiateNamed(GameTemplates::ObstacleTemplate(look), &cell.GetTransform())) {
                rocks->GetTransform().SetLocalEulerAngles({0.0f, 60.0f * static_cast<float>(index % 6), 0.0f});
                rocks->GetTransform().SetLocalScale(glm::vec3(art::HexMetrics::BoardScale));
            }
        }
        ++index;
    }
}

glm::vec3 ViewDirection(const Catalogue& catalogue) {
    for (const CameraData& data : catalogue.cameras)
        if (data.recordName == "InGame") return glm::normalize(data.cameraRot * glm::vec3(0.0f, 0.0f, 1.0f));
    const float pitch = glm::radians(DefaultPitch);
    return {0.0f, -std::sin(pitch), std::cos(pitch)};
}

// The sky behind the board: a gradient hung far behind it under the camera,
// drawn unlit and cached with the rest of the still scene.
void Sky(engine::Runtime& runtime, engine::Camera& camera, float distance) {
    engine::GameObject& sky = runtime.CreateObject("Sky", &camera.GetTransform());
    const float height = 2.4f * distance * std::tan(glm::radians(camera.FieldOfView() * 0.5f));
    sky.GetTransform().SetLocalPosition({0.0f, 0.0f, distance});
    sky.GetTransform().SetLocalScale({height * 2.0f, height, 1.0f});
    auto& renderer = sky.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(runtime.Get<engine::MeshRegistry>().Find("SkyBackdrop"));
    renderer.GetMaterial().SetShader("Unlit");
    renderer.castShadows = false;
    renderer.receiveShadows = false;
}

} // namespace

float LevelLook::BoardRadius(engine::Runtime& runtime) {
    float radius = 0.0f;
    for (GridSlot* slot : Cells(runtime)) {
        const glm::vec3 p = slot->GetTransform().Position();
        radius = std::max(radius, glm::length(glm::vec2(p.x, p.z)));
    }
    return radius + art::HexMetrics::Circumradius * art::HexMetrics::BoardScale;
}

void LevelLook::Frame(engine::Camera& camera, glm::vec3 pivot, float radius, float aspect) {
    engine::Transform& transform = camera.GetTransform();
    const glm::vec3 forward = transform.Forward();
    const float halfHeight = std::tan(glm::radians(camera.FieldOfView() * 0.5f));
    const float halfWidth = halfHeight * aspect;
    // Seen at an angle the board's depth shrinks by the sine of the pitch.
    const float depth = radius * std::max(0.3f, std::abs(forward.y));
    const float distance = std::max(radius / halfWidth * 1.04f, depth / (halfHeight * BoardShareOfHeight));
    transform.SetPosition(pivot - forward * distance);
    camera.SetNearClipPlane(std::max(0.1f, distance - radius * 3.0f));
    camera.SetFarClipPlane(distance + radius * 4.0f + 10.0f);
}

void LevelLook::Dress(engine::Runtime& runtime, const LevelData& level, const Catalogue& catalogue) {
    Light(runtime);
    engine::GameObject* board = runtime.Find("Board");
    const GridManager* grid = board ? board->GetComponent<GridManager>() : nullptr;
    const bool flat = grid && grid->flatCoords;
    const float radius = BoardRadius(runtime);
    const WorldData* world = WorldOf(level, catalogue);
    Island(runtime, flat, radius, world ? world->LevelColorBackground() : Palette::grassLight);
    DressCells(runtime, flat);

    engine::GameObject& cameraObject = runtime.CreateObject("Main Camera");
    cameraObject.SetTag(engine::Camera::kMainCameraTag);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(FieldOfView);
    camera.SetBackgroundColor(Palette::skyHorizon);
    cameraObject.GetTransform().SetForward(ViewDirection(catalogue));
    const engine::Screen& screen = engine::Screen::Current();
    Frame(camera, glm::vec3(0.0f), radius,
          static_cast<float>(screen.Width()) / static_cast<float>(std::max(1, screen.Height())));
    const float toPivot = glm::length(cameraObject.GetTransform().Position());
    Sky(runtime, camera, toPivot + radius * 3.0f);
}

} // namespace quillmere
