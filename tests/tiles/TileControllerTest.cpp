/*
 * Exercises a tile's life on a small board: taking hex types, being judged for fit, turning,
 * gliding, being laid, sounding and being destroyed. A test draws a board first, then makes a tile
 * over a cell, since positioning reads the grid that only exists once the board is built. Fit and
 * placement are driven by the tile's target position, while tweens move the transform toward it
 * over stepped frames. Results are read back from the cells' hexes, the tweeners, the captured log
 * and the events raised on placement.
 */
#include "audio/AudioManager.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tiles/Tile.h"
#include "tiles/TileControllerTemplate.h"
#include "tween/PositionTweener.h"
#include "tween/RotationTweener.h"

#include "TileFixture.h"

namespace quillmere {
namespace {

using testing::TileTestBoard;

class TileControllerTest : public testing::TileFixture {
public:
    // A tile of the shape made from its template, standing over the cell.
    TileController& Make(const std::string& shape, std::vector<std::string> typeNames, Coordinates at) {
        // The shape must be one the fixture added, as the lookup is dereferenced unchecked. A type
        // name the fixture doesn't know yields a null entry here.
        std::vector<const HexagonData*> hexTypes;
        for (const std::string& name : typeNames) hexTypes.push_back(Type(name));
        // Held by unique_ptr so the Tile keeps its address when the vector grows; the controller
        // goes on pointing at it after Init.
        tiles.push_back(std::make_unique<Tile>(*Shape(shape), hexTypes));
        // Must match the "Tile_" + name prefab name that AddShape gives each shape.
        engine::GameObject* object = runtime.InstantiateNamed("Tile_" + shape);
        TileController& tile = *object->GetComponent<TileController>();
        tile.Init(*tiles.back());
        MoveTo(tile, at);
        return tile;
    }
    // Sets transform and target together, so the tile is at rest there and no earlier target
    // decides the fit. Needs a built board, as grid is null until then.
    void MoveTo(TileController& tile, Coordinates at) {
        glm::vec3 above = HexLayout{grid->flatCoords, 1.0f}.ToWorld(at) + glm::vec3(0.0f, 0.5f, 0.0f);
        tile.GetTransform().SetPosition(above);
        tile.SetTargetPos(above);
    }
    std::vector<std::string> Cells(const std::vector<GridSlot*>& cells) {
        std::vector<std::string> names;
        // A null cell becomes "none" rather than being skipped, so positions in the list still
        // match hex indices.
        for (GridSlot* cell : cells) names.push_back(cell ? cell->coords.ToString() : "none");
        return names;
    }
    void OnPlaced(const std::vector<GridSlot*>& cells) { placed.push_back(Cells(cells)); }

