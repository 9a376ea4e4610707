/*
 * Drives a whole placement through input events: a pick, drags, turns and a release on a small
 * board under a fixed camera. Pick gives the finger's position and selects a tile, the runtime's
 * steps let the driver look at the board and move the tile, and TouchInputUp lays or cancels it.
 * The fixture records the placement events in heard, so tests can check their order. A release
 * needs at least one step before it, because the driver learns the hovered cell only during a
 * step.
 */
#include "tiles/TilePlacement.h"
#include "board/Hexagon.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "tiles/CameraManager.h"
#include "tiles/Tile.h"

#include "TileFixture.h"

namespace quillmere {
namespace {

using testing::TileTestBoard;

// A board of five rows under an orthographic camera looking straight down:
// on the 1080 x 1920 screen one world unit is 480 pixels, so a tenth of the
// screen's height is 0.4 units of z.
class TilePlacementTest : public testing::TileFixture {
public:
    // The base fixture is set up first, because the camera is an object in its runtime. The camera
    // is tagged as the main one, and it is turned by 90 degrees to look straight down.
    void SetUp() override {
        TileFixture::SetUp();
        engine::GameObject& eye = runtime.CreateObject("Camera");
        eye.SetTag(engine::Camera::kMainCameraTag);
        camera = &eye.AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(2.0f);
        eye.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        LookAt(1.3f);
        EventsManager::BeginPlacement.Add(this, &TilePlacementTest::OnBegin);
        EventsManager::TileSelected.Add(this, &TilePlacementTest::OnSelected);
        EventsManager::EndPlacement.Add(this, &TilePlacementTest::OnEnd);
        EventsManager::TilePlaced.Add(this, &TilePlacementTest::OnPlaced);
    }

    // Only z varies between tests. It runs up the screen, so a larger value moves the board's rows
    // down.
    void LookAt(float z) { camera->GetTransform().SetPosition({2.0f, 10.0f, z}); }

    TilePlacement& Driver() {
        TilePlacement& driver = runtime.CreateObject("TilePlacement").AddComponent<TilePlacement>();
        // With both speeds at 1, the numbers given to Drag are world units. The step that follows
        // lets the new component run once before a test raises any input.
        driver.horizontalPlacementMovementSpeed = 1.0f;
        driver.verticalPlacementMovementSpeed = 1.0f;
        runtime.Step(0.1f);
        return driver;
    }

    // Puts the finger over the cell and picks the tile.
    void Pick(TilePlacement& driver, const Tile& tile, Coordinates at) {
        glm::vec3 screen = camera->WorldToScreenPoint(grid->SlotAt(at)->GetTransform().Position());
        // The finger's position is raised before the selection, because the new tile is made under
        // the place last reported.
        EventsManager::TouchInputPosition.Raise({screen.x, screen.y});
        driver.OnTileSelected(tile);
    }

    // Moves the cursor by a world offset (the speeds are 1 per viewport unit).
    void Drag(glm::vec2 world) { EventsManager::DragInput.Raise(world); }

    const Tile& Offer(const std::string& shape, std::vector<std::string> typeNames) {
        std::vector<const HexagonData*> hexTypes;
        for (const std::string& name : typeNames) hexTypes.push_back(Type(name));
        // Each tile has its own allocation, so the returned reference stays valid when later
        // offers make the vector grow.
        tiles.push_back(std::make_unique<Tile>(*Shape(shape), hexTypes));
        return *tiles.back();
    }

    void OnBegin() { heard.push_back("BeginPlacement"); }
    void OnSelected(const Tile& tile) { heard.push_back("TileSelected " + tile.TileData().TileName()); }
    void OnEnd(bool placed) { heard.push_back(placed ? "EndPlacement true" : "EndPlacement false"); }
    void OnPlaced(const std::vector<GridSlot*>& cells) {
        heard.push_back("TilePlaced " + std::to_string(cells.size()));
    }

