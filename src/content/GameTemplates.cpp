/*
 * Fills a runtime with the object templates and pictures that the records of a catalogue refer to
 * by name. Register is the way in: it readies the meshes and one material, then goes through the
 * catalogue's records, and the helpers look up their meshes at once and store builder lambdas that
 * make the objects later. ArtFor maps a hex type to its art, and the choice of caps, pawns,
 * toppings, weather and icons goes through it. Some builders keep plain pointers to catalogue
 * records, so the catalogue must outlive the templates.
 */
#include "content/GameTemplates.h"

#include <algorithm>
#include <map>
#include <memory>

#include "art/HexMetrics.h"
#include "art/HexTypeArt.h"
#include "art/JointShapes.h"
#include "art/Meshes.h"
#include "art/Palette.h"
#include "art/PictureLibrary.h"
#include "art/Pictures.h"
#include "art/WorldStyle.h"
#include "board/HexCapToppings.h"
#include "board/HexJointHandler.h"
#include "board/Hexagon.h"
#include "board/Pawn.h"
#include "content/Catalogue.h"
#include "content/PieceFacing.h"
#include "core/QuestData_Pathfinder.h"
#include "core/QuestData_Placement.h"
#include "core/QuestData_Terraformer_Transform.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MeshRegistry.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Runtime.h"
#include "engine/SpriteRegistry.h"
#include "engine/SpriteRenderer.h"
#include "tween/PositionTweener.h"
#include "tween/ScaleTweener.h"

namespace quillmere {

namespace {

using art::HexMetrics;
using art::Palette;
using engine::GameObject;
using MeshPtr = std::shared_ptr<const engine::Mesh>;

// Relief changes settle in a short ease.
constexpr float ReliefSeconds = 0.35f;
// Side of the square icons for hexes, quests and weathers; the other pictures give their own
// sizes.
constexpr int IconPixels = 128;

// What every registration shares: the meshes, one white material (the
// meshes carry their colours), and the registries.
struct Kit {
    // The references make a kit good only during registration. Builders therefore copy the
    // material and mesh pointers out of it instead of capturing the kit.
    engine::Runtime& runtime;
    engine::MeshRegistry& meshes;
    std::shared_ptr<engine::Material> material;

    MeshPtr Mesh(const std::string& name) const { return meshes.Find(name); }

    // Records may leave a template unnamed; such a name is dropped here, so callers pass names on
    // unchecked.
    void Register(const std::string& name, std::function<void(GameObject&)> build) const {
        if (!name.empty()) runtime.Templates().Register(name, std::move(build));
    }
};

// Returns the new renderer so that a builder can wire it into other components. The material is
// shared, not copied: changing it would change the look of everything built with it.
engine::MeshRenderer& Show(GameObject& object, const MeshPtr& mesh, const std::shared_ptr<engine::Material>& material,
                           bool castShadows = true) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetSharedMaterial(material);
    renderer.castShadows = castShadows;
    return renderer;
}

// A template whose root shows one mesh lifted by `lift`.
void RegisterMesh(const Kit& kit, const std::string& name, const std::string& mesh, float lift = 0.0f,
                  bool castShadows = true) {
    const MeshPtr shared = kit.Mesh(mesh);
    // Without its mesh the name stays unregistered.
    if (!shared) return;
    auto material = kit.material;
    kit.Register(name, [shared, material, lift, castShadows](GameObject& root) {
        // A lifted mesh goes on a child, which leaves the root's own position free for whoever
        // places the object. With no lift the root carries the mesh itself.
        GameObject& shape = lift == 0.0f ? root : root.CreateChild("Mesh");
        shape.GetTransform().SetLocalPosition({0.0f, lift, 0.0f});
        Show(shape, shared, material, castShadows);
    });
}

// One tween step that starts and ends slowly, its curve running from 0 to 1 over the given time.
TransformTweenData Ease(glm::vec3 from, glm::vec3 to, float seconds) {
    return TransformTweenData(seconds, engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), from, to);
}

