#include "content/LevelLook.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "art/HexMetrics.h"
#include "art/Meshes.h"
#include "art/Palette.h"
#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "content/Catalogue.h"
#include "content/GameTemplates.h"
#include "engine/AnimationCurve.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MeshRegistry.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderSettings.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "rules/PathfinderTypes.h"
#include "tiles/CameraManager.h"

namespace quillmere {

namespace {

using art::Palette;
using engine::Color;

// The camera looks down at this angle unless the content says otherwise.
constexpr float DefaultPitch = 55.0f;
constexpr float FieldOfView = 34.0f;
// The interface's bars take the top and bottom of a portrait screen.
constexpr float BoardShareOfHeight = 0.58f;
// Of the screen's height.
constexpr float BoardRaise = 0.045f;
// Land around the board, beyond its farthest cell's corner.
constexpr float IslandMargin = 0.75f;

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
    // Full size: the renderer draws smaller only while the scene moves.
    settings.SetRenderScale(1.0f);
    settings.sunColor = Color::FromBytes(255, 238, 214);
    settings.sunIntensity = 0.86f;
    settings.ambientColor = Color::FromBytes(140, 146, 170);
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

// The island: a grassy top in the world's colour with a darker lip, over
// layers of earth that narrow toward the bottom, a little wider than the board.
void Island(engine::Runtime& runtime, bool flat, float reach, Color ground) {
    engine::GameObject& island = runtime.CreateObject("Island");
    engine::Transform& root = island.GetTransform();
    // Top first: the slabs share one instanced draw, and drawn from the top
    // down each hidden face is rejected by depth instead of shaded again.
    Slab(runtime, root, "Background", flat, reach - 0.06f, -0.07f, -0.04f, ground);
    Slab(runtime, root, "Lip", flat, reach, -0.12f, -0.07f, Palette::Shade(ground, 0.82f));
    Slab(runtime, root, "Topsoil", flat, reach - 0.04f, -0.2f, -0.12f, Palette::earthTop);
    Slab(runtime, root, "Earth", flat, reach - 0.12f, -0.7f, -0.2f, Palette::earthBottom);
    Slab(runtime, root, "Bedrock", flat, reach - 0.45f, -1.9f, -0.7f, Palette::Shade(Palette::earthBottom, 0.85f));
}

// Inside the island's hexagon of the reach, `margin` in from its edges.
bool OnIsland(glm::vec2 p, float reach, bool flat, float margin) {
    const float apothem = reach * 0.8660254f - margin;
    for (int i = 0; i < 6; ++i) {
        const float angle = glm::radians(60.0f * static_cast<float>(i) + (flat ? 0.0f : 30.0f));
        if (glm::dot(p, glm::vec2(std::sin(angle), std::cos(angle))) > apothem) return false;
    }
    return true;
}

// Trees, rocks and flowers dotted over the land around the board, the same
// for a board every time.
void Scenery(engine::Runtime& runtime, const std::vector<glm::vec3>& cells, bool flat, float reach, Color ground) {
    engine::GameObject* island = runtime.Find("Island");
    if (!island) return;
    // Snowy conifers and drifts on a pale land, meadow trees and flowers on a green one.
    const bool snowy = ground.r + ground.g + ground.b > 2.5f;
    static const std::vector<int> greenLooks = {0, 1, 2, 3};
    static const std::vector<int> snowLooks = {4, 5, 2};
    const float step = 0.42f;
    const int steps = static_cast<int>(reach / step) + 1;
    for (int row = -steps; row <= steps; ++row)
        for (int column = -steps; column <= steps; ++column) {
            const std::uint32_t hash =
                static_cast<std::uint32_t>((row + 97) * 7919 + (column + 31) * 104729) * 2654435761u;
            if ((hash >> 7) % 3 != 0) continue;
            const float jitterX = static_cast<float>((hash >> 11) % 100) / 100.0f - 0.5f;
            const float jitterZ = static_cast<float>((hash >> 17) % 100) / 100.0f - 0.5f;
            const glm::vec2 p{(static_cast<float>(column) + jitterX * 0.6f) * step,
                              (static_cast<float>(row) + jitterZ * 0.6f) * step};
            if (!OnIsland(p, reach, flat, 0.22f)) continue;
            bool clear = true;
            for (const glm::vec3& cell : cells) clear = clear && glm::distance(p, glm::vec2(cell.x, cell.z)) > 0.78f;
            if (!clear) continue;
            const auto& choice = snowy ? snowLooks : greenLooks;
            const int look = choice[(hash >> 23) % choice.size()];
            engine::GameObject& piece = runtime.CreateObject("Scenery", &island->GetTransform());
            piece.GetTransform().SetLocalPosition({p.x, -0.04f, p.y});
            piece.GetTransform().SetLocalEulerAngles({0.0f, static_cast<float>(hash % 360), 0.0f});
            piece.GetTransform().SetLocalScale(
                glm::vec3(art::HexMetrics::BoardScale * (0.8f + 0.4f * static_cast<float>((hash >> 3) % 10) / 10.0f)));
            auto& renderer = piece.AddComponent<engine::MeshRenderer>();
            renderer.SetMesh(runtime.Get<engine::MeshRegistry>().Find(art::Meshes::SceneryName(look)));
        }
}

void DressCells(engine::Runtime& runtime, bool flat, Color ground) {
    // Empty cells are plots sunk a little into the land, with a light rim.
    const Color plot = Palette::Shade(ground, 1.04f);
    int index = 0;
    for (GridSlot* slot : Cells(runtime)) {
        engine::GameObject& cell = slot->GetGameObject();
        for (engine::SpriteRenderer* sprite : cell.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            if (sprite->sprite != GameTemplates::CellSprite) continue;
            sprite->size = glm::vec2(2.0f * art::HexMetrics::BoardScale);
            sprite->color = plot;
            sprite->GetTransform().SetLocalPosition({0.0f, 0.004f, 0.0f});
            sprite->GetTransform().SetLocalEulerAngles({90.0f, flat ? 30.0f : 0.0f, 0.0f});
        }
        if (slot->PathfinderType() != PathfinderTypes::None) {
            // The flag names where the path quest's road begins and ends; the quest's tooltip says which is which.
            const bool start = slot->PathfinderType() == PathfinderTypes::Start;
            engine::GameObject& marker = runtime.CreateObject("PathMarker", &cell.GetTransform());
            marker.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
            marker.GetTransform().SetLocalScale(glm::vec3(art::HexMetrics::BoardScale));
            marker.AddComponent<engine::MeshRenderer>().SetMesh(
                runtime.Get<engine::MeshRegistry>().Find(art::Meshes::PathMarkerName(start)));
        }
        if (slot->isObstacle) {
            const int look = (index * 7 + 3) % GameTemplates::ObstacleLooks;
            if (engine::GameObject* rocks =
                    runtime.InstantiateNamed(GameTemplates::ObstacleTemplate(look), &cell.GetTransform())) {
                rocks->GetTransform().SetLocalEulerAngles({0.0f, 60.0f * static_cast<float>(index % 6), 0.0f});
                rocks->GetTransform().SetLocalScale(glm::vec3(art::HexMetrics::BoardScale * 1.25f));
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
    // The quest panel above the board is lower than the tray below it, so
    // the board sits a little above the screen's middle.
    const float lift = 2.0f * distance * halfHeight * BoardRaise;
    transform.SetPosition(pivot - forward * distance - transform.Up() * lift);
    // The postcard's orthographic view frames the same board from the same place.
    camera.SetOrthographicSize(std::max(radius * 1.04f / aspect, depth / BoardShareOfHeight));
    camera.SetNearClipPlane(std::max(0.1f, distance - radius * 3.0f));
    camera.SetFarClipPlane(distance + radius * 4.0f + 10.0f);
}

void LevelLook::Dress(engine::Runtime& runtime, const LevelData& level, Catalogue& catalogue) {
    Dress(runtime, level, static_cast<const Catalogue&>(catalogue));
    engine::Camera* camera = engine::Camera::Main();
    CameraManager* orbit = camera ? camera->GetGameObject().GetComponent<CameraManager>() : nullptr;
    if (!orbit) {
        engine::GameObject* named = runtime.Find("Main Camera");
        orbit = named ? named->GetComponent<CameraManager>() : nullptr;
    }
    if (!orbit) return;
    orbit->camData = catalogue.FindCamera("InGame");
    orbit->camScreenData = catalogue.FindCamera("Screenshot");
}

void LevelLook::Dress(engine::Runtime& runtime, const LevelData& level, const Catalogue& catalogue) {
    Light(runtime);
    engine::GameObject* board = runtime.Find("Board");
    const GridManager* grid = board ? board->GetComponent<GridManager>() : nullptr;
    const bool flat = grid && grid->flatCoords;
    const float radius = BoardRadius(runtime);
    const WorldData* world = WorldOf(level, catalogue);
    const Color ground = world ? world->LevelColorBackground() : Palette::grassLight;
    const float reach = radius + IslandMargin;
    Island(runtime, flat, reach, ground);
    std::vector<glm::vec3> cells;
    for (GridSlot* slot : Cells(runtime)) cells.push_back(slot->GetTransform().Position());
    Scenery(runtime, cells, flat, reach, ground);
    DressCells(runtime, flat, ground);

    engine::GameObject& cameraObject = runtime.CreateObject("Main Camera");
    cameraObject.SetTag(engine::Camera::kMainCameraTag);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(FieldOfView);
    camera.SetBackgroundColor(Palette::skyHorizon);
    cameraObject.GetTransform().SetForward(ViewDirection(catalogue));
    const engine::Screen& screen = engine::Screen::Current();
    // The island's corners may stand out of the picture, not its sides.
    const float islandHalfWidth = flat ? reach : reach * 0.8660254f;
    Frame(camera, glm::vec3(0.0f), std::max(radius + IslandMargin * 0.5f, islandHalfWidth * 0.98f),
          static_cast<float>(screen.Width()) / static_cast<float>(std::max(1, screen.Height())));
    const float toPivot = glm::length(cameraObject.GetTransform().Position());
    Sky(runtime, camera, toPivot + radius * 3.0f);

    // Sideways drags orbit the camera about the board's centre.
    auto& orbit = cameraObject.AddComponent<CameraManager>();
    orbit.rotationPivot = glm::vec3(0.0f);
    orbit.rotationRate = 100.0f;
    orbit.rotationDecayDuration = 1.0f;
    orbit.rotationDecayCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
}

} // namespace quillmere