    engine::Camera* camera = nullptr;
    std::vector<std::unique_ptr<Tile>> tiles;
    std::vector<std::string> heard;
};

// Follows one placement from start to end. The tile stands on the cell right after the pick, but
// the cell counts as hovered only after some frames.
TEST_F(TilePlacementTest, APickMakesTheTileUnderTheFingerAndTheReleasePlacesIt) {
    Board(TileTestBoard::Square(5, 5));
    TileManager& supply = Supply("Single,Grass,100");
    TilePlacement& driver = Driver();
    Pick(driver, Offer("Single", {"Water"}), {2, -1, -1});
    EXPECT_EQ(driver.PlacementState(), PlacementStates::Placing);
    ASSERT_NE(driver.CurrentTile(), nullptr);
    EXPECT_EQ(driver.CurrentTile()->GetTransform().Position(), grid->SlotAt({2, -1, -1})->GetTransform().Position());
    runtime.StepFrames(10);
    EXPECT_EQ(driver.HoveredSlot(), grid->SlotAt({2, -1, -1}));
    // The pointer is kept before the release, since the driver drops its current tile then. The
    // supply must remember this same controller as the one to undo, and the cell must hold the
    // tile's own hex.
    TileController* tile = driver.CurrentTile();
    EventsManager::TouchInputUp.Raise();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"BeginPlacement", "TileSelected Single", "TilePlaced 1", "EndPlacement true"}));
    EXPECT_EQ(driver.PlacementState(), PlacementStates::None);
    EXPECT_EQ(driver.CurrentTile(), nullptr);
    EXPECT_EQ(supply.previousTile.Get(), tile);
    EXPECT_EQ(grid->SlotAt({2, -1, -1})->Hex(), tile->Hexes()[0]);
    // A second pick works again.
    Pick(driver, Offer("Single", {"Water"}), {1, -1, 0});
    EXPECT_EQ(driver.PlacementState(), PlacementStates::Placing);
}

TEST_F(TilePlacementTest, AStillFingerLetsTheCursorSettleOverTheHoveredCell) {
    Board(TileTestBoard::Square(5, 5));
    TilePlacement& driver = Driver();
    Pick(driver, Offer("Single", {"Water"}), {2, -1, -1});
    // The cursor's ray starts one unit above the board, so the settled position is the cell's
    // centre raised by 1.
    glm::vec3 centre = grid->SlotAt({2, -1, -1})->GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f);
    Drag({0.2f, 0.1f});   // still over the same cell
    runtime.Step(0.125f); // moved: the clock starts
    runtime.Step(0.125f);
    runtime.Step(0.125f);
    // The finger has been still for 0.25 s at this point, which is not long enough. One more step
    // makes it 0.375 s, and the cursor settles. Steps of an eighth of a second add up without
    // rounding.
    EXPECT_NE(driver.PlacementRayOrigin(), centre);
    runtime.Step(0.125f); // 0.375 s still
    EXPECT_EQ(driver.PlacementRayOrigin(), centre);
    Drag({1.0f, 0.0f});
    // The new drag starts from the settled centre. The earlier offset of 0.2 and 0.1 is gone and
    // does not add to the move.
    EXPECT_EQ(driver.PlacementRayOrigin(), centre + glm::vec3(1.0f, 0.0f, 0.0f));
    runtime.Step(0.125f);
    EXPECT_EQ(driver.HoveredSlot(), grid->SlotAt({3, -2, -1}));
}

// The hovered cell and the tile's target are checked separately. Near the screen's edges the
// driver still finds the cell under the cursor but may refuse to send the tile there, so the
// target keeps its last value.
TEST_F(TilePlacementTest, TheTopTenthOfTheScreenIsOutButTheBottomEdgeMayBeOvershot) {
    Board(TileTestBoard::Square(5, 5));
    TilePlacement& driver = Driver();
    // Row 3 stands 1.3 units above the screen's middle, row 4 2.16: in the top tenth.
    Pick(driver, Offer("Single", {"Water"}), {2, 1, -3});
    runtime.StepFrames(3);
    TileController* tile = driver.CurrentTile();
    glm::vec3 row3 = tile->targetPos;
    // Rows are 0.866 apart and shifted by half a cell, so this moves the cursor to the
    // neighbouring cell one row up.
    Drag({0.5f, 0.866f});
    runtime.StepFrames(3);
    EXPECT_EQ(driver.HoveredSlot(), grid->SlotAt({3, 1, -4}));
    EXPECT_EQ(tile->targetPos, row3);
    // Row 0 a little below the bottom edge (by 0.3 of the 0.4 allowed) is followed.
    LookAt(2.3f);
    Drag({0.0f, -4.0f * 0.866f});
    runtime.StepFrames(3);
    EXPECT_EQ(driver.HoveredSlot(), grid->SlotAt({1, -1, 0}));
    EXPECT_EQ(tile->targetPos, grid->SlotAt({1, -1, 0})->GetTransform().Position());
    // Beyond the allowance it is not.
    Drag({0.5f, 0.866f});
    runtime.StepFrames(3);
    glm::vec3 row1 = grid->SlotAt({2, -1, -1})->GetTransform().Position();
    EXPECT_EQ(tile->targetPos, row1);
    // The view's bottom edge is now at 2.5 - 2 = 0.5, so row 0 lies 0.5 below it, more than the
    // 0.4 allowed. At 2.3 it was 0.3.
    LookAt(2.5f);
    Drag({-0.5f, -0.866f});
    runtime.StepFrames(3);
    EXPECT_EQ(driver.HoveredSlot(), grid->SlotAt({1, -1, 0}));
    EXPECT_EQ(tile->targetPos, row1);
}