// The piece every hex stands on: a terrain body that stretches with the
// relief and the cap parent that rises with it, a flat marker for the
// placement preview, and a scale tweener for the little pop of a rotation.
void RegisterPiece(const Kit& kit, const std::string& name) {
    const MeshPtr terrain = kit.Mesh("HexTerrain");
    const MeshPtr base = kit.Mesh("HexCapBase");
    auto material = kit.material;
    kit.Register(name, [terrain, base, material](GameObject& root) {
        // The pieces are built for cells a square root of three apart.
        GameObject& body = root.CreateChild("Body");
        // The scale sits on a child because the root's own scale belongs to the tweener added at
        // the end, which would overwrite it.
        body.GetTransform().SetLocalScale(glm::vec3(HexMetrics::BoardScale));

        GameObject& terrainObject = body.CreateChild("Terrain");
        const glm::vec3 terrainScale{1.0f, HexMetrics::TerrainScale, 1.0f};
        terrainObject.GetTransform().SetLocalScale(terrainScale);
        auto& terrainRenderer = Show(terrainObject, terrain, material);
        // Both ends are the rest scale, so as built this tween carries a duration and a curve but
        // no movement. The cap's position tween below is set up the same way.
        terrainObject.AddComponent<ScaleTweener>().SetTweenDatas({Ease(terrainScale, terrainScale, ReliefSeconds)});

        GameObject& capParent = body.CreateChild("HexMesh");
        // Serves as both the starting position and the two ends of the tween, so the cap rests
        // where the tween holds it.
        const glm::vec3 capBase{0.0f, HexMetrics::CapBase, 0.0f};
        capParent.GetTransform().SetLocalPosition(capBase);
        auto& baseRenderer = Show(capParent, base, material);
        capParent.AddComponent<PositionTweener>().SetTweenDatas({Ease(capBase, capBase, ReliefSeconds)});

        GameObject& preview = body.CreateChild("PlacementPreview");
        preview.GetTransform().SetLocalPosition({0.0f, 0.03f, 0.0f});
        // A quarter turn about x lays the upright sprite flat, just above the ground.
        preview.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        auto& marker = preview.AddComponent<engine::SpriteRenderer>();
        // The picture of this name is added by RegisterSprites.
        marker.sprite = GameTemplates::PreviewSprite;
        marker.size = {2.0f, 2.0f};
        marker.color = Palette::previewValid;
        marker.sortingOrder = 1;
        // Hidden until something switches it on.
        preview.SetActive(false);

        // Grows the whole piece from 92 percent to full size in 0.18 seconds.
        root.AddComponent<ScaleTweener>().SetTweenDatas({Ease(glm::vec3(0.92f), glm::vec3(1.0f), 0.18f)});
        root.AddComponent<PieceFacing>().body = &body;
        // The pointers lead to parts made in this same call, so each piece drives its own
        // renderers and marker and needs no search by name.
        Hexagon& hex = root.AddComponent<Hexagon>();
        hex.hexMesh = &baseRenderer;
        hex.terrainMesh = &terrainRenderer;
        hex.placementPreview = &marker;
        hex.previewColorWhenPlaceable = Palette::previewValid;
        hex.previewColorWhenNotPlaceable = Palette::previewInvalid;
    });
}

// The extras a cap of the kind shows once terraformed, one per terraform
// that can mark it, in the order the quests come.
const std::vector<std::string>& ToppingsOf(art::HexTypeArt::Kind kind) {
    using Kind = art::HexTypeArt::Kind;
    // ToppingsFor picks from a row by position and divides by its length, so no row may be empty,
    // and reordering one changes which terraform shows which extra.
    static const std::map<Kind, std::vector<std::string>> toppings = {
        {Kind::Grass, {"Flowers_0", "Sheep_0", "Tufts_0"}},
        {Kind::Forest, {"Flowers_1", "Bushes_0", "Pebbles_0"}},
        {Kind::Water, {"LilyPads_0", "Pebbles_0"}},
        {Kind::Wheat, {"Haystack_0", "Fence_0"}},
        {Kind::Mountain, {"Pebbles_0", "Snow_0"}},
        {Kind::Sand, {"Pebbles_0", "Tufts_0"}},
        {Kind::Snow, {"Snow_0", "Pebbles_0"}},
        {Kind::House, {"Fence_0", "Flowers_1"}},
        {Kind::Path, {"Flowers_0", "Tufts_0"}},
        {Kind::Rail, {"Tufts_0", "Flowers_0"}},
        {Kind::Flowers, {"Bushes_0", "Trees_0"}},
        {Kind::Sea, {"Pebbles_0", "LilyPads_0"}},
        {Kind::Reef, {"Pebbles_0", "Flowers_0"}},
        {Kind::Ice, {"Snow_0", "Pebbles_0"}},
        {Kind::Trail, {"Flowers_0", "Conifers_0"}},
        {Kind::Ash, {"Tufts_0", "Pebbles_0"}},
        {Kind::Sapling, {"Flowers_1", "Bushes_0"}},
        {Kind::Quarry, {"Pebbles_0", "Tufts_0"}},
        {Kind::Wall, {"Flowers_0", "Bushes_0"}},
        {Kind::Marsh, {"LilyPads_0", "Tufts_0"}},
        {Kind::Dune, {"Pebbles_0", "Tufts_0"}},
        {Kind::Palm, {"Flowers_0", "Bushes_0"}},
        {Kind::Lava, {"Pebbles_0", "Snow_0"}},
        {Kind::Geyser, {"Snow_0", "Pebbles_0"}},
        {Kind::Lighthouse, {"Pebbles_0", "Tufts_0"}},
        {Kind::Sealane, {"LilyPads_0", "Pebbles_0"}},
        {Kind::Vineyard, {"Fence_0", "Flowers_1"}},
        {Kind::Windmill, {"Haystack_0", "Flowers_0"}},
    };
    // A new kind needs a row above: at() throws for a kind without one.
    return toppings.at(kind);
}

