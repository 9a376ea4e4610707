/*
 * Builds level scenes from small boards drawn as text and checks what stands on them. Play writes
 * the drawing into a temporary content folder, loads that folder, registers its scenes and steps
 * the runtime until the GridManager reports that it is set up; the tests then question the grid it
 * returns. EventsManager's handlers are static, so they are cleared around each test.
 */
#include <gtest/gtest.h>

#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "board/Hexagon.h"
#include "content/ContentLoader.h"
#include "content/LevelScene.h"
#include "core/EventsManager.h"
#include "engine/HexPrismCollider.h"
#include "engine/LayerMask.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"

#include "ContentFolder.h"

namespace quillmere {
namespace {

using testing::ContentFolder;

class LevelSceneTest : public ::testing::Test {
protected:
    void SetUp() override { EventsManager::ClearAllForTests(); }
    void TearDown() override { EventsManager::ClearAllForTests(); }

    // Loads the folder with level 0 drawn as given and plays its scene past the board's set-up.
    GridManager& Play(const std::string& level) {
        // The level has to be in the folder before the load below, which reads it from there.
        folder.Write("levels/l0.toml", level);
        loaded = ContentLoader::Load(folder.Root());
        // An expectation and not an assertion, because gtest's fatal assertions can only be used
        // in functions that return void.
        EXPECT_TRUE(loaded.Ok()) << (loaded.problems.empty() ? "" : loaded.problems.front().ToString());
        LevelScene::RegisterAll(runtime, *loaded.catalogue);
        runtime.LoadScene("l0");
        // The instance is tested first because it may still be null in the early frames. The wait
        // is bounded to 30 frames, so a board that never gets ready cannot hang the test.
        runtime.StepUntil([] { return GridManager::Instance() && GridManager::Instance()->IsSetUp(); }, 30);
        return *GridManager::Instance();
    }

    ContentFolder folder;
    ContentLoadResult loaded;
    // Members are destroyed in reverse order, so the runtime goes before the catalogue its scenes
    // were registered with.
    engine::Runtime runtime;
};

TEST_F(LevelSceneTest, TheSceneHoldsTheDrawnBoard) {
    GridManager& grid =
        Play(ContentFolder::Level("  . .\n . W # .\n. . . . .\n") + "\n[board.legend]\nW = \"Water\"\n");
    EXPECT_TRUE(grid.IsSetUp());
    // The rows hold 2 + 4 + 5 = 11 cells. Taking off the one obstacle leaves a GridSize of 10, and
    // taking off the pond as well leaves the 9 available slots checked below.
    EXPECT_EQ(grid.Grid().size(), 11u);
    EXPECT_EQ(grid.ObstacleSlotCount(), 1);
    EXPECT_EQ(grid.GridSize(), 10);
    ASSERT_EQ(grid.StartingHexes().size(), 1u);
    // The bottom row is walked first; the middle row starts right of its
    // first cell at (1, 0, -1), and the pond is the next cell along.
    GridSlot* pond = grid.StartingHexes().front();
    EXPECT_EQ(pond->coords, (Coordinates{2, -1, -1}));
    ASSERT_NE(pond->Hex(), nullptr);
    EXPECT_EQ(pond->Hex()->Data()->HexName(), "Water");
    EXPECT_EQ(pond->GetGameObject().Name(), "GridSlot 12:4");
    EXPECT_EQ(grid.AvailableSlots().size(), 9u);
}

TEST_F(LevelSceneTest, CellsAreFoundByARayCastDownOntoTheGridSlotLayer) {
    GridManager& grid = Play(ContentFolder::Level(" . .\n. . .\n"));
    GridSlot* cell = grid.SlotAt({1, 0, -1});
    ASSERT_NE(cell, nullptr);
    // Off the cell's centre by 0.2 and 0.1, so the hit depends on the collider's area and not on
    // an exact centre.
    glm::vec3 above = cell->GetTransform().Position() + glm::vec3(0.2f, 5.0f, 0.1f);
    auto hit = engine::Physics::Current().Raycast({above, {0.0f, -1.0f, 0.0f}}, engine::LayerMask::GetMask("GridSlot"));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->GetGameObject(), &cell->GetGameObject());
    // A hex held up above the board finds the cell under it.
    engine::GameObject& lifted = runtime.CreateObject("lifted");
    lifted.GetTransform().SetPosition(cell->GetTransform().Position() + glm::vec3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(lifted.AddComponent<Hexagon>().GetGridSlotUnderneath(), cell);
}

TEST_F(LevelSceneTest, AnObstacleHidesItsSpriteAndAStartCellGetsAPawn) {
    int pawns = 0;
    // Registered before Play, since the pawn is made while the scene is set up. The counter shows
    // that the template ran once and not merely that an object of that name exists.
    runtime.Templates().Register("Pawn_Road_0", [&pawns](engine::GameObject&) { ++pawns; });
    GridManager& grid = Play(ContentFolder::Level(" S #\n. . .\n") +
                             "\n[board.legend]\nS = { hex = \"Road\", pathfinder = \"start\" }\n");
    GridSlot* obstacle = grid.SlotAt({2, -1, -1});
    GridSlot* start = grid.SlotAt({1, 0, -1});
    ASSERT_TRUE(obstacle && start);
    // The obstacle keeps its slot and its sprite object; only the renderer is switched off.
    EXPECT_FALSE(obstacle->GetGameObject().GetComponentInChildren<engine::SpriteRenderer>(true)->Enabled());
    EXPECT_TRUE(start->GetGameObject().GetComponentInChildren<engine::SpriteRenderer>(true)->Enabled());
    EXPECT_EQ(start->PathfinderType(), PathfinderTypes::Start);
    EXPECT_EQ(pawns, 1);
    ASSERT_NE(start->Hex(), nullptr);
    EXPECT_NE(runtime.Find("Pawn_Road_0"), nullptr);
}

} // namespace
} // namespace quillmere
