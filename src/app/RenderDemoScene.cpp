/*
 * Builds a self-contained scene out of code: a hexagonal board with trees, rocks and houses, its
 * light, camera and drifting particles, and an interface laid over it. Register hands Build to the
 * runtime, and Build runs three builders that share nothing but the runtime. Small mesh functions
 * feed the mesh registry, from which Piece fetches shapes by name, while Pictures supplies the two
 * images that the interface registers as sprites. Names tie these parts together, so meshes and
 * sprites have to be registered before the objects that use them are made.
 */
#include "app/RenderDemoScene.h"

#include <array>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshRegistry.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/RenderSettings.h"
#include "engine/Runtime.h"
#include "engine/SpriteRegistry.h"
#include "engine/Text.h"

namespace quillmere {

namespace {

using engine::Color;
using engine::Mesh;

// Distance between the centres of neighbouring cells when a hexagon's corners lie one unit from
// its centre.
constexpr float kSqrt3 = 1.7320508f;

// Adds a flat-shaded triangle whose corners turn right-handed about its outward normal.
void Triangle(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, Color color = Color::White()) {
    // The corner order decides which way the face looks. Corners on one line would give a zero
    // cross product and an undefined normal.
    const glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    // Corners are never shared between triangles, since each needs its own face normal. The second
    // triangle of a mesh therefore gets indices 3, 4 and 5, and the three vertex arrays stay
    // equally long.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (glm::vec3 p : {a, b, c}) {
        mesh.vertices.push_back(p);
        mesh.normals.push_back(normal);
        mesh.colors.push_back(color);
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2});
}

// The corners must follow the outline, seen in the same turning sense as for Triangle. The face is
// split along a to c, and each half computes its own normal, so a bent quad would show a crease.
void QuadFace(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, Color color = Color::White()) {
    Triangle(mesh, a, b, c, color);
    Triangle(mesh, a, c, d, color);
}

// Corner 0 lies on the x axis and the index turns towards z, 60 degrees a step: Corner(1, 1, 0) is
// about (0.5, 0, 0.87). Besides shaping the prism it serves to spread trees and rocks around a
// cell.
glm::vec3 Corner(int i, float radius, float y) {
    const float angle = glm::radians(60.0f * static_cast<float>(i));
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// A flat-topped hex prism one unit tall with a small bevel round the top.
Mesh HexPrism() {
    Mesh mesh;
    mesh.name = "DemoHexPrism";
    // The cap has radius 0.84 at height 1, and the bevel falls to radius 0.94 at 0.93, from where
    // the walls go straight down. Cells placed 1.73 apart are about 1.63 wide from side to side,
    // leaving a gap of roughly 0.1 between them.
    const float outer = 0.94f, inner = 0.84f, top = 1.0f, shoulder = 0.93f;
    for (int i = 0; i < 6; ++i) {
        const int j = (i + 1) % 6;
        // Corner j comes before i so that the normal points up; swapping them would turn the cap
        // over. No face closes the underside.
        Triangle(mesh, {0.0f, top, 0.0f}, Corner(j, inner, top), Corner(i, inner, top));
        QuadFace(mesh, Corner(i, inner, top), Corner(j, inner, top), Corner(j, outer, shoulder),
                 Corner(i, outer, shoulder));
        QuadFace(mesh, Corner(i, outer, shoulder), Corner(j, outer, shoulder), Corner(j, outer, 0.0f),
                 Corner(i, outer, 0.0f));
    }
    return mesh;
}

// Base radius 1 at y = 0 and the tip at y = 1, so the scale given to Piece reads directly as
// radius and height. It takes at least three sides to enclose anything.
Mesh Cone(const std::string& name, int sides) {
    Mesh mesh;
    mesh.name = name;
    for (int i = 0; i < sides; ++i) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(sides);
        const glm::vec3 p0{std::cos(a0), 0.0f, std::sin(a0)}, p1{std::cos(a1), 0.0f, std::sin(a1)};
        // The slope runs from p1 to p0 and the base below from p0 to p1, which makes one look
        // outward and the other down.
        Triangle(mesh, {0.0f, 1.0f, 0.0f}, p1, p0);
        Triangle(mesh, {0.0f, 0.0f, 0.0f}, p0, p1);
    }
    return mesh;
}