struct Topping {
    MeshPtr mesh;
    // Points into the catalogue; the cap's HexCapToppings gets it as the terraform it requires.
    const QuestData_Terraformer* terraform;
};

// A topping for every terraform whose group may hold the type.
std::vector<Topping> ToppingsFor(const Kit& kit, const Catalogue& catalogue, const HexagonData& type) {
    const std::vector<std::string>& looks = ToppingsOf(GameTemplates::ArtFor(type).kind);
    std::vector<Topping> toppings;
    for (const auto& quest : catalogue.QuestRecords()) {
        // Keeps the terraforming quests, those of derived classes included.
        auto* terraformer = dynamic_cast<const QuestData_Terraformer*>(quest.get());
        if (!terraformer) continue;
        const auto& types = terraformer->ContiguousRequired();
        // Compares addresses, so the type must be the catalogue's own record; a copy of it would
        // match nothing.
        if (std::find(types.begin(), types.end(), &type) == types.end()) continue;
        // Counts the toppings kept so far and wraps round: with the three looks of Grass, a fourth
        // terraform shows Flowers_0 again. A look whose mesh is not found adds nothing, so the
        // next terraform tries the same look.
        const std::string& look = looks[toppings.size() % looks.size()];
        if (MeshPtr mesh = kit.Mesh(art::Meshes::ToppingName(look))) toppings.push_back({mesh, terraformer});
    }
    return toppings;
}

// How the caps of a type join their neighbours, when they do: as joints.toml
// says, else with their like neighbours.
struct Joining {
    // When set, it wins over the joint database.
    const HexJointSetting* setting = nullptr;
    const HexJointDatabase* joints = nullptr;
    const HexagonData* type = nullptr;
    bool automatic = true;
};

Joining JoiningOf(const Catalogue& catalogue, const HexagonData& type) {
    // The database is found by its record name: a type called Water looks for "Joints_Water".
    Joining joining{catalogue.JointSettingOf(type), catalogue.FindJointDatabase("Joints_" + type.HexName()), &type,
                    true};
    // Rails lay their joints themselves as they link up.
    joining.automatic = GameTemplates::ArtFor(type).kind != art::HexTypeArt::Kind::Rail;
    return joining;
}

void RegisterCap(const Kit& kit, const std::string& name, const std::string& mesh, std::vector<Topping> toppings,
                 Joining joining) {
    const MeshPtr shared = kit.Mesh(mesh);
    if (!shared) return;
    auto material = kit.material;
    // Toppings and joining are captured by value, because the caller's copies are gone by the time
    // an object is built.
    kit.Register(name, [shared, material, toppings, joining](GameObject& root) {
        Show(root, shared, material);
        for (const Topping& topping : toppings) {
            GameObject& extra = root.CreateChild("Topping");
            // Toppings stand on the cap's plate, each on its own child so that it can be shown or
            // hidden apart from the cap.
            extra.GetTransform().SetLocalPosition({0.0f, HexMetrics::CapPlate, 0.0f});
            Show(extra, topping.mesh, material);
            extra.AddComponent<HexCapToppings>().terraformRequired = {topping.terraform};
        }
        // At most one of the two ways of joining is set up; a cap with neither stays unjoined.
        if (joining.setting) {
            joining.setting->AddTo(root);
        } else if (joining.joints) {
            auto& handler = root.AddComponent<HexJointHandler>();
            handler.hexJointDatabases = {joining.joints};
            // The type's own record is the sole entry, which limits the joining to like
            // neighbours.
            handler.jointables = {joining.type};
            handler.jointsAutomaticallyOnPlacement = joining.automatic;
        }
    });
}