// The Snow is passed over once and then covered for good. It is hidden only while the tile is
// above it, comes back when the tile moves on, and stays hidden after the tile is laid there.
TEST_F(TilePlacementTest, HexesOfReplaceableTypesHideUnderTheHoveringTile) {
    LevelBoard drawn = TileTestBoard::Square(5, 5);
    drawn.cells[6].startingHex = Type("Snow"); // (2, -1, -1)
    Board(drawn);
    engine::GameObject& snow = grid->SlotAt({2, -1, -1})->Hex()->GetGameObject();
    TilePlacement& driver = Driver();
    Pick(driver, Offer("Single", {"Water"}), {1, 0, -1});
    runtime.StepFrames(10);
    EXPECT_TRUE(snow.ActiveSelf());
    Drag({1.0f, 0.0f});
    runtime.StepFrames(10);
    EXPECT_FALSE(snow.ActiveSelf());
    Drag({1.0f, 0.0f});
    runtime.StepFrames(10);
    EXPECT_TRUE(snow.ActiveSelf());
    Drag({-1.0f, 0.0f});
    runtime.StepFrames(10);
    EventsManager::TouchInputUp.Raise();
    EXPECT_EQ(heard.back(), "EndPlacement true");
    EXPECT_FALSE(snow.ActiveSelf());
    EXPECT_NE(grid->SlotAt({2, -1, -1})->Hex()->Data(), Type("Snow"));
}

// Each turn is 60 degrees and a positive input turns the other way, so two of them give -120,
// which reads as 240 on the transform. Laying the tile resets the turn to 0.
TEST_F(TilePlacementTest, TheChosenTurnCarriesToTheNextTileUntilOneIsPlaced) {
    Board(TileTestBoard::Square(5, 5));
    TilePlacement& driver = Driver();
    EventsManager::RotateTileInput.Raise(1);
    EventsManager::RotateTileInput.Raise(1);
    EXPECT_EQ(driver.TileRotation(), -120.0f);
    Pick(driver, Offer("Pair", {"Water", "Grass"}), {2, -1, -1});
    EXPECT_NEAR(driver.CurrentTile()->GetTransform().EulerAngles().y, 240.0f, 1e-3f);
    runtime.StepFrames(10);
    EventsManager::TouchInputUp.Raise();
    EXPECT_EQ(heard.back(), "EndPlacement true");
    EXPECT_EQ(driver.TileRotation(), 0.0f);

    // A cancelled tile keeps the turn: turned off its row, a line of four on
    // the board's first cell hangs over the edge.
    EventsManager::RotateTileInput.Raise(-1);
    Pick(driver, Offer("Line4", {"Water", "Water", "Water", "Water"}), {0, 0, 0});
    runtime.StepFrames(10);
    // The reference empties itself when its object is destroyed, so it can be tested after the
    // cancel, where a plain pointer would dangle. The extra step lets the destruction take effect
    // first.
    engine::Ref<TileController> line = driver.CurrentTile();
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->CanPlace());
    EventsManager::TouchInputUp.Raise();
    EXPECT_EQ(heard.back(), "EndPlacement false");
    EXPECT_EQ(driver.TileRotation(), 60.0f);
    runtime.Step(0.1f);
    EXPECT_FALSE(line);
    EXPECT_EQ(driver.CurrentTile(), nullptr);
}

