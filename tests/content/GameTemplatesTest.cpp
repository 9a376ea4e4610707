/*
 * Holds the shipped content against the look the game registers for it, so that a name in a
 * content file cannot point at nothing. The two helpers gather the template and sprite names out
 * of the catalogue's records, and the first tests resolve each through the runtime's registries
 * and check that there is something to see. The later tests look at the hex piece's proportions
 * and the mapping from content types to art. The last two load a real level scene to check the
 * camera's framing and the flags on a path's ends.
 */
#include <gtest/gtest.h>

#include "TemplatesFixture.h"

#include <filesystem>

#include "art/HexTypeArt.h"
#include "art/Meshes.h"
#include "art/PictureLibrary.h"
#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "board/Hexagon.h"
#include "content/ContentLoader.h"
#include "content/GameTemplates.h"
#include "content/LevelLook.h"
#include "content/LevelScene.h"
#include "core/EventsManager.h"
#include "core/QuestData_Terraformer.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/MeshRegistry.h"
#include "engine/MeshRenderer.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/SpriteRegistry.h"
#include "rules/PathfinderTypes.h"

namespace quillmere {
namespace {

// The shipped content with the game's look registered.
class GameTemplatesTest : public testing::TemplatesFixture {
protected:
    // Every template the content names, with the name of the record that names it.
    std::vector<std::pair<std::string, std::string>> NamedTemplates() const {
        // Each name is paired with its owner because one template may be named by several records,
        // and a failure should say which record to open. Repeated names are kept and simply tried
        // again.
        std::vector<std::pair<std::string, std::string>> names = {{Content().HexPieceTemplate().name, "hexes"}};
        for (const HexagonData& hex : Content().hexes) {
            for (const HexagonViewSpawn& look : hex.Prefabs()) names.emplace_back(look.hexCap.name, hex.hexName);
            for (const TemplateRef& cap : hex.PathfinderHexCapPrefabs()) names.emplace_back(cap.name, hex.hexName);
            for (const TemplateRef& pawn : hex.PathfinderPawnPrefabs()) names.emplace_back(pawn.name, hex.hexName);
        }
        for (const HexJointDatabase& joints : Content().JointDatabases()) {
            for (const TemplateRef& run : joints.JointPrefabs()) names.emplace_back(run.name, joints.recordName);
            // A joint database may leave out any of these special joints, so empty references are
            // passed over. The references gathered by the other loops are listed even when empty,
            // which makes them count as required.
            for (const TemplateRef* special :
                 {&joints.standaloneJointPrefab, &joints.oneToOneWayJointPrefab, &joints.oneToOneWayJointPrefab_Flipped,
                  &joints.oneToTwoWayJointPrefab, &joints.oneToTwoWayJointPrefab_Flipped,
                  &joints.oneToThreeWayJointPrefab})
                if (!special->IsEmpty()) names.emplace_back(special->name, joints.recordName);
        }
        // Only terraformer quests carry an effect to check here; the cast gives null for the other
        // kinds of quest, which are skipped.
        for (const auto& quest : Content().QuestRecords())
            if (auto* terraformer = dynamic_cast<const QuestData_Terraformer*>(quest.get()))
                names.emplace_back(terraformer->VFX_OnTerraform().name, quest->questName);
        for (const WeatherData& weather : Content().Weathers())
            names.emplace_back(weather.WeatherVFX().name, weather.name);
        return names;
    }

