/*
 * Checks how a piece is dressed and changed over its life: which cap it shows, what happens to
 * cap, joint handler, toppings and terraforms when Init runs again, where its preview marker goes,
 * and how it rises. The fixture registers the templates and fills the type data first, since Build
 * and Put draw on both when they make pieces. Later fixtures build on it: one records the events,
 * replaceable cells and effects of a transforming terraform, the other runs enough frames for the
 * height tweens to finish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "DrawnBoard.h"
#include "TestPieces.h"
#include "board/HexCapToppings.h"
#include "board/HexJointHandler.h"
#include "core/QuestData_Terraformer.h"
#include "core/QuestData_Terraformer_Transform.h"
#include "engine/MeshRenderer.h"
#include "engine/SpriteRenderer.h"

namespace quillmere {
namespace {

using testing::TestPieces;

class HexagonTest : public testing::DrawnBoard {
protected:
    // Grass gets three looks of equal chance so that the sharing of looks can be seen, while water
    // and road get one each so that their cap is certain. Road alone also has a look for the end
    // cell of a path. Forest is left without looks here, so a test that dresses a piece as forest
    // adds them first.
    HexagonTest() : meadow("Meadow"), orchard("Orchard") {
        TestPieces::RegisterPiece(runtime);
        TestPieces::RegisterCaps(
            runtime, {"Cap_Grass_0", "Cap_Grass_1", "Cap_Grass_2", "Cap_Road_0", "Cap_Road_End_0", "Cap_Water_0"});
        pieceTemplate = TestPieces::kPiece;
        for (const char* cap : {"Cap_Grass_0", "Cap_Grass_1", "Cap_Grass_2"}) grass.prefabs.push_back({{cap}, 1.0f});
        grass.equalProbabilitySpawn = true;
        water.prefabs.push_back({{"Cap_Water_0"}, 1.0f});
        road.prefabs.push_back({{"Cap_Road_0"}, 1.0f});
        road.pathfinderHexCapPrefabs.push_back({"Cap_Road_End_0"});
    }

    Hexagon& Centre() { return *At({1, 0, -1}).Hex(); }
    // Gives "none" for a piece without a cap, so a failed comparison prints a readable name and no
    // null pointer is followed.
    static std::string CapOf(const Hexagon& hex) { return hex.HexCap() ? hex.HexCap()->Name() : "none"; }

    QuestData_Terraformer meadow, orchard;
};

TEST_F(HexagonTest, APieceOnAPathsEndCellShowsThePathfinderCap) {
    Build("S r E\n");
    // The start cell shows the plain road cap: the special look belongs to the end cell, not to
    // both ends of the path.
    EXPECT_EQ(CapOf(*At({0, 0, 0}).Hex()), "Cap_Road_0");
    EXPECT_EQ(CapOf(*At({1, -1, 0}).Hex()), "Cap_Road_0");
    EXPECT_EQ(CapOf(*At({2, -2, 0}).Hex()), "Cap_Road_End_0");
}

TEST_F(HexagonTest, ATypeWithoutPathEndLooksKeepsItsOwnOnAnEndCell) {
    Build("S r E\n");
    std::vector<int> tile;
    Hexagon& hex = *At({2, -2, 0}).Hex();
    // The piece already stands on the end cell as road, and Init turns it into water in place.
    // Water has no pathfinder looks, so the choice falls back to its ordinary list.
    hex.Init(&water, tile);
    EXPECT_EQ(CapOf(hex), "Cap_Water_0");
}

TEST_F(HexagonTest, InitDressesThePieceAnewAndKeepsItsTerraforms) {
    Build("g . .\n");
    Hexagon& hex = *At({0, 0, 0}).Hex();
    ASSERT_NE(hex.HexCap(), nullptr);
    EXPECT_EQ(hex.HexCap()->GetTransform().Parent(), &hex.HexCapMesh()->GetTransform());
    EXPECT_FALSE(hex.HexCapMesh()->Enabled()) << "the base mesh is only the cap's carrier";
    // The Ref follows the old cap's lifetime and turns false once that object is gone, which a
    // plain pointer could not show.
    engine::Ref<engine::GameObject> oldCap(hex.HexCap());
    hex.Terraform(&meadow, nullptr);
    std::vector<int> tile;
    hex.Init(&water, tile);
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(hex.Data(), &water);
    EXPECT_EQ(CapOf(hex), "Cap_Water_0");
    EXPECT_FALSE(oldCap) << "the old cap is destroyed";
    // The meadow was received while the piece was grass. It stays because terraforms belong to the
    // piece, not to its type or its cap.
    EXPECT_EQ(hex.Terraforms(), (std::vector<const QuestData_Terraformer*>{&meadow}));
}

TEST_F(HexagonTest, ARedressedPieceFindsItsNewCapsJointHandlerAtOnce) {
    runtime.Templates().Register("Cap_Joined", [](engine::GameObject& root) { root.AddComponent<HexJointHandler>(); });
    // The whole list is replaced, not added to, so that the plain road cap from the constructor
    // cannot be chosen instead of the one with a handler.
    road.prefabs = {{{"Cap_Joined"}, 1.0f}};
    forest.prefabs = {{{"Cap_Joined"}, 1.0f}};
    Build("r\n");
    Hexagon& hex = *At({0, 0, 0}).Hex();
    engine::Ref<HexJointHandler> first(hex.JointHandler());
    ASSERT_TRUE(first);
    std::vector<int> tile;
    hex.Init(&forest, tile);
    EXPECT_FALSE(first) << "gone with the old cap";
    ASSERT_NE(hex.JointHandler(), nullptr);
    // The handler must sit on the new cap. A piece that kept the handler it had looked up earlier
    // would fail here, as no frame is run between Init and this check.
    EXPECT_EQ(&hex.JointHandler()->GetGameObject(), hex.HexCap());
}

TEST_F(HexagonTest, TheHexesOfOneTileShareTheirLooksRoundRobin) {
    Build(". . . .\n");
    // One list is handed to the Init of all four hexes. It carries what the tile has used so far
    // from one hex to the next; a new list per hex would lose that.
    std::vector<int> tile;
    std::vector<std::string> caps;
    for (Coordinates at : {Coordinates{0, 0, 0}, {1, -1, 0}, {2, -2, 0}, {3, -3, 0}}) {
        Hexagon& hex = *runtime.Instantiate(*runtime.Templates().Find(TestPieces::kPiece), &At(at).GetTransform())
                            .GetComponent<Hexagon>();
        hex.Init(&grass, tile);
        caps.push_back(CapOf(hex));
    }
    std::vector<std::string> firstThree(caps.begin(), caps.begin() + 3);
    // The first three looks may come in any order, so they are sorted before the comparison. What
    // counts is that none repeats while another is unused; the fourth hex then starts again at the
    // first look.
    std::sort(firstThree.begin(), firstThree.end());
    EXPECT_EQ(firstThree, (std::vector<std::string>{"Cap_Grass_0", "Cap_Grass_1", "Cap_Grass_2"}));
    EXPECT_EQ(caps[3], "Cap_Grass_0");
}

TEST_F(HexagonTest, ToppingsTurnTogetherAndWaitForTheirTerraform) {
    // The registered cap carries two toppings: the first child shows from the start and the second
    // waits for the orchard terraform.
    TestPieces::RegisterCapWithToppings(runtime, "Cap_Orchard", &orchard);
    forest.prefabs.push_back({{"Cap_Orchard"}, 1.0f});
    Build("f f\n");
    Hexagon& hex = *At({0, 0, 0}).Hex();
    ASSERT_EQ(hex.Toppings().size(), 2u);
    HexCapToppings* always = hex.HexCap()->GetComponentInChildren<HexCapToppings>();
    ASSERT_NE(always, nullptr);
    EXPECT_TRUE(always->GetGameObject().ActiveSelf());
    engine::GameObject* waiting = hex.HexCap()->Children()[1].get();
    EXPECT_FALSE(waiting->ActiveSelf());
    // Both toppings turned by the same multiple of 60 degrees.
    float yaw = always->GetTransform().LocalEulerAngles().y;
    // The added 360 keeps a negative yaw from giving a negative remainder. The added 0.01 stops a
    // yaw just below a multiple from landing near 60: 119.995 gives 480.005 and a remainder of
    // 0.005, not 59.995.
    EXPECT_NEAR(std::fmod(yaw + 360.0f + 0.01f, 60.0f), 0.01f, 0.05f);
    EXPECT_NEAR(waiting->GetTransform().LocalEulerAngles().y, yaw, 0.01f);
    hex.Terraform(&meadow, nullptr);
    EXPECT_FALSE(waiting->ActiveSelf()) << "another terraform";
    hex.Terraform(&orchard, nullptr);
    EXPECT_TRUE(waiting->ActiveSelf());
}

TEST_F(HexagonTest, AToppingCollectedBeforeItsTerraformShowsWhenThePieceReceivesIt) {
    Build(". .\n");
    Hexagon& hex = *runtime.Instantiate(*runtime.Templates().Find(TestPieces::kPiece), &At({0, 0, 0}).GetTransform())
                        .GetComponent<Hexagon>();
    // This topping hangs on the piece itself, not on a cap, and is there before Init, which
    // collects it and hides it until the meadow arrives.
    engine::GameObject& topping = hex.GetGameObject().CreateChild("Flowers");
    topping.AddComponent<HexCapToppings>().terraformRequired = {&meadow};
    std::vector<int> tile;
    hex.Init(&grass, tile);
    EXPECT_FALSE(topping.ActiveSelf());
    hex.Terraform(&meadow, nullptr);
    EXPECT_TRUE(topping.ActiveSelf());
    hex.Terraform(&meadow, nullptr);
    EXPECT_EQ(hex.Terraforms().size(), 1u) << "each terraform at most once";
}

TEST_F(HexagonTest, ThePreviewMarksTheCellUnderThePiece) {
    Build(". .\n");
    Hexagon& hex = *runtime.Instantiate(*runtime.Templates().Find(TestPieces::kPiece)).GetComponent<Hexagon>();
    engine::SpriteRenderer& marker = *hex.placementPreview;
    // The piece hovers three units straight above a cell. Position alone does not tell it which
    // cell is underneath, so the marker stays hidden until the piece becomes that cell's child.
    hex.GetTransform().SetPosition(At({1, -1, 0}).GetTransform().Position() + glm::vec3(0.0f, 3.0f, 0.0f));
    // No collider on the cells here and the piece is not a cell's child: no cell underneath.
    hex.SetPlacementPreview(true, true);
    EXPECT_FALSE(marker.GetGameObject().ActiveSelf());
    hex.GetTransform().SetParent(&At({1, -1, 0}).GetTransform());
    hex.SetPlacementPreview(true, false);
    EXPECT_TRUE(marker.GetGameObject().ActiveSelf());
    EXPECT_EQ(marker.color, hex.previewColorWhenNotPlaceable);
    glm::vec3 cell = At({1, -1, 0}).GetTransform().Position();
    // The marker is measured against the cell, not against the piece, because it has to lie on the
    // board.
    EXPECT_NEAR(glm::distance(marker.GetTransform().Position(), cell), 0.0f, 1e-5f);
    hex.SetPlacementPreview(false, true);
    EXPECT_FALSE(marker.GetGameObject().ActiveSelf());
    // The colour follows the second argument even when the first one hides the marker, so it is
    // already right for the next showing.
    EXPECT_EQ(marker.color, hex.previewColorWhenPlaceable);
}

TEST_F(HexagonTest, APlacedPieceInheritsTheTerraformsOfLikeNeighbours) {
    Build(" g w\n"
          "g . .\n");
    At({0, 0, 0}).Hex()->Terraform(&meadow, nullptr);
    At({1, 0, -1}).Hex()->Terraform(&meadow, nullptr);
    At({1, 0, -1}).Hex()->Terraform(&orchard, nullptr);
    QuestData_Terraformer lake("Lake");
    At({2, -1, -1}).Hex()->Terraform(&lake, nullptr);
    Hexagon& placed = Put({1, -1, 0}, grass);
    placed.OnPlacement();
    // Both grass neighbours carry the meadow, yet it is listed once. The lake is left out because
    // its carrier is water, not grass.
    EXPECT_EQ(placed.Terraforms(), (std::vector<const QuestData_Terraformer*>{&meadow, &orchard}));
}

class TransformingTerraformTest : public HexagonTest {
protected:
    // The forest gets a look here because the centre is re-dressed as forest. It borrows the water
    // cap, which does no harm as these tests compare the type data and not the cap.
    TransformingTerraformTest() : transform("Lakeside") {
        transform.transformedContiguous = &forest;
        transform.transformedSurrounded = &water;
        transform.vfx_OnTerraform = {"VFX_Test"};
        runtime.Templates().Register("VFX_Test", [](engine::GameObject&) {});
        forest.prefabs.push_back({{"Cap_Water_0"}, 1.0f});
        EventsManager::HexTransformed.Add(this, &TransformingTerraformTest::OnHexTransformed);
    }
    // Cells are recorded by name in the order the events arrive, so a test can check the order as
    // well as the number.
    void OnHexTransformed(Hexagon& hex) { transformed.push_back(hex.GetGridSlotUnderneath()->coords.ToString()); }

    // Where the effects stand; they are instanced at the top of the scene.
    std::vector<glm::vec3> Effects() {
        std::vector<glm::vec3> at;
        for (const auto& root : runtime.ActiveScene().Roots())
            if (root->Name() == "VFX_Test") at.push_back(root->GetTransform().Position());
        return at;
    }

    QuestData_Terraformer_Transform transform;
    std::vector<std::string> transformed;
};

TEST_F(TransformingTerraformTest, TheCentreTakesTheContiguousTypeAndItsNeighboursTheSurroundedType) {
    Build(" g g\n"
          "g g g\n"
          " g g\n");
    grass.elevationRate = 0.1f;
    Hexagon& centre = Centre();
    centre.Elevate(1);
    // The same object is passed twice: first as the terraform to be remembered, then as the
    // transformation to be carried out. Tests that pass nullptr second want the mark alone.
    centre.Terraform(&transform, &transform);
    EXPECT_EQ(centre.Data(), &forest);
    EXPECT_EQ(centre.Elevation(), 0.0f) << "dressed anew";
    for (GridSlot* cell : centre.GetNeighbours()) EXPECT_EQ(cell->Hex()->Data(), &water);
    // The neighbours come first, in their fixed order, and the centre last. The replaceable cells
    // follow the same order, and the last effect stands at the centre.
    EXPECT_EQ(transformed, (std::vector<std::string>{"(0, 0, 0)", "(0, 1, -1)", "(1, 1, -2)", "(2, 0, -2)",
                                                     "(2, -1, -1)", "(1, -1, 0)", "(1, 0, -1)"}));
    EXPECT_EQ(Names(grid->ReplaceableSlots()), transformed);
    std::vector<glm::vec3> effects = Effects();
    ASSERT_EQ(effects.size(), 7u);
    EXPECT_NEAR(glm::distance(effects.back(), centre.GetTransform().Position()), 0.0f, 1e-5f);
    EXPECT_EQ(centre.Terraforms(), (std::vector<const QuestData_Terraformer*>{&transform}));
    EXPECT_TRUE(At({0, 0, 0}).Hex()->Terraforms().empty()) << "the neighbours are re-dressed, not marked";
    // The same terraform again changes nothing.
    centre.Terraform(&transform, &transform);
    EXPECT_EQ(transformed.size(), 7u);
    EXPECT_EQ(grid->ReplaceableSlots().size(), 7u);
}

TEST_F(TransformingTerraformTest, AnEmptyNeighbourCellIsLeftOut) {
    Build(" g .\n"
          "g g g\n"
          " g g\n");
    Centre().Terraform(&transform, &transform);
    // Five neighbours and the centre make six. The empty cell raises no event, is not listed as
    // replaceable and receives no piece.
    EXPECT_EQ(transformed.size(), 6u);
    EXPECT_EQ(grid->ReplaceableSlots().size(), 6u);
    EXPECT_EQ(At({2, 0, -2}).Hex(), nullptr);
    EXPECT_EQ(Centre().Data(), &forest);
}

class ReliefTest : public HexagonTest {
protected:
    // Thirty frames of a sixtieth make half a second, long enough for the height tweens to end. A
    // position read sooner may be part of the way.
    void Settle() { runtime.StepFrames(30, 1.0f / 60.0f); }
};

TEST_F(ReliefTest, EachStepLiftsTheCapByTheOffsetAndStretchesTheTerrainTenTimesAsMuch) {
    grass.elevationRate = 0.1f;
    Build("g\n");
    Hexagon& hex = *At({0, 0, 0}).Hex();
    Settle();
    // Cap and terrain have a place and scale of their own at height zero, so the test compares
    // differences from these readings.
    glm::vec3 capAtZero = hex.HexCapMesh()->GetTransform().LocalPosition();
    glm::vec3 terrainAtZero = hex.terrainMesh->GetTransform().LocalScale();
    hex.Elevate(1);
    hex.Elevate(1);
    Settle();
    EXPECT_FLOAT_EQ(hex.Height(), 0.2f);
    glm::vec3 cap = hex.HexCapMesh()->GetTransform().LocalPosition();
    glm::vec3 terrain = hex.terrainMesh->GetTransform().LocalScale();
    EXPECT_NEAR(cap.y - capAtZero.y, 0.2f, 1e-5f);
    // Two steps at a rate of 0.1 give a height of 0.2. The cap moves up by that much and the
    // terrain's y scale grows by ten times as much, 2.0.
    EXPECT_NEAR(terrain.y - terrainAtZero.y, 2.0f, 1e-5f);
    EXPECT_NEAR(terrain.x, terrainAtZero.x, 1e-6f);
    hex.ResetElevation();
    Settle();
    EXPECT_EQ(hex.Elevation(), 0.0f);
    EXPECT_NEAR(hex.HexCapMesh()->GetTransform().LocalPosition().y, capAtZero.y, 1e-5f);
}

TEST_F(ReliefTest, AStepIsTweenedFromWhereThePieceStandsNow) {
    grass.elevationRate = 0.1f;
    Build("g\n");
    Hexagon& hex = *At({0, 0, 0}).Hex();
    Settle();
    float start = hex.HexCapMesh()->GetTransform().LocalPosition().y;
    hex.Elevate(1);
    // Three frames are a twentieth of a second, so the first step is still under way when the
    // second one is given.
    runtime.StepFrames(3, 1.0f / 60.0f);
    float partWay = hex.HexCapMesh()->GetTransform().LocalPosition().y;
    EXPECT_GT(partWay, start);
    EXPECT_LT(partWay, start + 0.1f);
    hex.Elevate(1);
    runtime.Step(1.0f / 60.0f);
    // The second tween must go on from the height reached. Starting again from the bottom would
    // put the cap below partWay in this frame.
    EXPECT_GE(hex.HexCapMesh()->GetTransform().LocalPosition().y, partWay - 1e-5f);
    Settle();
    EXPECT_NEAR(hex.HexCapMesh()->GetTransform().LocalPosition().y, start + 0.2f, 1e-5f);
}

TEST_F(ReliefTest, AFlatTypeNeverChangesShape) {
    Build("w\n");
    Hexagon& hex = *At({0, 0, 0}).Hex();
    Settle();
    glm::vec3 cap = hex.HexCapMesh()->GetTransform().LocalPosition();
    glm::vec3 terrain = hex.terrainMesh->GetTransform().LocalScale();
    for (int i = 0; i < 3; ++i) hex.Elevate(1);
    Settle();
    EXPECT_EQ(hex.Height(), 0.0f);
    // Compared exactly, without a tolerance: three steps at a rate of zero must leave the shape
    // just as it was.
    EXPECT_EQ(hex.HexCapMesh()->GetTransform().LocalPosition(), cap);
    EXPECT_EQ(hex.terrainMesh->GetTransform().LocalScale(), terrain);
}

} // namespace
} // namespace quillmere