// Registers the caps, the pathfinder caps and the pawns of one type. The type's prefabs supply the
// template names and its art supplies the meshes, so several types can share one set of meshes.
void RegisterHexLooks(const Kit& kit, const Catalogue& catalogue, const HexagonData& type) {
    const art::HexTypeArt& look = GameTemplates::ArtFor(type);
    const auto& caps = type.Prefabs();
    const std::vector<Topping> toppings = ToppingsFor(kit, catalogue, type);
    const Joining joining = JoiningOf(catalogue, type);
    // Caps go through the looks in turn, from the type's first look on. With a first look of 1 and
    // three looks, caps 0, 1, 2 and 3 get looks 1, 2, 0 and 1.
    for (std::size_t i = 0; i < caps.size(); ++i)
        RegisterCap(kit, caps[i].hexCap.name,
                    art::Meshes::CapName(
                        look.name, (GameTemplates::FirstLookFor(type.HexName()) + static_cast<int>(i)) % look.looks),
                    toppings, joining);
    // Pathfinder caps share one mesh and take no toppings, but they join like the others.
    for (const TemplateRef& cap : type.PathfinderHexCapPrefabs())
        RegisterCap(kit, cap.name, art::Meshes::PathfinderCapName(look.name), {}, joining);
    const auto& pawns = type.PathfinderPawnPrefabs();
    for (std::size_t i = 0; i < pawns.size(); ++i) {
        // A pawn's root stands on its cell's ground, wherever it was
        // instanced: the figure is lifted onto the cap's top.
        const MeshPtr figure = kit.Mesh(art::Meshes::PawnName(look.name, static_cast<int>(i) % look.pawns));
        auto material = kit.material;
        kit.Register(pawns[i].name, [figure, material](GameObject& root) {
            // Taken with the figure's lift below, the figure ends up CapTop minus CapBase above
            // its parent, the same height as the cart.
            root.GetTransform().SetLocalPosition({0.0f, -HexMetrics::CapBase, 0.0f});
            GameObject& body = root.CreateChild("Figure");
            body.GetTransform().SetLocalPosition({0.0f, HexMetrics::CapTop, 0.0f});
            // A walking figure casts no shadow, so the sun's map stays as it is while it walks.
            Show(body, figure, material, false);
            GameTemplates::SetWalkingPace(root.AddComponent<Pawn>());
        });
    }
}

// Chooses the joint shapes by record name. An exact match with a family comes first, then the
// words below, then plain paths.
art::JointShapes::Family FamilyOf(const std::string& recordName) {
    for (art::JointShapes::Family family : art::JointShapes::Families())
        if (recordName == "Joints_" + art::JointShapes::FamilyName(family)) return family;
    // The words are case-sensitive and the first hit decides: a "Joints_LavaRiver" that is no
    // family of its own becomes Lava, because Lava is tested before River.
    if (recordName.find("Rail") != std::string::npos) return art::JointShapes::Family::Rail;
    if (recordName.find("Ridge") != std::string::npos) return art::JointShapes::Family::Ridge;
    if (recordName.find("Lava") != std::string::npos) return art::JointShapes::Family::Lava;
    if (recordName.find("Lane") != std::string::npos) return art::JointShapes::Family::Lane;
    if (recordName.find("Water") != std::string::npos || recordName.find("River") != std::string::npos)
        return art::JointShapes::Family::Water;
    return art::JointShapes::Family::Path;
}

void RegisterJoints(const Kit& kit, const HexJointDatabase& joints) {
    using Piece = art::JointShapes::Piece;
    const std::string family = art::JointShapes::FamilyName(FamilyOf(joints.recordName));
    // Captures by reference, which holds because it is called only within this function. Joints
    // lie at plate height and cast no shadows.
    auto piece = [&](const TemplateRef& ref, Piece kind, int count = 1) {
        RegisterMesh(kit, ref.name, art::Meshes::JointName(family, art::JointShapes::PieceName(kind, count)),
                     HexMetrics::CapPlate, false);
    };
    // A hexagon has six sides, so at most six runs are registered; prefab 0 is the run of one and
    // prefab 5 the run of six.
    for (std::size_t k = 0; k < joints.JointPrefabs().size() && k < 6; ++k)
        piece(joints.JointPrefabs()[k], Piece::Run, static_cast<int>(k) + 1);
    // A record need not name each of these pieces: a reference with an empty name registers
    // nothing.
    piece(joints.StandaloneJointPrefab(), Piece::Standalone);
    piece(joints.OneToOneWayJointPrefab(), Piece::OneToOneWay);
    piece(joints.OneToOneWayJointPrefab_Flipped(), Piece::OneToOneWayFlipped);
    piece(joints.OneToTwoWayJointPrefab(), Piece::OneToTwoWay);
    piece(joints.OneToTwoWayJointPrefab_Flipped(), Piece::OneToTwoWayFlipped);
    piece(joints.OneToThreeWayJointPrefab(), Piece::OneToThreeWay);
}