    // Every sprite the content names.
    std::vector<std::string> NamedSprites() const {
        // The cell and preview sprites are used by the templates themselves, not named by a
        // record, so they are added by hand.
        std::vector<std::string> names = {GameTemplates::CellSprite, GameTemplates::PreviewSprite};
        for (const HexagonData& hex : Content().hexes) {
            names.push_back(hex.sprite);
            // A type's own name has to be a sprite as well, beside the one in its sprite field.
            names.push_back(hex.hexName);
        }
        for (const auto& quest : Content().QuestRecords()) {
            names.push_back(quest->questIcon);
            names.push_back(quest->questTutorialIcon);
        }
        for (const WeatherData& weather : Content().Weathers()) {
            names.push_back(weather.weatherOnIcon);
            names.push_back(weather.weatherOffIcon);
        }
        for (const WorldData& world : Content().worlds)
            for (const std::string& name :
                 {world.img_Balloon, world.img_Sky, world.img_Terrain, world.worldImageBackground, world.path})
                names.push_back(name);
        return names;
    }
};

TEST_F(GameTemplatesTest, EveryTemplateTheContentNamesIsRegisteredAndShowsSomething) {
    for (const auto& [name, owner] : NamedTemplates()) {
        SCOPED_TRACE(owner + ": " + name);
        ASSERT_TRUE(runtime.Templates().Has(name));
        engine::GameObject* object = runtime.InstantiateNamed(name);
        ASSERT_NE(object, nullptr);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test: "VFX_Rain" gives 0, while "Cap_VFX_" gives npos. An effect has only to be
        // registered and instantiated, since the mesh check below is not asked of it.
        const bool effect = name.rfind("VFX_", 0) == 0;
        if (effect) continue;
        bool drawn = false;
        // One renderer with at least one triangle is enough; a template may hold others without a
        // mesh.
        for (engine::MeshRenderer* renderer : object->GetComponentsInChildren<engine::MeshRenderer>(true))
            drawn = drawn || (renderer->GetMesh() && renderer->GetMesh()->TriangleCount() > 0);
        EXPECT_TRUE(drawn);
        runtime.DestroyImmediate(*object);
    }
}

TEST_F(GameTemplatesTest, EverySpriteTheContentNamesIsRegisteredAndPaints) {
    auto& sprites = runtime.Get<engine::SpriteRegistry>();
    auto& pictures = runtime.Get<art::PictureLibrary>();
    for (const std::string& name : NamedSprites()) {
        SCOPED_TRACE(name);
        const auto sprite = sprites.FindSprite(name);
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->texture, nullptr);
        // The sprite knows only its texture, so the pixels are reached through the texture's id in
        // the picture library.
        const art::Image* picture = pictures.PictureOf(sprite->texture->id);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Size(), sprite->texture->size);
        int visible = 0;
        // Every fourth pixel in both directions is sampled: a 64 by 64 picture gives 16 * 16 = 256
        // samples, of which at least 21 must be more than half opaque. A 16 by 16 picture gives
        // only 16 samples and could not pass however full it was.
        for (int y = 0; y < picture->Height(); y += 4)
            for (int x = 0; x < picture->Width(); x += 4) visible += picture->Alpha(x, y) > 128 ? 1 : 0;
        EXPECT_GT(visible, 20) << "the picture is all but empty";
    }
}

TEST_F(GameTemplatesTest, ThePieceCarriesItsCapParentAboveTheTerrainBody) {
    engine::GameObject* piece = runtime.InstantiateNamed(Content().HexPieceTemplate().name);
    ASSERT_NE(piece, nullptr);
    Hexagon* hex = piece->GetComponent<Hexagon>();
    ASSERT_NE(hex, nullptr);
    ASSERT_NE(hex->HexCapMesh(), nullptr);
    EXPECT_GT(hex->HexCapMesh()->GetTransform().LocalPosition().y, 0.0f);
    // Every relief step of the cap parent is matched by ten times its rise in
    // the terrain body's scale, so the body's mesh is a tenth of a unit tall.
    const auto terrain = runtime.Get<engine::MeshRegistry>().Find("HexTerrain");
    ASSERT_NE(terrain, nullptr);
    float top = 0.0f;
    for (const glm::vec3& v : terrain->vertices) top = std::max(top, v.y);
    // With this height the two rises agree: a relief of 0.2 adds 2 to the body's scale, and 2 *
    // 0.1 lifts its top by the same 0.2. Changing the mesh's height alone would open a gap under
    // the cap or bury it.
    EXPECT_NEAR(top, 0.1f, 1e-5f);
}