// No step runs between the pick and the release. The tile could be laid where it stands, but the
// driver has no hovered cell yet, so it cancels the tile and the cell stays empty.
TEST_F(TilePlacementTest, AReleaseBeforeAnyCellWasHoveredCancelsTheTile) {
    Board(TileTestBoard::Square(5, 5));
    TilePlacement& driver = Driver();
    Pick(driver, Offer("Single", {"Water"}), {2, -1, -1});
    ASSERT_TRUE(driver.CurrentTile()->CanPlace());
    EventsManager::TouchInputUp.Raise(); // before the driver's first look at the board
    EXPECT_EQ(heard, (std::vector<std::string>{"BeginPlacement", "TileSelected Single", "EndPlacement false"}));
    EXPECT_EQ(driver.CurrentTile(), nullptr);
    EXPECT_EQ(driver.PlacementState(), PlacementStates::None);
    EXPECT_EQ(grid->SlotAt({2, -1, -1})->Hex(), nullptr);
}

// The two events heard belong to the first pick. The second one adds none and does not replace the
// tile.
TEST_F(TilePlacementTest, APickDuringAPlacementIsIgnored) {
    Board(TileTestBoard::Square(5, 5));
    TilePlacement& driver = Driver();
    Pick(driver, Offer("Single", {"Water"}), {2, -1, -1});
    TileController* first = driver.CurrentTile();
    Pick(driver, Offer("Pair", {"Water", "Water"}), {1, -1, 0});
    EXPECT_EQ(driver.CurrentTile(), first);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(TilePlacementTest, DuringAPlacementDragsMoveTheCursorAndNotTheCamera) {
    Board(TileTestBoard::Square(5, 5));
    // The manager is added before Driver is called, so the step in there runs it once too.
    CameraManager& cameras = camera->GetGameObject().AddComponent<CameraManager>();
    TilePlacement& driver = Driver();
    Pick(driver, Offer("Single", {"Water"}), {2, -1, -1});
    glm::vec3 cursor = driver.PlacementRayOrigin();
    Drag({1.0f, 0.0f});
    EXPECT_FALSE(cameras.rotating);
    EXPECT_EQ(driver.PlacementRayOrigin(), cursor + glm::vec3(1.0f, 0.0f, 0.0f));
    // The release ends the placement, here by a cancel, and the same drag now turns the camera.
    EventsManager::TouchInputUp.Raise();
    Drag({1.0f, 0.0f});
    EXPECT_TRUE(cameras.rotating);
}

// Grass is made to rise by 0.25 for each level, so one level gives a height of 0.25 and a lift of
// 0.5. Not only the hovered cell counts: the hill is under the pair's second hex.
TEST_F(TilePlacementTest, OverRaisedHexesTheGlideIsLiftedByTwiceTheirHeight) {
    types[0].elevationRate = 0.25f; // Grass
    LevelBoard drawn = TileTestBoard::Square(5, 5);
    drawn.cells[7].startingHex = Type("Grass"); // (3, -2, -1)
    Board(drawn);
    Hexagon& hill = *grid->SlotAt({3, -2, -1})->Hex();
    hill.Elevate(1);
    ASSERT_FLOAT_EQ(hill.Height(), 0.25f);
    TilePlacement& driver = Driver();
    // The pair's second hex hangs over the hill: the tile rises.
    Pick(driver, Offer("Pair", {"Water", "Water"}), {2, -1, -1});
    runtime.StepFrames(20);
    glm::vec3 cell = grid->SlotAt({2, -1, -1})->GetTransform().Position();
    EXPECT_EQ(driver.CurrentTile()->targetPos, cell + glm::vec3(0.0f, 0.5f, 0.0f));
    // The lift only changes where the tile glides. The raised hex still blocks the cell, so the
    // pair cannot be laid.
    EXPECT_FALSE(driver.CurrentTile()->CanPlace());
    // Over flat cells it comes down again.
    Drag({0.5f, 0.866f});
    runtime.StepFrames(20);
    EXPECT_EQ(driver.CurrentTile()->targetPos, grid->SlotAt({3, -1, -2})->GetTransform().Position());
}

// The shape is in the database but no controller template exists for it. The driver logs an error,
// raises no event and stays ready, so the next pick works as usual.
TEST_F(TilePlacementTest, AShapeWithoutAControllerTemplateStartsNoPlacement) {
    Board(TileTestBoard::Square(5, 5));
    AddShape("Lost", {{0, 0, 0}});
    TilePlacement& driver = Driver();
    engine::LogCapture log;
    Pick(driver, Offer("Lost", {"Water"}), {2, -1, -1});
    EXPECT_EQ(driver.PlacementState(), PlacementStates::None);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no tile controller template \"Tile_Lost\""));
    Pick(driver, Offer("Single", {"Water"}), {2, -1, -1});
    EXPECT_EQ(driver.PlacementState(), PlacementStates::Placing);
}

} // namespace
} // namespace quillmere