// Settings for one particle effect. The defaults describe a short one-shot puff, and the builders
// of the effects change what differs.
struct Effect {
    bool looping = false;
    float duration = 0.4f;
    float rate = 50.0f;
    float lifetime = 1.0f;
    float speed = 1.0f;
    float size = 0.15f;
    engine::Color color = Palette::sparkle;
    float gravity = 0.0f;
    float spread = 60.0f;
    float radius = 0.5f;
    // Particles let out at once when the object is built, on top of the steady rate; 0 means none.
    int burst = 0;
    glm::vec3 offset{0.0f};
};

void RegisterEffect(const Kit& kit, const std::string& name, const Effect& effect) {
    // Copies the settings, so the caller may go on to change or drop its own.
    kit.Register(name, [effect](GameObject& root) {
        GameObject& emitter = root.CreateChild("Particles");
        emitter.GetTransform().SetLocalPosition(effect.offset);
        // Turns the emitter's z axis to the vertical.
        emitter.GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
        auto& particles = emitter.AddComponent<engine::ParticleSystem>();
        particles.looping = effect.looping;
        particles.duration = effect.duration;
        particles.emissionRate = effect.rate;
        particles.startLifetime = effect.lifetime;
        particles.startSpeed = effect.speed;
        particles.startSize = effect.size;
        particles.startColor = effect.color;
        particles.gravity = effect.gravity;
        particles.spreadDegrees = effect.spread;
        particles.shapeRadius = effect.radius;
        // Leaves room for the densest effect here: the marsh downpour, at 260 a second living 0.7
        // seconds, keeps about 182 in the air.
        particles.maxParticles = 400;
        if (effect.burst > 0) particles.Emit(effect.burst);
        // A one-shot effect leaves nothing behind once its last particle is gone.
        if (!effect.looping) {
            // The listener sits on a particle system below this same root, so the pointer holds as
            // long as the listener can be called. Destroying the root takes the emitter with it.
            GameObject* owner = &root;
            particles.AddStoppedListener([owner] { engine::Runtime::Current().Destroy(*owner); });
        }
    });
}

// Rain, snow, spray, rime, a heavy downpour or the warm motes of a dry spell, by the type the weather brings.
Effect WeatherEffect(const WeatherData& weather) {
    using Kind = art::HexTypeArt::Kind;
    // A weather may bring no type; it then keeps the default motes.
    const art::HexTypeArt* on = weather.HexWeatherOn() ? &GameTemplates::ArtFor(*weather.HexWeatherOn()) : nullptr;
    // The values that differ between weathers, in the order the lists below give them.
    struct Fall {
        float rate, lifetime, speed, gravity, size;
        engine::Color color;
    };
    // The default, which sand also gets: sparse motes that live long and, with gravity slightly
    // negative, drift upwards.
    Fall fall{10.0f, 4.0f, 0.2f, -0.1f, 0.2f, Palette::sparkle.WithAlpha(0.35f)};
    // Heavy gravity and a short life make quick drops: 120 a second for 0.9 seconds is about 108
    // at a time.
    if (on && on->kind == Kind::Water) fall = {120.0f, 0.9f, 1.0f, 14.0f, 0.06f, Palette::waterShallow.WithAlpha(0.7f)};
    if (on && on->kind == Kind::Snow) fall = {30.0f, 5.0f, 0.3f, 0.5f, 0.12f, Palette::snow.WithAlpha(0.9f)};
    // Spray blown in with the tide, and slow glittering rime.
    if (on && on->kind == Kind::Sea) fall = {40.0f, 1.6f, 1.4f, 3.0f, 0.07f, Palette::foam.WithAlpha(0.6f)};
    if (on && on->kind == Kind::Ice) fall = {18.0f, 6.0f, 0.15f, 0.08f, 0.09f, Palette::ice.WithAlpha(0.95f)};
    if (on && on->kind == Kind::Marsh) fall = {260.0f, 0.7f, 1.6f, 18.0f, 0.07f, Palette::puddle.WithAlpha(0.75f)};
    Effect effect;
    // A looping effect gets no listener that removes it, so whoever creates the object has to end
    // it.
    effect.looping = true;
    effect.duration = 5.0f;
    effect.spread = 180.0f;
    effect.radius = 7.0f;
    // Under the camera, a little in front of it: above the middle of the board.
    effect.offset = {0.0f, 4.0f, 9.0f};
    effect.rate = fall.rate;
    effect.lifetime = fall.lifetime;
    effect.speed = fall.speed;
    effect.gravity = fall.gravity;
    effect.size = fall.size;
    effect.color = fall.color;
    return effect;
}