Mesh Box(const std::string& name) {
    Mesh mesh;
    mesh.name = name;
    // The box stands on y = 0 and is centred only in x and z. A piece's position is thus the
    // middle of its foot, and scaling its height leaves the foot in place.
    const glm::vec3 p[8] = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f},
                            {-0.5f, 1, -0.5f}, {0.5f, 1, -0.5f}, {0.5f, 1, 0.5f}, {-0.5f, 1, 0.5f}};
    QuadFace(mesh, p[4], p[7], p[6], p[5]);
    QuadFace(mesh, p[0], p[1], p[2], p[3]);
    QuadFace(mesh, p[0], p[4], p[5], p[1]);
    QuadFace(mesh, p[1], p[5], p[6], p[2]);
    QuadFace(mesh, p[2], p[6], p[7], p[3]);
    QuadFace(mesh, p[3], p[7], p[4], p[0]);
    return mesh;
}

// A gabled roof over the unit box's top.
Mesh Roof() {
    Mesh mesh;
    mesh.name = "DemoRoof";
    // The eaves reach 0.6 where the box's walls stand at 0.5, so under equal scale the roof
    // overhangs on all sides. The ridge runs along x, and the underside is left open.
    const glm::vec3 a{-0.6f, 0, -0.6f}, b{0.6f, 0, -0.6f}, c{0.6f, 0, 0.6f}, d{-0.6f, 0, 0.6f};
    const glm::vec3 r0{-0.6f, 0.55f, 0}, r1{0.6f, 0.55f, 0};
    QuadFace(mesh, a, r0, r1, b);
    QuadFace(mesh, c, r1, r0, d);
    Triangle(mesh, a, d, r0);
    Triangle(mesh, b, r1, c);
    return mesh;
}

// An uneven low-poly stone: an octahedron with its corners pulled about.
Mesh Rock() {
    Mesh mesh;
    mesh.name = "DemoRock";
    // The lowest corner is the origin, so the stone stands on its position like the other shapes.
    const glm::vec3 top{0.05f, 1.0f, -0.1f}, bottom{0.0f, 0.0f, 0.0f};
    // The ring has to keep turning from x towards z; in another order the faces below would look
    // inward.
    const glm::vec3 ring[4] = {{0.9f, 0.35f, 0.1f}, {0.0f, 0.45f, 0.8f}, {-0.8f, 0.3f, 0.0f}, {0.1f, 0.4f, -0.9f}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 p0 = ring[i], p1 = ring[(i + 1) % 4];
        Triangle(mesh, top, p1, p0);
        Triangle(mesh, bottom, p0, p1);
    }
    return mesh;
}

// The height becomes the y scale of a prism one unit tall, so it is also the level on which
// scenery stands.
struct Terrain {
    Color color;
    float height;
};

// BuildBoard recognises a terrain by the address of these constants, not by colour or height;
// grass and field even share the height 0.34.
constexpr Terrain kGrass{Color::FromBytes(146, 196, 104), 0.34f};
constexpr Terrain kForest{Color::FromBytes(98, 160, 96), 0.38f};
constexpr Terrain kWater{Color::FromBytes(104, 178, 212), 0.2f};
constexpr Terrain kSand{Color::FromBytes(236, 212, 150), 0.28f};
constexpr Terrain kField{Color::FromBytes(236, 196, 96), 0.34f};
constexpr Terrain kStone{Color::FromBytes(170, 166, 176), 0.5f};
constexpr Terrain kEmpty{Color::FromBytes(196, 204, 190), 0.1f};

