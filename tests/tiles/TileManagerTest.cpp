/*
 * Plays small boards against a tile supply and checks what it offers after each draw, placement
 * and undo. Supply turns a list into the pool and makes the first offer, laying a tile leads to
 * the next draw, and the Undo event takes the last placement back. The current offer is in
 * activeTiles, whose entries are the pool's own tiles, so a change to a tile's types shows in
 * both. The fixture's events list records refreshes and level ends in the order they are raised,
 * and tests clear it to look at one step alone.
 */
#include <algorithm>
#include <map>

#include "core/QuestData_Placement.h"
#include "core/QuestData_Terraformer_Transform.h"
#include "tween/PositionTweener.h"

#include "TileFixture.h"

namespace quillmere {
namespace {

using testing::TileTestBoard;

class TileManagerTest : public testing::TileFixture {};

TEST_F(TileManagerTest, WeightsAreTheUpperEndsOfEachLinesSliceOfTheDraw) {
    Board(TileTestBoard::Square(6, 6));
    TileManager& supply = Supply("Single,Grass,30\nSingle,Water,60\nSingle,Wheat,100");
    // A fixed seed makes the counts repeatable, so the tolerances below cannot fail by chance from
    // one run to the next.
    runtime.GetRandom().SetSeed(7);
    std::map<std::string, int> seen;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        supply.RefreshTiles();
        for (const Tile* tile : supply.activeTiles) ++seen[tile->HexagonDatas()[0]->HexName()];
    }
    // Each refresh fills three slots, so 4000 refreshes give 12000 drawn tiles.
    double total = 3.0 * draws;
    EXPECT_NEAR(seen["Grass"] / total, 0.3, 0.015);
    EXPECT_NEAR(seen["Water"] / total, 0.3, 0.015);
    EXPECT_NEAR(seen["Wheat"] / total, 0.4, 0.015);
}

TEST_F(TileManagerTest, ADrawBeyondTheLastWeightFallsBackToTheBestFittingTiles) {
    // Above 0.6 nothing is drawn, and the largest fitting tiles fill the set.
    Board(TileTestBoard::Square(4, 4));
    TileManager& supply = Supply("Single,Grass,30\nPair,Water,Water,60");
    runtime.GetRandom().SetSeed(3);
    int pairsOnly = 0;
    for (int i = 0; i < 400; ++i) {
        supply.RefreshTiles();
        std::string set = Describe(supply.activeTiles);
        // The fallback can offer only the pair here, since it is larger than the single and fits.
        // A set of three pairs comes either from the fallback or from three ordinary draws of the
        // pair.
        if (set == "Pair:Water+Water Pair:Water+Water Pair:Water+Water") ++pairsOnly;
        for (const Tile* tile : supply.activeTiles) ASSERT_NE(tile, nullptr);
    }
    // A miss in any slot refills the whole set with pairs: 1 - 0.6^3, plus
    // three drawn pairs, 0.3^3.
    EXPECT_NEAR(pairsOnly / 400.0, 0.811, 0.05);
}

// The pool has a tile for each number of cells left. With three cells in a row the weights no
// longer matter: the line is offered in all slots, and the triangle is left out because it has as
// many hexes but does not fit the row.
TEST_F(TileManagerTest, WithOneToThreeCellsLeftOnlyTheLargestFittingTilesAreOffered) {
    Board(TileTestBoard::Lines({3}, {}));
    const std::string list =
        "Single,Grass,20\nPair,Water,Water,40\nLine3,Wheat,Wheat,Wheat,70\nTriangle,Grass,Grass,Grass,100";
    TileManager& supply = Supply(list);
    EXPECT_EQ(Describe(supply.activeTiles), "Line3:Wheat+Wheat+Wheat Line3:Wheat+Wheat+Wheat Line3:Wheat+Wheat+Wheat");
    // The tile goes on an end of the row, so the two cells left still touch and can hold the pair.
    // On the middle cell it would have left two separate cells.
    PlaceOn({{2, -2, 0}});
    EXPECT_EQ(Describe(supply.activeTiles), "Pair:Water+Water Pair:Water+Water Pair:Water+Water");
    PlaceOn({{0, 0, 0}});
    EXPECT_EQ(Describe(supply.activeTiles), "Single:Grass Single:Grass Single:Grass");
}

// This is the counterpart of the row of three: the number of cells is the same, but their layout
// now rules out the line and leaves the triangle.
TEST_F(TileManagerTest, ThreeCellsInATriangleTakeOnlyTheTriangle) {
    Board(TileTestBoard::Lines({2, 1}, {false, true}));
    TileManager& supply = Supply("Line3,Wheat,Wheat,Wheat,50\nTriangle,Grass,Water,Wheat,100");
    EXPECT_EQ(Describe(supply.activeTiles),
              "Triangle:Grass+Water+Wheat Triangle:Grass+Water+Wheat Triangle:Grass+Water+Wheat");
}

// Asks the fit check directly, with the cells passed in by the caller. The answer depends on the
// layout of those cells and on whether they are free, not just on how many there are.
TEST_F(TileManagerTest, ATileFitsOnTheGivenCellsOnlyWhereTheDrawsWouldLayIt) {
    Board(TileTestBoard::Lines({2, 1}, {false, true}));
    TileManager& supply = Supply("Line3,Wheat,Wheat,Wheat,50\nTriangle,Grass,Water,Wheat,100\nSingle,Snow,100");
    const Tile& line = *supply.tilePoolParsed[0].tile;
    const Tile& triangle = *supply.tilePoolParsed[1].tile;
    const Tile& single = *supply.tilePoolParsed[2].tile;
    const std::vector<GridSlot*> cells = supply.GetAvailableSlots();
    EXPECT_TRUE(supply.CanPlaceRefreshedTile(triangle, cells));
    EXPECT_FALSE(supply.CanPlaceRefreshedTile(line, cells)) << "three cells in a triangle hold no line";
    EXPECT_FALSE(supply.CanPlaceRefreshedTile(triangle, {})) << "no cell to lay it on";
    // A list with a single cell is enough for a single tile, so the caller may narrow the search
    // to part of the board.
    EXPECT_TRUE(supply.CanPlaceRefreshedTile(single, {cells.back()}));
    PlaceOn({{0, 0, 0}});
    EXPECT_FALSE(supply.CanPlaceRefreshedTile(triangle, supply.GetAvailableSlots())) << "two cells are left";
    EXPECT_TRUE(supply.CanPlaceRefreshedTile(single, supply.GetAvailableSlots()));
    EXPECT_FALSE(supply.CanPlaceRefreshedTile(single, {grid->SlotAt({0, 0, 0})})) << "the cell is taken";
}

// Both shapes need three cells and the board has two, so no draw can succeed. The slots are still
// filled, with the first line of the pool, so that the offer holds tiles even when none can be
// laid.
TEST_F(TileManagerTest, WhenNothingFitsEverySlotHoldsThePoolsFirstTileAndTheLevelEnds) {
    Board(TileTestBoard::Lines({1, 1}, {false, false})); // two touching cells
    TileManager& supply = Supply("Line3,Wheat,Wheat,Wheat,50\nTriangle,Grass,Water,Wheat,100");
    EXPECT_EQ(Describe(supply.activeTiles), "Line3:Wheat+Wheat+Wheat Line3:Wheat+Wheat+Wheat Line3:Wheat+Wheat+Wheat");
    // The first draw of a level never ends it.
    EXPECT_EQ(events, (std::vector<std::string>{"TileRefreshed " + Describe(supply.activeTiles)}));
    events.clear();
    PlaceOn({{0, 0, 0}});
    // The failed draw after a placement raises the level's end in place of a refresh, so the list
    // has one entry and not two.
    EXPECT_EQ(events, (std::vector<std::string>{"LevelCompleted"}));
}

// Each draw moves on by the number of slots, two here, whichever tile was laid: lines one and two,
// then three and four. Past the end of the list the last line is offered again and again. The
// lines need no weights, since the sequence does not use them.
TEST_F(TileManagerTest, ThePoolsTilesAreOfferedInSequence) {
    Board(TileTestBoard::Square(4, 4));
    level.tileSelectionAmount = TileAvailable::TWO;
    TileManager& supply = Supply("Single,Grass\nSingle,Water\nSingle,Wheat\nSingle,Snow", GameModes::Tutorial,
                                 TileSelectionType::SEQUENCE);
    EXPECT_EQ(Describe(supply.activeTiles), "Single:Grass Single:Water");
    PlaceOn({{0, 0, 0}});
    EXPECT_EQ(Describe(supply.activeTiles), "Single:Wheat Single:Snow");
    PlaceOn({{1, -1, 0}});
    EXPECT_EQ(Describe(supply.activeTiles), "Single:Snow Single:Snow");
    PlaceOn({{2, -2, 0}});
    EXPECT_EQ(Describe(supply.activeTiles), "Single:Snow Single:Snow");
}

// The pool has one line and the offer three slots. Slot zero takes the only tile and the other two
// repeat it, before and after a placement.
TEST_F(TileManagerTest, TheRefreshRuleAlwaysOffersTheFirstTilesAndFillsTheRestWithSlotZero) {
    Board(TileTestBoard::Square(3, 3));
    TileManager& supply = Supply("Pair,Water,Grass", GameModes::Tutorial, TileSelectionType::REFRESH);
    EXPECT_EQ(supply.activeTileNumber, 3);
    EXPECT_EQ(Describe(supply.activeTiles), "Pair:Water+Grass Pair:Water+Grass Pair:Water+Grass");
    PlaceOn({{0, 0, 0}, {1, -1, 0}});
    EXPECT_EQ(Describe(supply.activeTiles), "Pair:Water+Grass Pair:Water+Grass Pair:Water+Grass");
}

TEST_F(TileManagerTest, AnOfferThatNoLongerFitsIsDrawnAgainOnceBeforeTheLevelEnds) {
    // One slot, in sequence: the line comes up when only two cells are left.
    Board(TileTestBoard::Lines({3}, {}));
    level.tileSelectionAmount = TileAvailable::ONE;
    // The order of the lines matters. After the single is laid, the sequence reaches a line of
    // three that cannot fit on two cells, then the pair that can. The last entry is another line
    // of three, for the second half of the test.
    TileManager& supply = Supply("Single,Grass\nLine3,Wheat,Wheat,Wheat\nPair,Water,Water\nLine3,Grass,Grass,Grass",
                                 GameModes::Tutorial, TileSelectionType::SEQUENCE);
    events.clear();
    PlaceTile(supply, *supply.activeTiles[0], {0, 0, 0});
    // The whole pool still holds a fitting tile: a nested draw offers the pair once.
    EXPECT_EQ(events, (std::vector<std::string>{"TileRefreshed Pair:Water+Water"}));
    EXPECT_TRUE(supply.spaceChecked);
    // An undo gives back what the player saw, not the set that did not fit.
    EXPECT_EQ(Describe(supply.previousActiveTiles), "Single:Grass");
    events.clear();
    EventsManager::Undo.Raise();
    ASSERT_EQ(events, (std::vector<std::string>{"TileRefreshed Single:Grass"}));
    events.clear();
    // The undo gave the single back but did not rewind the sequence, so this placement draws the
    // fourth line and not the second. The nested draw is already at the end of the list and gets
    // the same line again.
    PlaceTile(supply, *supply.activeTiles[0], {0, 0, 0});
    // Now the sequence offers a line again, the single still fits, and the
    // nested draw fails too: the level ends, and nothing is offered or undone after that.
    EXPECT_EQ(events, (std::vector<std::string>{"LevelCompleted"}));
    // The placement that ended the level cannot be taken back: the event adds no entry, and the
    // cell keeps its hex.
    EventsManager::Undo.Raise();
    EXPECT_EQ(events, (std::vector<std::string>{"LevelCompleted"}));
    EXPECT_NE(grid->SlotAt({0, 0, 0})->Hex(), nullptr);
}

// The single covers half of the draws by weight, yet it must not appear in slot zero once a shape
// is asked for. Two different entries in the map show that both pairs turn up and that the first
// match is not simply taken each time.
TEST_F(TileManagerTest, AForcedShapeTakesSlotZero) {
    Board(TileTestBoard::Square(4, 4));
    TileManager& supply = Supply("Single,Grass,50\nPair,Water,Water,80\nPair,Wheat,Wheat,100");
    runtime.GetRandom().SetSeed(11);
    std::map<std::string, int> firsts;
    for (int i = 0; i < 200; ++i) {
        supply.RefreshTiles(Shape("Pair"));
        ++firsts[Describe({supply.activeTiles[0]})];
    }
    EXPECT_EQ(firsts.size(), 2u);
    // The bounds are far below an even split of 200, so they only rule out that one pair is hardly
    // ever chosen.
    EXPECT_GT(firsts["Pair:Water+Water"], 60);
    EXPECT_GT(firsts["Pair:Wheat+Wheat"], 60);
}

// The first CheckWeather turns the rain on and the second turns it off. Neither is checked against
// the offer at once: the types are compared after the next placement, whose draw makes the swap or
// takes it back. Grass is not affected.
TEST_F(TileManagerTest, WhileTheWeatherIsOnOfferedFieldsComeAsWater) {
    Board(TileTestBoard::Square(4, 4));
    level.weather = {&rain, 1};
    WeatherManager::Init();
    TileManager& supply = Supply("Pair,Wheat,Grass,100");
    EXPECT_EQ(Describe(supply.activeTiles), "Pair:Wheat+Grass Pair:Wheat+Grass Pair:Wheat+Grass");
    WeatherManager::CheckWeather();
    ASSERT_TRUE(WeatherManager::isWeatherActive());
    PlaceOn({{0, 0, 0}});
    EXPECT_EQ(Describe(supply.activeTiles), "Pair:Water+Grass Pair:Water+Grass Pair:Water+Grass");
    // The swap is made on the pool's tile itself.
    EXPECT_EQ(supply.tilePoolParsed[0].tile->HexagonDatas()[0], Type("Water"));
    WeatherManager::CheckWeather();
    ASSERT_FALSE(WeatherManager::isWeatherActive());
    PlaceOn({{1, -1, 0}});
    EXPECT_EQ(Describe(supply.activeTiles), "Pair:Wheat+Grass Pair:Wheat+Grass Pair:Wheat+Grass");
}

// The quest's progress decides whether the transform applies to the pool. At 0.99 the draw leaves
// the Wheat alone, and from then on the test raises the progress past the limit and draws again.
TEST_F(TileManagerTest, ACompletedPermanentTransformChangesTheOfferedTypes) {
    QuestData_Terraformer_Transform flood;
    flood.surroundedRequired = {Type("Wheat")};
    flood.transformedSurrounded = Type("Water");
    flood.surroundedTransformsPermanently = true;
    level.quests = {Quest(&flood, 3, false)};
    Board(TileTestBoard::Square(4, 4));
    TileManager& supply = Supply("Pair,Wheat,Grass,100");
    EXPECT_EQ(Describe(supply.activeTiles), "Pair:Wheat+Grass Pair:Wheat+Grass Pair:Wheat+Grass");
    // The key is the address of the quest inside the level, so the entry must be made for that
    // object and not for a separate copy of the quest.
    progress[&level.quests[0]] = 0.99f;
    PlaceOn({{0, 0, 0}});
    EXPECT_EQ(Describe(supply.activeTiles), "Pair:Wheat+Grass Pair:Wheat+Grass Pair:Wheat+Grass");
    // A group can complete its quest past 1; it is complete all the same.
    progress[&level.quests[0]] = 1.5f;
    PlaceOn({{1, -1, 0}});
    EXPECT_EQ(Describe(supply.activeTiles), "Pair:Water+Grass Pair:Water+Grass Pair:Water+Grass");
}

// Checks the whole result of an undo: the offer, the cells, the events and the effects. A second
// undo must change nothing, because only one placement is remembered.
TEST_F(TileManagerTest, UndoRestoresTheOfferAndFreesTheCellsOnce) {
    Board(TileTestBoard::Square(3, 3));
    int effects = 0;
    // Each object made from this template adds one to the counter. The pair covered two cells, so
    // the undo is expected to make two effects.
    runtime.Templates().Register("VFX_Undo", [&effects](engine::GameObject&) { ++effects; });
    TileManager& supply = Supply("Single,Grass,50\nPair,Water,Grass,100");
    supply.VFX_Undo.name = "VFX_Undo";
    std::vector<Tile*> offered = supply.activeTiles;
    std::size_t free = grid->AvailableSlots().size();

    // The laid tile is made by the test and is not one of the offered ones. The undo must still
    // bring back the same offered pointers, which are compared one by one.
    Tile pair(*Shape("Pair"), {Type("Water"), Type("Grass")});
    PlaceTile(supply, pair, {0, 0, 0});
    ASSERT_EQ(grid->AvailableSlots().size(), free - 2);

    std::vector<std::string> heard;
    struct Listener {
        std::vector<std::string>& heard;
        void Removed() { heard.push_back("TileRemoved"); }
    } listener{heard};
    EventsManager::TileRemoved.Add(&listener, &Listener::Removed);
    events.clear();
    EventsManager::Undo.Raise();
    EXPECT_EQ(supply.activeTiles, offered);
    EXPECT_EQ(events, (std::vector<std::string>{"TileRefreshed " + Describe(offered)}));
    // The event is raised once for the tile, not once for each cell it covered.
    EXPECT_EQ(heard, (std::vector<std::string>{"TileRemoved"}));
    EXPECT_EQ(effects, 2);
    EXPECT_FALSE(supply.previousTile);
    EXPECT_EQ(grid->SlotAt({0, 0, 0})->Hex(), nullptr);
    EXPECT_EQ(grid->SlotAt({1, -1, 0})->Hex(), nullptr);
    EXPECT_EQ(grid->AvailableSlots().size(), free);
    // Freed cells are added at the end of the list in the order of the tile's hexes, so the pair's
    // second cell comes last.
    EXPECT_EQ(grid->AvailableSlots().back(), grid->SlotAt({1, -1, 0}));

    EventsManager::Undo.Raise();
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(heard.size(), 1u);
}

// A tile let go while it still glides toward its cell is laid there, and
// its glide ends there: an undo then frees the cell it was laid on, not the
// one it glided from.
TEST_F(TileManagerTest, AnUndoWhileTheLaidTileStillGlidesFreesTheCellItWasLaidOn) {
    Board(TileTestBoard::Square(3, 3));
    TileManager& supply = Supply("Single,Grass,100");
    const std::size_t free = grid->AvailableSlots().size();
    Tile grass(*Shape("Single"), {Type("Grass")});
    TileController& tile = *runtime.InstantiateNamed("Tile_Single")->GetComponent<TileController>();
    tile.Init(grass);
    GridSlot& from = *grid->SlotAt({0, 0, 0});
    GridSlot& to = *grid->SlotAt({1, -1, 0});
    tile.GetTransform().SetPosition(from.GetTransform().Position() + supply.offset);
    // The target is first set to where the tile stands, so the snap that follows has a distance to
    // glide over. The single short step after it leaves the tile on its way between the two cells.
    tile.SetTargetPos(tile.GetTransform().Position());
    tile.SnapPosition(to.GetTransform().Position() + supply.offset);
    runtime.Step(1.0f / 60.0f);
    ASSERT_TRUE(tile.CanPlace());
    // The events of a real pick and release are given by hand here. The selection comes before
    // Place, and previousTile is set afterwards because no placement driver does it in this test
    // and the undo works on that tile.
    EventsManager::TileSelected.Raise(grass);
    tile.Place();
    supply.previousTile = &tile;
    runtime.Step(1.0f / 60.0f);
    EXPECT_FALSE(tile.PositionTweener()->IsPlaying());
    EventsManager::Undo.Raise();
    EXPECT_EQ(to.Hex(), nullptr);
    EXPECT_EQ(grid->AvailableSlots().size(), free);
    // The size alone would not show a cell listed twice while another is lost, so both cells are
    // counted and must each appear exactly once.
    EXPECT_EQ(std::count(grid->AvailableSlots().begin(), grid->AvailableSlots().end(), &to), 1);
    EXPECT_EQ(std::count(grid->AvailableSlots().begin(), grid->AvailableSlots().end(), &from), 1);
}

// Three of the four Snow hexes asked for are laid, which gives 0.75. A Grass tile over one of them
// lowers that to 0.5, and the undo must bring back the hex, the progress and the lists.
TEST_F(TileManagerTest, UndoOverAReplaceableHexGivesItBackShownCountedAndListedAsBefore) {
    QuestData_Placement snowfield("snowfield");
    snowfield.hexType = Type("Snow");
    level.quests = {Quest(&snowfield, 4, false)};
    Board(TileTestBoard::Square(3, 3));
    TileManager& supply = Supply("Single,Grass,100");
    struct Reports {
        // No progress is negative, so the starting value cannot be mistaken for a report.
        float last = -1.0f;
        void Hear(const Quest&, float progress) { last = progress; }
    } reports;
    EventsManager::QuestProgressUpdate.Add(&reports, &Reports::Hear);
    Tile snow(*Shape("Single"), {Type("Snow")});
    Tile grass(*Shape("Single"), {Type("Grass")});
    for (Coordinates at : {Coordinates{0, 0, 0}, Coordinates{1, -1, 0}, Coordinates{2, -2, 0}})
        PlaceTile(supply, snow, at);
    GridSlot& middle = *grid->SlotAt({1, -1, 0});
    Hexagon* covered = middle.Hex();
    // This and the next list are copies taken before anything is covered. They are compared as
    // whole vectors later, so the order of the cells counts as well as which cells are in them.
    const std::vector<GridSlot*> listed = QuestManager::HexesOnGrid()->at(Type("Snow"));
    const std::vector<GridSlot*> available = grid->AvailableSlots();
    ASSERT_FLOAT_EQ(reports.last, 0.75f);

    PlaceTile(supply, grass, {1, -1, 0});
    EXPECT_FALSE(covered->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(reports.last, 0.5f) << "a covered hex no longer counts";

    EventsManager::Undo.Raise();
    // The same hex object has to come back, not a new one of the same type. It was only switched
    // off while it was covered.
    EXPECT_EQ(middle.Hex(), covered);
    EXPECT_TRUE(covered->GetGameObject().ActiveSelf());
    EXPECT_TRUE(middle.IsReplaceable());
    EXPECT_EQ(QuestManager::HexesOnGrid()->at(Type("Snow")), listed);
    // The undo leaves an empty list for Grass and does not remove the key. With the key gone, at
    // would throw.
    EXPECT_EQ(QuestManager::HexesOnGrid()->at(Type("Grass")), std::vector<GridSlot*>{});
    EXPECT_FLOAT_EQ(reports.last, 0.75f);
    EXPECT_EQ(grid->AvailableSlots(), available);

    // A tile laid there again covers the hex instead of standing beside it.
    PlaceTile(supply, grass, {1, -1, 0});
    EXPECT_FALSE(covered->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(reports.last, 0.5f);
    EventsManager::Undo.Raise();

    // Two covered by one tile go back to their own places too.
    Tile pair(*Shape("Pair"), {Type("Grass"), Type("Grass")});
    PlaceTile(supply, pair, {0, 0, 0});
    // The pair hides the hexes on (0, 0, 0) and (1, -1, 0), so one Snow of four is left to count.
    EXPECT_FLOAT_EQ(reports.last, 0.25f);
    EventsManager::Undo.Raise();
    EXPECT_EQ(QuestManager::HexesOnGrid()->at(Type("Snow")), listed);
    EXPECT_FLOAT_EQ(reports.last, 0.75f);
    EventsManager::QuestProgressUpdate.Remove(&reports, &Reports::Hear);
}

// The covered hex belongs to the board from the start and was never laid as a tile. Its cell is
// the middle one of the nine.
TEST_F(TileManagerTest, UndoOverAStartingReplaceableHexLeavesTheBoardAsItWas) {
    LevelBoard drawn = TileTestBoard::Square(3, 3);
    drawn.cells[4].startingHex = Type("Snow");
    Board(drawn);
    TileManager& supply = Supply("Pair,Grass,Water,100");
    GridSlot& snowy = *grid->SlotAt(drawn.cells[4].coords);
    Hexagon* covered = snowy.Hex();
    ASSERT_NE(covered, nullptr);
    const std::vector<GridSlot*> available = grid->AvailableSlots();
    const std::size_t free = available.size();
    Tile pair(*Shape("Pair"), {Type("Grass"), Type("Water")});
    PlaceTile(supply, pair, drawn.cells[4].coords);
    // Both cells leave the list, so a cell whose starting hex can be replaced was listed as
    // available before.
    ASSERT_EQ(grid->AvailableSlots().size(), free - 2);
    EventsManager::Undo.Raise();
    EXPECT_EQ(snowy.Hex(), covered);
    EXPECT_TRUE(covered->GetGameObject().ActiveSelf());
    ASSERT_EQ(grid->AvailableSlots().size(), free);
    // The freed cells come back at the end of the list.
    std::vector<GridSlot*> sorted = grid->AvailableSlots();
    std::vector<GridSlot*> before = available;
    std::sort(sorted.begin(), sorted.end());
    std::sort(before.begin(), before.end());
    EXPECT_EQ(sorted, before);
}

// Which swap the draw after the placement makes in the pooled tiles.
enum class Swap { Weather, Transform };

// Runs the same undo check once for each kind of swap, so both have to restore the pooled tiles in
// the same way.
class OfferSwapUndoTest : public testing::TileFixture, public ::testing::WithParamInterface<Swap> {};

TEST_P(OfferSwapUndoTest, UndoGivesBackTheOfferAsItWasBeforeTheSwap) {
    QuestData_Terraformer_Transform flood;
    flood.surroundedRequired = {Type("Wheat")};
    flood.transformedSurrounded = Type("Water");
    flood.surroundedTransformsPermanently = true;
    // Each alone: off, the rain would turn the transform's water back into fields.
    if (GetParam() == Swap::Weather)
        level.weather = {&rain, 1};
    else
        level.quests = {Quest(&flood, 3, false)};
    Board(TileTestBoard::Square(4, 4));
    // Both lines hold Wheat, so whatever is drawn shows the swap. The offer must start without
    // Water for the later checks to mean anything.
    TileManager& supply = Supply("Pair,Wheat,Grass,50\nPair,Wheat,Wheat,100");
    const std::vector<Tile*> offered = supply.activeTiles;
    const std::string seen = Describe(offered);
    ASSERT_EQ(seen.find("Water"), std::string::npos);
    if (GetParam() == Swap::Weather)
        WeatherManager::CheckWeather();
    else
        progress[&level.quests[0]] = 1.0f;
    // The laid tile is itself a pooled one, and the draw that follows changes its types along with
    // the others.
    PlaceTile(supply, *offered[0], {0, 0, 0});
    ASSERT_EQ(Describe(supply.activeTiles).find("Wheat"), std::string::npos) << "the swap was made";
    EventsManager::Undo.Raise();
    EXPECT_EQ(supply.activeTiles, offered);
    // Equal pointers are not enough, since the swap changes the tiles behind them. The description
    // compares the types too, and the next check covers pooled tiles that may not have been
    // offered.
    EXPECT_EQ(Describe(supply.activeTiles), seen);
    EXPECT_EQ(Describe({supply.tilePoolParsed[0].tile.get(), supply.tilePoolParsed[1].tile.get()}),
              "Pair:Wheat+Grass Pair:Wheat+Wheat");
}

// The generator gives each run a readable suffix in place of a number. GoogleTest needs these
// names to be unique and made of plain letters and digits.
INSTANTIATE_TEST_SUITE_P(Swaps, OfferSwapUndoTest, ::testing::Values(Swap::Weather, Swap::Transform),
                         [](const ::testing::TestParamInfo<Swap>& info) {
                             return info.param == Swap::Weather ? "Weather" : "Transform";
                         });

// In a puzzle the lines are dealt in list order and the numbers 90 and 10 play no part. A slot is
// refilled only when its own tile is laid, and it stays empty, shown as "-", once the list runs
// out.
TEST_F(TileManagerTest, APuzzleHandsOutItsListOnceThreeAtATime) {
    Board(TileTestBoard::Square(3, 4));
    TileManager& supply = Supply(
        "Single,Grass,90\nSingle,Water,10\nPair,Wheat,Wheat\nSingle,Snow\nLine3,Grass,Grass,Grass", GameModes::Puzzle);
    EXPECT_EQ(Describe(supply.activeTiles), "Single:Grass Single:Water Pair:Wheat+Wheat");
    // The placed tile's slot takes the next line; the others stay.
    Tile* water = supply.activeTiles[1];
    PlaceTile(supply, *water, {0, 0, 0});
    EXPECT_EQ(Describe(supply.activeTiles), "Single:Grass Single:Snow Pair:Wheat+Wheat");
    // Undo puts the tile back and the line it drew back into the list.
    EventsManager::Undo.Raise();
    EXPECT_EQ(Describe(supply.activeTiles), "Single:Grass Single:Water Pair:Wheat+Wheat");
    // The undone draw put Snow back at the front of what is left, so this slot gets Snow and not
    // the line of three.
    PlaceTile(supply, *supply.activeTiles[2], {1, -1, 0});
    EXPECT_EQ(Describe(supply.activeTiles), "Single:Grass Single:Water Single:Snow");
    PlaceTile(supply, *supply.activeTiles[0], {3, -3, 0});
    EXPECT_EQ(Describe(supply.activeTiles), "Line3:Grass+Grass+Grass Single:Water Single:Snow");
    PlaceTile(supply, *supply.activeTiles[1], {1, 0, -1});
    EXPECT_EQ(Describe(supply.activeTiles), "Line3:Grass+Grass+Grass - Single:Snow");
    events.clear();
    PlaceTile(supply, *supply.activeTiles[2], {2, -1, -1});
    EXPECT_EQ(Describe(supply.activeTiles), "Line3:Grass+Grass+Grass - -");
    EXPECT_EQ(events, (std::vector<std::string>{"TileRefreshed Line3:Grass+Grass+Grass - -"}));
    events.clear();
    // The five tiles cover eight of the board's twelve cells. The level therefore ends because no
    // tile is left, not because the board is full.
    PlaceTile(supply, *supply.activeTiles[0], {2, 0, -2});
    // Nothing is left to offer: the level ends without a whole-pool search.
    EXPECT_EQ(Describe(supply.activeTiles), "- - -");
    EXPECT_EQ(events, (std::vector<std::string>{"LevelCompleted"}));
}

// The single on the middle cell leaves two cells that do not touch. The refilled slot gets the
// pair, which needs touching cells, and neither line fits, so the level ends although the last
// single, not yet dealt, would fit.
TEST_F(TileManagerTest, APuzzleEndsWhenNoOfferedTileFitsEvenIfALaterOneWould) {
    Board(TileTestBoard::Lines({3}, {}));
    TileManager& supply =
        Supply("Line3,Grass,Grass,Grass\nSingle,Water\nLine3,Wheat,Wheat,Wheat\nPair,Grass,Grass\nSingle,Grass",
               GameModes::Puzzle);
    events.clear();
    PlaceTile(supply, *supply.activeTiles[1], {1, -1, 0});
    // The slot is refilled before the level ends, so the final offer shows the pair even though no
    // refresh was raised for it.
    EXPECT_EQ(Describe(supply.activeTiles), "Line3:Grass+Grass+Grass Pair:Grass+Grass Line3:Wheat+Wheat+Wheat");
    EXPECT_EQ(events, (std::vector<std::string>{"LevelCompleted"}));
}

} // namespace
} // namespace quillmere