    std::vector<std::unique_ptr<Tile>> tiles;
    // One entry per TilePlaced event, each listing its cells in the order they were sent.
    std::vector<std::vector<std::string>> placed;
};

TEST_F(TileControllerTest, InitGivesTheHexesTheirTypesInOrder) {
    Board(TileTestBoard::Square(3, 3));
    // Triangle has three hexes but only two types are given, so index 2 is the one left without
    // data.
    TileController& tile = Make("Triangle", {"Water", "Grass"}, {1, -1, 0});
    ASSERT_EQ(tile.Hexes().size(), 3u);
    EXPECT_EQ(tile.Hexes()[0]->Data(), Type("Water"));
    EXPECT_EQ(tile.Hexes()[1]->Data(), Type("Grass"));
    EXPECT_EQ(tile.Hexes()[2]->Data(), nullptr); // a short list leaves the rest as they were
    EXPECT_EQ(tile.GetTile(), tiles.back().get());
}

TEST_F(TileControllerTest, ATileFitsOnlyOverAvailableCells) {
    LevelBoard drawn = TileTestBoard::Lines({3}, {});
    drawn.cells[0].isObstacle = true;
    drawn.cells[1].startingHex = Type("Snow");
    drawn.cells[2].startingHex = Type("Grass");
    Board(drawn);
    TileController& single = Make("Single", {"Water"}, {0, 0, 0});
    EXPECT_FALSE(single.CanPlace()); // obstacle
    MoveTo(single, {2, -2, 0});
    EXPECT_FALSE(single.CanPlace()); // covered
    MoveTo(single, {5, -5, 0});
    EXPECT_FALSE(single.CanPlace()); // off the board
    MoveTo(single, {1, -1, 0});
    EXPECT_TRUE(single.CanPlace()); // replaceable
}

// The rules lay a tile with its pivot on a cell: one held off a cell's
// centre stands between cells however much of it covers free ones, and is
// neither shown as fitting nor laid there.
TEST_F(TileControllerTest, ATileHeldOffTheCentreOfACellDoesNotFit) {
    Board(TileTestBoard::Square(3, 3));
    TileController& single = Make("Single", {"Water"}, {1, -1, 0});
    ASSERT_TRUE(single.CanPlace());
    // A shift of 0.3 along x takes the pivot off the centre. Both transform and target get it
    // below, because moving the transform alone would leave the target on the cell.
    const glm::vec3 between = single.targetPos + glm::vec3(0.3f, 0.0f, 0.0f);
    single.GetTransform().SetPosition(between);
    single.SetTargetPos(between);
    EXPECT_FALSE(single.CanPlace());
    // Has to exist before Place, whose refusal is reported through the log.
    engine::LogCapture log;
    single.Place();
    EXPECT_TRUE(log.Contains("does not fit"));
    EXPECT_FALSE(single.isPlaced());
    EXPECT_EQ(grid->SlotAt({1, -1, 0})->Hex(), nullptr);
}

TEST_F(TileControllerTest, TheFitIsJudgedAtTheTargetEvenWhileGliding) {
    Board(TileTestBoard::Lines({2}, {}));
    TileController& pair = Make("Pair", {"Water", "Water"}, {0, 0, 0});
    // Only the transform goes far off the board; the target stays over (0, 0, 0). CanPlace
    // therefore succeeds, and it also brings the transform onto the target, as the last check
    // shows.
    pair.GetTransform().SetPosition({20.0f, 0.5f, 0.0f});
    EXPECT_TRUE(pair.CanPlace());
    EXPECT_EQ(pair.GetTransform().Position(), pair.targetPos);
}

TEST_F(TileControllerTest, PlacingBindsEachHexToItsCellInHexOrderAndHidesReplaceableHexes) {
    LevelBoard drawn = TileTestBoard::Lines({3}, {});
    drawn.cells[1].startingHex = Type("Snow");
    Board(drawn);
    GridSlot* snowy = grid->SlotAt({1, -1, 0});
    engine::GameObject& snow = snowy->Hex()->GetGameObject();
    // Inside a TEST_F body, this is a generated subclass; the cast gives the pointer the class
    // that declares OnPlaced.
    EventsManager::TilePlaced.Add(static_cast<TileControllerTest*>(this), &TileControllerTest::OnPlaced);
    TileController& line = Make("Line3", {"Grass", "Water", "Wheat"}, {1, -1, 0});
    // Line3's offsets start at (-1, 1, 0), so around the pivot (1, -1, 0) hex 0 would lie on (0,
    // 0, 0). Half a turn negates the offset to (1, -1, 0), putting it on (2, -2, 0).
    line.GetTransform().Rotate({0.0f, 180.0f, 0.0f}, true); // hex 0 now lies to the right
    ASSERT_TRUE(line.CanPlace());
    line.Place();
    EXPECT_TRUE(line.isPlaced());
    EXPECT_EQ(placed, (std::vector<std::vector<std::string>>{{"(2, -2, 0)", "(1, -1, 0)", "(0, 0, 0)"}}));
    EXPECT_EQ(grid->SlotAt({2, -2, 0})->Hex(), line.Hexes()[0]);
    EXPECT_EQ(snowy->Hex(), line.Hexes()[1]);
    EXPECT_FALSE(snow.ActiveSelf());
    // Destroying the placed tile (an undo) shows the covered hex again; the cell reads empty.
    runtime.DestroyImmediate(line.GetGameObject());
    EXPECT_TRUE(snow.ActiveSelf());
    EXPECT_EQ(snowy->Hex(), nullptr);
}

// A covered hex that is gone by then does not keep the ones after it hidden.
TEST_F(TileControllerTest, DestroyingALaidTileShowsEveryCoveredHexThatIsStillThere) {
    LevelBoard drawn = TileTestBoard::Lines({2}, {});
    drawn.cells[0].startingHex = drawn.cells[1].startingHex = Type("Snow");
    Board(drawn);
    engine::GameObject& first = grid->SlotAt({0, 0, 0})->Hex()->GetGameObject();
    engine::GameObject& second = grid->SlotAt({1, -1, 0})->Hex()->GetGameObject();
    TileController& pair = Make("Pair", {"Grass", "Grass"}, {0, 0, 0});
    ASSERT_TRUE(pair.CanPlace());
    pair.Place();
    ASSERT_FALSE(first.ActiveSelf());
    ASSERT_FALSE(second.ActiveSelf());
    // Removes one covered hex while the laid tile still has it on record, so the tile's own
    // destruction meets a missing hex before the surviving one.
    runtime.DestroyImmediate(first);
    runtime.DestroyImmediate(pair.GetGameObject());
    EXPECT_TRUE(second.ActiveSelf());
}

TEST_F(TileControllerTest, ATurnTakesSixtyDegreesAwayAndBlocksTheFitUntilItEnds) {
    Board(TileTestBoard::Square(3, 3));
    int sounds = 0;
    struct Counter {
        int& count;
        void Heard() { ++count; }
    } counter{sounds};
    EventsManager::SFX_TileRotate.Add(&counter, &Counter::Heard);
    TileController& pair = Make("Pair", {"Water", "Water"}, {1, 0, -1});
    // Zero turns the same way as a positive value: 0 - 60 reads as 300 degrees.
    pair.Rotate(0.0f);
    pair.Rotate(1.0f); // dropped: still turning
    EXPECT_TRUE(pair.Rotating());
    EXPECT_FALSE(pair.CanPlace());
    runtime.StepFrames(30);
    EXPECT_FALSE(pair.Rotating());
    EXPECT_TRUE(pair.CanPlace());
    EXPECT_NEAR(pair.GetTransform().EulerAngles().y, 300.0f, 1e-3f);
    // Two calls but one sound: the turn dropped midway is silent.
    EXPECT_EQ(sounds, 1);
    pair.Rotate(-1.0f);
    runtime.StepFrames(30);
    // Turning back gives 300 + 60, so the remainder makes a reading of 360 count as 0.
    EXPECT_NEAR(std::fmod(pair.GetTransform().EulerAngles().y, 360.0f), 0.0f, 1e-3f);
    // The hexes keep facing the world's forward while the tile turns.
    for (Hexagon* hex : pair.Hexes()) EXPECT_NEAR(hex->GetTransform().Forward().z, 1.0f, 1e-4f);
}

TEST_F(TileControllerTest, AGlideStartsOncePerNewTargetAndNotAfterPlacement) {
    Board(TileTestBoard::Square(3, 3));
    TileController& single = Make("Single", {"Water"}, {0, 0, 0});
    glm::vec3 next = single.targetPos + glm::vec3(1.0f, 0.0f, 0.0f);
    single.SnapPosition(next);
    ASSERT_TRUE(single.PositionTweener()->IsPlaying());
    // Moves the tween's clock on, so a restart by the repeated calls would show as a changed time.
    runtime.Step(0.02f);
    float time = single.PositionTweener()->TweenTime();
    single.SnapPosition(next);
    single.SnapPosition(next);
    EXPECT_EQ(single.PositionTweener()->TweenTime(), time); // not restarted
    runtime.StepFrames(20);
    EXPECT_FALSE(single.PositionTweener()->IsPlaying());
    EXPECT_NEAR(glm::distance(single.GetTransform().Position(), next), 0.0f, 1e-5f);
    // The tile must really be laid here, because a new target is refused only after placement.
    single.Place();
    single.SnapPosition(next + glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_FALSE(single.PositionTweener()->IsPlaying());
    EXPECT_EQ(single.targetPos, next);
}

// A tile laid while it still glides toward its cell stays where it was laid.
TEST_F(TileControllerTest, ATileLaidWhileGlidingStaysOnItsCell) {
    Board(TileTestBoard::Square(3, 3));
    TileController& single = Make("Single", {"Water"}, {0, 0, 0});
    // Same formula as MoveTo, so the laid position can be compared exactly.
    const glm::vec3 next = HexLayout{grid->flatCoords, 1.0f}.ToWorld({1, -1, 0}) + glm::vec3(0.0f, 0.5f, 0.0f);
    single.SnapPosition(next);
    runtime.Step(0.02f);
    ASSERT_TRUE(single.PositionTweener()->IsPlaying());
    single.Place();
    ASSERT_TRUE(single.isPlaced());
    const glm::vec3 laid = single.GetTransform().Position();
    EXPECT_EQ(laid, next);
    // Checked every frame, since a glide left running would pull the tile away from the cell and
    // could still end on it.
    for (int frame = 0; frame < 10; ++frame) {
        runtime.Step(1.0f / 60.0f);
        EXPECT_EQ(single.GetTransform().Position(), laid) << "frame " << frame;
    }
    EXPECT_FALSE(single.PositionTweener()->IsPlaying());
}

TEST_F(TileControllerTest, ThePlacedTileKnocksOnceItHasLanded) {
    Board(TileTestBoard::Lines({2}, {}));
    AudioManager& audio = runtime.CreateObject("AudioManager").AddComponent<AudioManager>();
    // With a single clip, the one played is known whichever way it is picked. Its 0.3 seconds
    // outlast the two spare frames below, so it is still playing when checked.
    audio.tileDropClips = {std::make_shared<engine::AudioClip>("knock", 0.3f)};
    runtime.Step(1.0f / 60.0f);
    TileController& single = Make("Single", {"Grass"}, {0, 0, 0});
    single.Place();
    EXPECT_TRUE(audio.activeSources.empty());
    // The cast drops any fraction of a frame; the two extra frames cover that and leave at least
    // one past the landing.
    runtime.StepFrames(static_cast<int>(TileControllerTemplate::kDropSeconds * 60.0f) + 2);
    ASSERT_EQ(audio.activeSources.size(), 1u);
    EXPECT_EQ(audio.activeSources.front()->Clip(), audio.tileDropClips.front());
    EXPECT_TRUE(audio.activeSources.front()->IsPlaying());
}

} // namespace
} // namespace quillmere