// A fixed pattern: lakes in the lower left, hills in the upper right, fields
// between, and a ring of open cells still to be filled.
const Terrain& TerrainAt(int x, int z) {
    const int y = -x - z;
    // With y = -x - z the three coordinates add up to zero, and the largest absolute value is the
    // number of steps from the centre: (3, -1) gives y = -2 and ring 3.
    const int ring = std::max({std::abs(x), std::abs(y), std::abs(z)});
    // On the outer ring only cells whose x + 2z divides by 3 go on to the rules below. (4, 0)
    // gives 4 and stays open; (4, -2) gives 0 and becomes stone. A negative remainder is also
    // nonzero, so the test holds on both sides of the centre.
    if (ring == 4 && (x + 2 * z) % 3 != 0) return kEmpty;
    if (x <= -1 && z >= 0 && ring <= 3) return kWater;
    if (x == 0 && z >= 1) return kSand;
    // The first rule that matches wins. (3, -3) also satisfies the forest rule below, and is stone
    // because this one comes first.
    if (x >= 2 && z <= -1) return kStone;
    if (z <= -2) return kForest;
    if (x >= 1 && z >= 1) return kField;
    // What remains alternates by the parity of x + z, which makes the centre cell forest.
    if ((x + z) % 2 == 0) return kForest;
    return kGrass;
}

// Makes one material that many pieces can share, as the trunks, leaves and walls do.
std::shared_ptr<engine::Material> Coloured(const std::string& name, Color color) {
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor(engine::Material::BaseColor, color);
    return material;
}

// The mesh name also becomes the object's name. The mesh must be registered already, since it is
// looked up here. A null material is meant for callers that go on to colour the renderer's own
// instance, and yaw is in degrees.
engine::GameObject& Piece(engine::Runtime& runtime, engine::Transform& parent, const std::string& mesh,
                          std::shared_ptr<engine::Material> material, glm::vec3 position, glm::vec3 scale,
                          float yaw = 0.0f) {
    engine::GameObject& object = runtime.CreateObject(mesh, &parent);
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalScale(scale);
    object.GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(runtime.Get<engine::MeshRegistry>().Find(mesh));
    renderer.SetSharedMaterial(std::move(material));
    return object;
}