// Chooses the icon by the same art kind as WeatherEffect, so a new weather needs a case in both.
// Sand has a picture of its own here but the default motes there.
art::Pictures::Weather WeatherKind(const WeatherData& weather) {
    using Kind = art::HexTypeArt::Kind;
    const HexagonData* on = weather.HexWeatherOn();
    if (!on) return art::Pictures::Weather::Fair;
    switch (GameTemplates::ArtFor(*on).kind) {
    case Kind::Water:
        return art::Pictures::Weather::Rain;
    case Kind::Snow:
        return art::Pictures::Weather::Snowfall;
    case Kind::Sand:
        return art::Pictures::Weather::Drought;
    case Kind::Sea:
        return art::Pictures::Weather::Tide;
    case Kind::Ice:
        return art::Pictures::Weather::Frost;
    case Kind::Marsh:
        return art::Pictures::Weather::Downpour;
    // Types with no weather picture of their own show fair weather.
    default:
        return art::Pictures::Weather::Fair;
    }
}

void RegisterEffects(const Kit& kit, const Catalogue& catalogue) {
    Effect terraform;
    // Fourteen sparks at once, then about twenty more from the default rate of 50 a second over
    // 0.4 seconds.
    terraform.burst = 14;
    terraform.offset = {0.0f, HexMetrics::CapTop, 0.0f};
    // Negative, so the sparks drift up from the cap.
    terraform.gravity = -0.4f;
    for (const auto& quest : catalogue.QuestRecords())
        if (auto* terraformer = dynamic_cast<const QuestData_Terraformer*>(quest.get()))
            RegisterEffect(kit, terraformer->VFX_OnTerraform().name, terraform);
    for (const WeatherData& weather : catalogue.Weathers())
        RegisterEffect(kit, weather.WeatherVFX().name, WeatherEffect(weather));
    // Ambient motes, the same for all worlds: three a second living five seconds keeps about
    // fifteen in view.
    Effect motes;
    motes.looping = true;
    motes.duration = 5.0f;
    motes.rate = 3.0f;
    motes.lifetime = 5.0f;
    motes.speed = 0.25f;
    motes.size = 0.16f;
    motes.radius = 3.0f;
    motes.color = Palette::sparkle.WithAlpha(0.6f);
    for (const WorldData& world : catalogue.worlds) RegisterEffect(kit, world.VFX().name, motes);
}

using Painter = art::PictureLibrary::Painter;

// Painters are handed over as callables, so they hold their colours and settings by value and do
// not depend on the locals of the function that made them. Unnamed pictures are skipped, as
// unnamed templates are in Kit.
void Picture(engine::Runtime& runtime, const std::string& name, glm::ivec2 size, Painter paint,
             glm::vec4 border = glm::vec4(0.0f)) {
    // Lets the callers pass on optional sprite names without a check.
    if (name.empty()) return;
    runtime.Get<art::PictureLibrary>().Add(runtime.Get<engine::SpriteRegistry>(), name, size, std::move(paint), border);
}

void RegisterHexSprites(engine::Runtime& runtime, const HexagonData& type) {
    const art::HexTypeArt* look = &GameTemplates::ArtFor(type);
    // A type without a sprite name has its icon filed under its hex name.
    const std::string icon = type.Sprite().empty() ? type.HexName() : type.Sprite();
    Picture(runtime, icon, glm::ivec2(IconPixels),
            [look](glm::ivec2 size) { return art::Pictures::HexIcon(size, *look); });
    // Texts show the type inline under its own name.
    runtime.Get<art::PictureLibrary>().Alias(runtime.Get<engine::SpriteRegistry>(), type.HexName(), icon);
}