TEST_F(GameTemplatesTest, ContentTypesTheArtNamesOtherwiseAreMapped) {
    EXPECT_EQ(GameTemplates::ArtFor("Road").name, "Path");
    EXPECT_EQ(GameTemplates::ArtFor("Water").name, "Water");
    // A type the art does not know falls back to grass instead of failing, so a missing mapping
    // shows up only as a wrong picture.
    EXPECT_EQ(GameTemplates::ArtFor("Something New").name, "Grass");
    EXPECT_EQ(GameTemplates::ArtFor("Station").name, "Rail");
    // Station and Rail share one art entry and are told apart by the look they start from: the
    // station at 1, the plain rail at 0.
    EXPECT_EQ(GameTemplates::FirstLookFor("Station"), 1);
    EXPECT_EQ(GameTemplates::FirstLookFor("Rail"), 0);
}

TEST_F(GameTemplatesTest, ALevelIsFramedWholeAtEitherAspect) {
    // The callback captures the fixture and reads the catalogue through it when a scene is
    // dressed, so both must still be alive whenever a scene is loaded.
    LevelScene::RegisterAll(runtime, Content(), [this](engine::Runtime& rt, const LevelData& level) {
        LevelLook::Dress(rt, level, *loaded.catalogue);
    });
    for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1280, 720)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        // The screen takes its size before the scene is loaded and stepped, so the camera that is
        // read afterwards was set up for this aspect.
        engine::Screen::Current().SetSize(size.x, size.y);
        runtime.LoadScene(Content().Worlds().Worlds()[0]->Levels()[6]->SceneInfo().SceneName());
        runtime.Step(1.0f / 60.0f);
        engine::Camera* camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        for (GridSlot* slot : runtime.FindObjectsOfType<GridSlot>()) {
            // Viewport coordinates run from 0 to 1 across the screen. The cells' centres are
            // tested, with a tenth of the height kept free above and below: 96 pixels of 960 in
            // the tall window, 72 of 720 in the wide one.
            const glm::vec3 viewport = camera->WorldToViewportPoint(slot->GetTransform().Position());
            EXPECT_GT(viewport.x, 0.0f);
            EXPECT_LT(viewport.x, 1.0f);
            EXPECT_GT(viewport.y, 0.1f);
            EXPECT_LT(viewport.y, 0.9f);
        }
    }
}

TEST_F(GameTemplatesTest, APathQuestsStartAndEndCellsCarryFlagsOnTheBoard) {
    LevelScene::RegisterAll(runtime, Content(), [this](engine::Runtime& rt, const LevelData& level) {
        LevelLook::Dress(rt, level, *loaded.catalogue);
    });
    // The road from the farm to the mill.
    runtime.LoadScene(Content().Worlds().Worlds()[0]->Levels()[6]->SceneInfo().SceneName());
    runtime.Step(1.0f / 60.0f);
    int flags = 0;
    for (GridSlot* slot : runtime.FindObjectsOfType<GridSlot>()) {
        // Stays empty when no child called PathMarker has a mesh, which is what a cell between the
        // path's ends must show.
        std::string marker;
        for (engine::MeshRenderer* renderer : slot->GetGameObject().GetComponentsInChildren<engine::MeshRenderer>())
            if (renderer->GetGameObject().Name() == "PathMarker" && renderer->GetMesh())
                marker = renderer->GetMesh()->name;
        switch (slot->PathfinderType()) {
        case PathfinderTypes::Start:
            EXPECT_EQ(marker, art::Meshes::PathMarkerName(true));
            break;
        case PathfinderTypes::End:
            EXPECT_EQ(marker, art::Meshes::PathMarkerName(false));
            break;
        case PathfinderTypes::None:
            EXPECT_EQ(marker, "") << "no flag off the path's ends";
            break;
        }
        flags += marker.empty() ? 0 : 1;
    }
    // One start and one end. Without this count a board that had lost both its path ends would
    // pass the loop above.
    EXPECT_EQ(flags, 2);
}

} // namespace
} // namespace quillmere