void BuildBoard(engine::Runtime& runtime) {
    auto& meshes = runtime.Get<engine::MeshRegistry>();
    // All five shapes are registered before the first Piece asks for one.
    meshes.Register(HexPrism());
    meshes.Register(Cone("DemoCone", 7));
    meshes.Register(Box("DemoBox"));
    meshes.Register(Roof());
    meshes.Register(Rock());

    engine::GameObject& board = runtime.CreateObject("Board");
    engine::Transform& root = board.GetTransform();
    auto plate = Coloured("Plate", Color::FromBytes(126, 176, 170));
    // The plate's top lies at -0.32 + 0.3 = -0.02, just under the cells' feet at 0, so the two
    // surfaces do not coincide. The turn of 30 degrees points its corners at the board's corners,
    // which lie halfway between those of a single cell.
    Piece(runtime, root, "DemoHexPrism", plate, {0.0f, -0.32f, 0.0f}, {8.6f, 0.3f, 8.6f}, 30.0f)
        .GetComponent<engine::MeshRenderer>()
        ->castShadows = false;

    auto trunk = Coloured("Trunk", Color::FromBytes(140, 100, 72));
    auto leaves = Coloured("Leaves", Color::FromBytes(70, 132, 84));
    auto wall = Coloured("Wall", Color::FromBytes(246, 238, 222));
    auto roof = Coloured("Roof", Color::FromBytes(214, 110, 86));
    auto stone = Coloured("Stone", Color::FromBytes(150, 148, 160));
    for (int x = -4; x <= 4; ++x) {
        for (int z = -4; z <= 4; ++z) {
            // Cuts the square of 81 coordinate pairs down to the 61 cells within four steps of the
            // centre.
            if (std::abs(-x - z) > 4) continue;
            const Terrain& terrain = TerrainAt(x, z);
            // Columns are 1.5 apart, and each step in x also shifts the cell half a row in z. (1,
            // 0) lands at (1.5, 0.87) and (0, 1) at (0, 1.73), both the same distance from the
            // centre.
            const glm::vec3 centre{1.5f * static_cast<float>(x), 0.0f,
                                   kSqrt3 * (static_cast<float>(z) + static_cast<float>(x) * 0.5f)};
            // Every cell owns its material instance, as placed hexes do.
            engine::GameObject& cell =
                Piece(runtime, root, "DemoHexPrism", nullptr, centre, {1.0f, terrain.height, 1.0f});
            // Gives one cell a known name by which it can be told from the others, which are all
            // named after their mesh.
            if (x == 0 && z == 0) cell.SetName(RenderDemoScene::CellName);
            auto* renderer = cell.GetComponent<engine::MeshRenderer>();
            // Varies the tone between neighbours. The remainder keeps the sign of the sum, so it
            // runs from -2 to 2 and the shade from 0.88 to 1.04: (1, 1) gives 20 and 1.04, (-1,
            // -1) gives -20 and 0.88. Even the brightest terrain colour stays below 1 when
            // multiplied.
            const float shade = 0.96f + 0.04f * static_cast<float>((x * 7 + z * 13) % 3);
            renderer->GetMaterial().SetColor(
                engine::Material::BaseColor,
                {terrain.color.r * shade, terrain.color.g * shade, terrain.color.b * shade, 1.0f});
            const glm::vec3 top = centre + glm::vec3(0.0f, terrain.height, 0.0f);
            // Derived from the coordinates instead of a random number, so the board looks the same
            // on every run; cell (1, 0) is turned by 37 degrees.
            const float yaw = static_cast<float>((x * 37 + z * 53) % 360);
            // Comparing addresses works because TerrainAt returns a reference to one of the
            // constants; a returned copy would match none of them.
            if (&terrain == &kForest) {
                for (int t = 0; t < 3; ++t) {
                    // Doubling t picks every other corner, placing the trees at 0, 120 and 240
                    // degrees.
                    const glm::vec3 at = top + Corner(2 * t, 0.42f, 0.0f);
                    Piece(runtime, root, "DemoBox", trunk, at, {0.12f, 0.2f, 0.12f});
                    // The crown starts at 0.16 while the trunk reaches 0.2, so they overlap and no
                    // gap shows.
                    Piece(runtime, root, "DemoCone", leaves, at + glm::vec3(0, 0.16f, 0), {0.3f, 0.7f, 0.3f}, yaw);
                }
            } else if (&terrain == &kStone) {
                Piece(runtime, root, "DemoRock", stone, top, {0.45f, 0.4f, 0.45f}, yaw);
                Piece(runtime, root, "DemoRock", stone, top + Corner(1, 0.45f, 0.0f), {0.25f, 0.22f, 0.25f}, yaw + 90);
            } else if (&terrain == &kGrass && (x + z) % 3 == 0) {
                Piece(runtime, root, "DemoBox", wall, top, {0.5f, 0.36f, 0.42f}, yaw);
                // The roof is raised by the wall's height and shares its yaw and footprint scale,
                // which keeps the two aligned; change them together.
                Piece(runtime, root, "DemoRoof", roof, top + glm::vec3(0, 0.36f, 0), {0.5f, 0.5f, 0.42f}, yaw);
            }
        }
    }
}

void BuildAtmosphere(engine::Runtime& runtime) {
    engine::RenderSettings& settings = runtime.Get<engine::RenderSettings>();
    settings.sunColor = Color::FromBytes(255, 236, 206);
    settings.sunIntensity = 0.72f;
    settings.ambientColor = Color::FromBytes(112, 120, 140);
    settings.skyColor = Color::FromBytes(190, 220, 232);
    settings.SetSunDirection({0.7f, -0.85f, 0.3f});

    engine::GameObject& camera = runtime.CreateObject("Main Camera");
    camera.SetTag(engine::Camera::kMainCameraTag);
    auto& view = camera.AddComponent<engine::Camera>();
    view.SetFieldOfView(40.0f);
    view.SetBackgroundColor(settings.skyColor);
    const glm::vec3 eye{0.0f, 27.0f, -19.0f};
    camera.GetTransform().SetPosition(eye);
    // Looks from the eye to a point slightly in front of the board's centre. The difference is (0,
    // -27, 17.8), a view tilted about 57 degrees downward.
    camera.GetTransform().SetForward(glm::vec3(0.0f, 0.0f, -1.2f) - eye);

    engine::GameObject& motes = runtime.CreateObject("Motes");
    motes.GetTransform().SetPosition({0.0f, 0.6f, 0.0f});
    motes.GetTransform().SetForward({0.0f, 1.0f, 0.0f});
    auto& particles = motes.AddComponent<engine::ParticleSystem>();
    particles.SetRandomSeed(7);
    // Six particles a second, each living four seconds, settle at about 24 alive at once.
    particles.emissionRate = 6.0f;
    particles.startLifetime = 4.0f;
    particles.startSpeed = 0.5f;
    particles.startSize = 0.22f;
    particles.shapeRadius = 6.0f;
    particles.spreadDegrees = 40.0f;
    particles.startColor = Color(1.0f, 0.97f, 0.85f, 0.7f);
}