// Draws the plain and the tutorial icon of one quest. The class of the record decides the kind of
// picture, and the hex type it asks for, if there is one, decides the art.
void RegisterQuestSprites(engine::Runtime& runtime, const QuestData& quest) {
    using Kind = art::Pictures::QuestKind;
    // Also what a quest of some other class keeps, with no type and so no art.
    Kind kind = Kind::Placement;
    const HexagonData* type = nullptr;
    if (auto* placement = dynamic_cast<const QuestData_Placement*>(&quest)) {
        type = placement->HexType();
        // A placement quest that names no type gets the fill picture.
        kind = type ? Kind::Placement : Kind::Fill;
    } else if (auto* path = dynamic_cast<const QuestData_Pathfinder*>(&quest)) {
        type = path->HexType();
        kind = Kind::Pathfinder;
    } else if (auto* terraformer = dynamic_cast<const QuestData_Terraformer*>(&quest)) {
        // Tested inside this branch because a transform quest is a terraformer as well; the plain
        // kind alone would hide the difference.
        kind = dynamic_cast<const QuestData_Terraformer_Transform*>(&quest) ? Kind::Transform : Kind::Terraformer;
        // Where several types are required, the first one stands for them all.
        if (!terraformer->ContiguousRequired().empty()) type = terraformer->ContiguousRequired().front();
    }
    // Null when the quest has no type; the painter is given the null pointer as it is.
    const art::HexTypeArt* look = type ? &GameTemplates::ArtFor(*type) : nullptr;
    // The two names are checked separately, so a quest may have one icon and not the other.
    for (bool tutorial : {false, true})
        Picture(
            runtime, tutorial ? quest.QuestTutorialIcon() : quest.QuestIcon(), glm::ivec2(IconPixels),
            [look, kind, tutorial](glm::ivec2 size) { return art::Pictures::QuestIcon(size, look, kind, tutorial); });
}

void RegisterWorldSprites(engine::Runtime& runtime, const WorldData& world, int worldIndex) {
    // The ground colour comes from the record, while balloon and sky colours come from the style
    // for the world's position.
    const engine::Color ground = world.LevelColorBackground();
    const art::WorldStyle* style = art::WorldStyle::Of(worldIndex);
    // A world beyond the known styles falls back on the common palette.
    const engine::Color envelope = style ? style->balloon : Palette::houseRoof;
    const engine::Color zenith = style ? style->skyZenith : Palette::skyZenith;
    const engine::Color horizon = style ? style->skyHorizon : Palette::skyHorizon;
    Picture(runtime, world.ImageBalloon(), {128, 160},
            [envelope](glm::ivec2 size) { return art::Pictures::Balloon(size, envelope); });
    Picture(runtime, world.ImageSky(), {128, 256},
            [zenith, horizon](glm::ivec2 size) { return art::Pictures::Sky(size, zenith, horizon); });
    Picture(runtime, world.ImageTerrain(), {256, 128},
            [ground](glm::ivec2 size) { return art::Pictures::Terrain(size, ground); });
    Picture(runtime, world.WorldImageBackground(), {270, 480},
            [ground](glm::ivec2 size) { return art::Pictures::MapBackground(size, ground); });
    Picture(runtime, world.path, {128, 64}, [](glm::ivec2 size) { return art::Pictures::Path(size); });
}

// Adds the two board sprites, then those of hexes, quests, weathers and worlds, and last the
// interface shapes.
void RegisterSprites(engine::Runtime& runtime, const Catalogue& catalogue) {
    Picture(runtime, GameTemplates::CellSprite, {128, 128}, [](glm::ivec2 size) { return art::Pictures::Cell(size); });
    Picture(runtime, GameTemplates::PreviewSprite, {128, 128},
            [](glm::ivec2 size) { return art::Pictures::PreviewMarker(size); });
    for (const HexagonData& type : catalogue.hexes) RegisterHexSprites(runtime, type);
    for (const auto& quest : catalogue.QuestRecords()) RegisterQuestSprites(runtime, *quest);
    for (const WeatherData& weather : catalogue.Weathers()) {
        const art::Pictures::Weather kind = WeatherKind(weather);
        // Both states share one weather kind and differ in the flag given to the painter.
        for (bool active : {true, false})
            Picture(runtime, active ? weather.WeatherOnIcon() : weather.WeatherOffIcon(), glm::ivec2(IconPixels),
                    [kind, active](glm::ivec2 size) { return art::Pictures::WeatherIcon(size, kind, active); });
    }
    // Counts positions in the catalogue, so reordering the worlds changes which style each one
    // gets.
    int worldIndex = 0;
    for (const WorldData& world : catalogue.worlds) RegisterWorldSprites(runtime, world, worldIndex++);
    for (const std::string& shape : art::Pictures::InterfaceNames()) {
        const glm::ivec2 size{128, 128};
        // The border is worked out for the same size as the picture, so the two must change
        // together.
        Picture(
            runtime, GameTemplates::InterfaceSprite(shape), size,
            [shape](glm::ivec2 s) { return art::Pictures::Interface(s, shape); },
            art::Pictures::InterfaceBorder(size, shape));
    }
}

} // namespace