// A rounded square, white with soft edges; sliced by its 24-pixel border.
DemoPicture RoundedSquare() {
    DemoPicture picture{"DemoRounded", {64, 64}, {}};
    // Every channel starts at 255, so the loop only has to write alpha and the square stays white
    // for tinting.
    picture.rgba.resize(64 * 64 * 4, 255);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const glm::vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Measures how far a pixel centre lies outside an inner square reaching 10 from the
            // middle; rounding that square by 22 fills the full half width of 32. At the corner
            // pixel q is (21.5, 21.5), about 30 long, so alpha is 0; halfway along an edge it is
            // 21.5 long and alpha is 1.
            const glm::vec2 q = glm::max(glm::abs(p - glm::vec2(32.0f)) - glm::vec2(32.0f - 22.0f), glm::vec2(0.0f));
            const float alpha = glm::clamp(22.0f - glm::length(q) + 0.5f, 0.0f, 1.0f);
            picture.rgba[static_cast<std::size_t>((y * 64 + x) * 4 + 3)] = static_cast<std::uint8_t>(alpha * 255.0f);
        }
    return picture;
}

// A leaf-green disc with a lighter centre, used as an inline sprite.
DemoPicture Badge() {
    DemoPicture picture{"DemoBadge", {48, 48}, {}};
    picture.rgba.resize(48 * 48 * 4, 0);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            // Pixel indices run from 0 to 47, so 23.5 is the exact middle. The disc is symmetric,
            // as is the rounded square, so the order of the rows makes no difference to either.
            const float d = glm::length(glm::vec2(static_cast<float>(x) - 23.5f, static_cast<float>(y) - 23.5f));
            const float alpha = glm::clamp(23.0f - d, 0.0f, 1.0f);
            const float light = glm::clamp(1.0f - d / 23.0f, 0.0f, 1.0f);
            std::uint8_t* px = &picture.rgba[static_cast<std::size_t>((y * 48 + x) * 4)];
            // Light falls from nearly 1 in the middle to 0 at the rim, so red goes from about 170
            // to 90. The largest sum, 160 + 60 for green, still fits in a byte.
            px[0] = static_cast<std::uint8_t>(90 + 80 * light);
            px[1] = static_cast<std::uint8_t>(160 + 60 * light);
            px[2] = static_cast<std::uint8_t>(96 + 50 * light);
            px[3] = static_cast<std::uint8_t>(alpha * 255.0f);
        }
    return picture;
}

// Every caller here passes the same point for both anchors, so the element is placed relative to a
// single point of its parent and does not stretch with it.
engine::RectTransform& Element(engine::Runtime& runtime, engine::Transform& parent, const std::string& name,
                               glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size) {
    engine::GameObject& object = runtime.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::Image& Panel(engine::Runtime& runtime, engine::Transform& parent, const std::string& name, glm::vec2 anchorMin,
                     glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size, Color color) {
    auto& rect = Element(runtime, parent, name, anchorMin, anchorMax, position, size);
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    // Found by name, so BuildInterface must have registered the sprite first. The picture is
    // white, which lets the colour set below show unchanged.
    image.SetSprite("DemoRounded");
    image.type = engine::Image::Type::Sliced;
    image.color = color;
    return image;
}

engine::Text& Label(engine::Runtime& runtime, engine::Transform& parent, const std::string& text, glm::vec2 position,
                    glm::vec2 size, float fontSize, Color color) {
    auto& rect = Element(runtime, parent, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto& label = rect.GetGameObject().AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = engine::Alignment::MiddleCenter;
    return label;
}

void BuildInterface(engine::Runtime& runtime) {
    auto& sprites = runtime.Get<engine::SpriteRegistry>();
    for (const DemoPicture& picture : RenderDemoScene::Pictures()) {
        // Only name and size go in here; the pixels are uploaded separately under the same name.
        auto texture = sprites.AddTexture(picture.texture, picture.size);
        engine::Sprite sprite;
        sprite.name = picture.texture;
        sprite.texture = texture;
        sprite.rect = {0.0f, 0.0f, static_cast<float>(picture.size.x), static_cast<float>(picture.size.y)};
        // The border of 24 exceeds the corner radius of 22, so the curves stay whole inside the
        // corner slices and only the plain middle 16 pixels are stretched.
        if (picture.texture == "DemoRounded") sprite.border = glm::vec4(24.0f);
        sprites.AddSprite(sprite);
    }

    engine::GameObject& canvasObject = runtime.CreateObject("Canvas");
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>();
    engine::Transform& canvas = canvasObject.GetTransform();
    const Color ink = Color::FromBytes(70, 78, 96);

    auto& header = Panel(runtime, canvas, "pnl_Header", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -170.0f}, {980.0f, 250.0f},
                         Color(1.0f, 1.0f, 1.0f, 0.88f));
    engine::Transform& top = header.GetTransform();
    Label(runtime, top, "Quillmere", {0.0f, 40.0f}, {900.0f, 120.0f}, 96.0f, ink);
    // The tag names the sprite registered above; renaming the badge picture means changing this
    // text too.
    Label(runtime, top, "Grow <sprite name=DemoBadge> 12 forests and a quiet lake", {0.0f, -62.0f}, {900.0f, 80.0f},
          46.0f, ink.WithAlpha(0.85f));

    auto& tray = Panel(runtime, canvas, "pnl_Tray", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 190.0f}, {980.0f, 300.0f},
                       Color(1.0f, 1.0f, 1.0f, 0.9f));
    engine::Transform& bottom = tray.GetTransform();
    for (int slot = 0; slot < 3; ++slot) {
        // Gives -300, 0 and 300. Tiles 220 wide leave gaps of 80 and fit within the tray's 980.
        const float x = -300.0f + 300.0f * static_cast<float>(slot);
        auto& tile = Panel(runtime, bottom, "btn_Tile", {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 20.0f}, {220.0f, 220.0f},
                           std::array{kGrass.color, kWater.color, kField.color}[static_cast<std::size_t>(slot)]);
        auto& ring = Element(runtime, tile.GetTransform(), "img_Progress", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                             {150.0f, 150.0f});
        auto& fill = ring.GetGameObject().AddComponent<engine::Image>();
        fill.type = engine::Image::Type::Filled;
        fill.fillMethod = engine::Image::FillMethod::Radial360;
        // The rings show 0.3, 0.6 and 0.9, three clearly different fill states side by side.
        fill.SetFillAmount(0.3f + 0.3f * static_cast<float>(slot));
        fill.color = Color(1.0f, 1.0f, 1.0f, 0.75f);
    }
    auto& bar = Element(runtime, bottom, "img_Bar", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 34.0f}, {860.0f, 22.0f});
    auto& barFill = bar.GetGameObject().AddComponent<engine::Image>();
    barFill.type = engine::Image::Type::Filled;
    barFill.fillMethod = engine::Image::FillMethod::Horizontal;
    barFill.SetFillAmount(0.62f);
    barFill.color = Color::FromBytes(236, 150, 92);
    bar.GetGameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.9f);
}

} // namespace

void RenderDemoScene::Register(engine::Runtime& runtime) {
    runtime.RegisterScene(Name, &RenderDemoScene::Build);
}

// No builder reads what another one made. Objects are created through the runtime, which is why
// the scene argument goes unused.
void RenderDemoScene::Build(engine::Runtime& runtime, engine::Scene& /*scene*/) {
    BuildAtmosphere(runtime);
    BuildBoard(runtime);
    BuildInterface(runtime);
}

// Paints both pictures anew on each call. Registration and upload call it separately and match the
// results by name, so it has to return the same names and sizes every time.
std::vector<DemoPicture> RenderDemoScene::Pictures() {
    return {RoundedSquare(), Badge()};
}

} // namespace quillmere