namespace {

// Content types drawn with the art of another: its name, and the look they
// start at, so a station is not mistaken for a plain stretch of rail.
struct ArtAlias {
    // Must be the name of real art: ArtFor looks an alias up once and does not follow a chain of
    // them.
    std::string art;
    // Added to the cap's index in RegisterHexLooks before it wraps round the looks.
    int firstLook = 0;
};

// Built on the first call and shared from then on.
const std::map<std::string, ArtAlias>& Aliases() {
    static const std::map<std::string, ArtAlias> aliases = {
        {"Road", {"Path"}},   {"Station", {"Rail", 1}}, {"Railway", {"Rail"}}, {"Lake", {"Water"}},
        {"Field", {"Wheat"}}, {"Village", {"House"}},   {"Desert", {"Sand"}}};
    return aliases;
}

} // namespace

// Tries the alias first, then the name itself.
const art::HexTypeArt& GameTemplates::ArtFor(const std::string& hexName) {
    auto alias = Aliases().find(hexName);
    if (const art::HexTypeArt* found = art::HexTypeArt::Find(alias == Aliases().end() ? hexName : alias->second.art))
        return *found;
    // A name without art is drawn as grass, which relies on the art table keeping its Grass entry.
    return *art::HexTypeArt::Find("Grass");
}

// Station starts at look 1; Railway, and names without an alias, start at 0.
int GameTemplates::FirstLookFor(const std::string& hexName) {
    auto alias = Aliases().find(hexName);
    return alias == Aliases().end() ? 0 : alias->second.firstLook;
}

const art::HexTypeArt& GameTemplates::ArtFor(const HexagonData& type) {
    return ArtFor(type.HexName());
}

// Holds the pace in one place, so that whatever walks can be given the same durations and curves;
// the pawn builder uses it.
void GameTemplates::SetWalkingPace(Pawn& walker) {
    // One curve serves the start, the end and the turn.
    const engine::AnimationCurve soft = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    walker.lerpDuration = 0.6f;
    walker.pathStartLerpCurve = soft;
    walker.pathEndLerpCurveCurve = soft;
    walker.slerpEnabled = true;
    walker.slerpDuration = 0.3f;
    walker.slerpCurve = soft;
}

// The template bears the name of its mesh, and code that places obstacles can get that name here.
std::string GameTemplates::ObstacleTemplate(int look) {
    return art::Meshes::ObstacleName(look);
}

void GameTemplates::Register(engine::Runtime& runtime, const Catalogue& catalogue) {
    auto& meshes = runtime.Get<engine::MeshRegistry>();
    // One mesh answers for the whole set, so registering another catalogue in the same runtime
    // does not build the meshes again.
    if (!meshes.Has("HexTerrain")) art::Meshes::RegisterAll(meshes);
    auto material = std::make_shared<engine::Material>("Art");
    // White leaves the colours of the meshes as they are.
    material->SetColor(engine::Material::BaseColor, engine::Color::White());
    const Kit kit{runtime, meshes, material};

    RegisterPiece(kit, catalogue.HexPieceTemplate().name);
    for (const HexagonData& type : catalogue.hexes) RegisterHexLooks(kit, catalogue, type);
    for (const HexJointDatabase& joints : catalogue.JointDatabases()) RegisterJoints(kit, joints);
    // Covers looks 0 up to ObstacleLooks minus one; a template beyond that range is not
    // registered.
    for (int look = 0; look < ObstacleLooks; ++look)
        RegisterMesh(kit, ObstacleTemplate(look), art::Meshes::ObstacleName(look));
    // Lifted by the height between the cap's base and its top, so the cart stands on the cap when
    // its parent sits at the base.
    RegisterMesh(kit, "Cart_0", "Cart_0", HexMetrics::CapTop - HexMetrics::CapBase);
    // Rails ride on the looks of their caps and of the cart.
    for (const HexRailSetting& rails : catalogue.railSettings) rails.Dress(runtime.Templates());
    RegisterEffects(kit, catalogue);
    RegisterSprites(runtime, catalogue);
}

} // namespace quillmere
