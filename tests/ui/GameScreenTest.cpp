/*
 * Runs the whole game screen on fed touches, keys and events, and checks the tray, the undo and
 * rotate buttons, the camera lock, the fade and the change to the end pages. The constructor
 * registers the shapes and their templates, Open starts the level and creates camera, placement
 * and screen in that order, and Offer hands tiles to the tray by raising the refresh event. Some
 * placements begin with a touch and others are played by raising their events, so a test can reach
 * a state without a board. Tweens need time, so the tests run a fixed number of frames before they
 * read positions or alphas.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "LevelScreenFixture.h"
#include "core/HexagonData.h"
#include "core/TileData.h"
#include "core/TileDatabase.h"
#include "engine/CanvasGroup.h"
#include "engine/KeyCode.h"
#include "engine/SpriteRegistry.h"
#include "tiles/CameraManager.h"
#include "tiles/Tile.h"
#include "tiles/TileControllerTemplate.h"
#include "tiles/TilePlacement.h"
#include "ui/Btn_Tile.h"
#include "ui/GameScreenLayout.h"
#include "ui/TrayTileLayout.h"
#include "ui/UI_Game.h"
#include "ui/UI_GameOver.h"
#include "ui/UI_TilesHandler.h"

using namespace quillmere;

namespace {

// The whole game screen over a level with the placement driver and the
// camera service, offered tiles handed to it as the tile supply would.
class GameScreenTest : public LevelScreenFixture {
protected:
    GameScreenTest() {
        grass.sprite = "Icon_Grass";
        water.sprite = "Icon_Water";
        // Offsets are cube coordinates, so the three parts of each add up to 0.
        AddShape("Single", {{0, 0, 0}});
        AddShape("Pair", {{0, 0, 0}, {1, -1, 0}});
        AddShape("Triangle", {{0, 0, 0}, {1, -1, 0}, {1, 0, -1}});
        AddShape("Line", {{0, 0, 0}, {1, -1, 0}, {2, -2, 0}});
        // Comes after the shapes are added, so that the database it gets is already filled.
        TileControllerTemplate::RegisterAll(runtime.Templates(), shapeDatabase, {});
    }

    void AddShape(const std::string& name, std::vector<glm::ivec3> offsets) {
        // A deque keeps its elements in place as it grows at the end, so the pointer put into the
        // database below stays valid; a vector could move them.
        TileData& shape = shapes.emplace_back(name);
        shape.tileName = name;
        shape.tileControllerPrefab.name = "Tile_" + name;
        shape.UITilePrefab.name = "UITile_" + name;
        shape.hexOffsets = std::move(offsets);
        // Counted from the member, because the parameter has just been moved from.
        shape.hexCount = static_cast<std::int32_t>(shape.hexOffsets.size());
        shapeDatabase.tileDatas.push_back(&shape);
        engine::Template tray = TrayTileLayout::ForShape(shape.UITilePrefab.name, shape.hexOffsets);
        runtime.Templates().Register(tray.name, tray.build);
    }

    // Waits for the level's fade-in unless asked not to; the black panel takes taps until then.
    void Open(bool fadedIn = true) {
        game = &StartGame(0);
        camera = &runtime.CreateObject("CameraManager").AddComponent<CameraManager>();
        placement = &runtime.CreateObject("TilePlacement").AddComponent<TilePlacement>();
        screen = runtime.Instantiate(GameScreenLayout::Screen()).GetComponent<UI_Game>();
        tray = screen->TilesHandler();
        Frames(fadedIn ? 45 : 1);
    }

    // The supply's offer: a tile per shape, all of grass but the last hex, which is water.
    void Offer(const std::vector<std::string>& names) {
        offered.clear();
        for (const std::string& name : names) {
            for (const TileData& shape : shapes) {
                // A name may be repeated: Line given three times makes three separate tiles. An
                // unknown name adds nothing.
                if (shape.tileName != name) continue;
                std::vector<const HexagonData*> hexes(shape.hexOffsets.size(), &grass);
                // Overwrites the last hex, so a Single is all water. A shape needs at least one
                // hex, since back() on an empty vector is undefined.
                hexes.back() = &water;
                // The pool owns the tiles until the end of the test and drops none when a new
                // offer comes, because the offer passes on plain pointers.
                pool.push_back(std::make_unique<Tile>(shape, hexes));
                offered.push_back(pool.back().get());
            }
        }
        EventsManager::TileRefreshed.Raise(offered);
        Frames(1);
    }

    // Leaves out buttons already marked for destruction, which the search may still find after a
    // new offer has replaced them.
    std::vector<Btn_Tile*> TrayTiles() {
        std::vector<Btn_Tile*> buttons;
        for (Btn_Tile* button : runtime.FindObjectsOfType<Btn_Tile>())
            if (!button->GetGameObject().IsDestroying()) buttons.push_back(button);
        return buttons;
    }
    float PivotZ(Btn_Tile& button) {
        // Brings an angle from 0..360 into -180..180, so 300 reads as -60 and the direction of a
        // turn shows in its sign.
        float z = button.pivot->GetTransform().LocalEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    glm::vec2 Centre(const engine::GameObject& object) {
        // Corners 0 and 2 are opposite, so their mean is the middle even when the object is
        // turned.
        const auto corners = object.GetComponent<engine::RectTransform>()->ScreenCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    float UndoAlpha() { return tray->btn_UndoColorTween->GetGameObject().GetComponent<engine::CanvasGroup>()->Alpha(); }
    float TrayY() { return tray->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition().y; }
    // The finger is down for two frames, short enough for a tap; the tests that hold a tile stay
    // down for eight frames or more. The last argument is the number of frames to run after the
    // lift.
    void Tap(glm::vec2 at, int settle = 2) {
        Press(at);
        Frames(2);
        Lift(at);
        Frames(settle);
    }
    void Key(engine::KeyCode key) {
        Fingers().FeedKey(key, true);
        Frames(1);
        Fingers().FeedKey(key, false);
        Frames(1);
    }

    // Declared before the pool, so at teardown the tiles are destroyed before the hexes and shapes
    // they were made from.
    HexagonData grass{"Grass"};
    HexagonData water{"Water"};
    std::deque<TileData> shapes;
    TileDatabase shapeDatabase;
    std::vector<std::unique_ptr<Tile>> pool;
    std::vector<Tile*> offered;
    GameManager* game = nullptr;
    CameraManager* camera = nullptr;
    TilePlacement* placement = nullptr;
    UI_Game* screen = nullptr;
    UI_TilesHandler* tray = nullptr;
};

TEST_F(GameScreenTest, TheLevelFadesInAndTheTraySlidesInWithItsFirstTiles) {
    // Only one frame runs, so the black panel is caught before its fade is over.
    Open(false);
    engine::GameObject& black = screen->blackPanelTweener->GetGameObject();
    EXPECT_TRUE(black.ActiveSelf());
    Frames(45);
    EXPECT_FALSE(black.ActiveSelf());
    EXPECT_LT(TrayY(), -400.0f) << "the tray waits below the screen";
    EXPECT_NEAR(UndoAlpha(), 0.4f, 1e-4f);
    EXPECT_FALSE(tray->UndoAvailable());
    Offer({"Single", "Pair", "Triangle"});
    EXPECT_EQ(TrayTiles().size(), 3u);
    Frames(30);
    EXPECT_NEAR(TrayY(), 0.0f, 1e-3f);
    // The undo button takes no taps yet.
    RaiseCounter undos;
    EventsManager::Undo.Add(&undos, &RaiseCounter::Hear);
    // The tray is at rest by now, so the tap lands on the button and a count of 0 means that the
    // button refused it.
    Tap(Centre(tray->btn_UndoColorTween->GetGameObject()));
    EXPECT_EQ(undos.count, 0);
}

TEST_F(GameScreenTest, APlacementThatCompletesAQuestLeavesUndoUnavailableAndTheNextOneOffersIt) {
    // The level flow hears the placement first and reports the quest from its handler.
    bool completes = true;
    const Quest& quest = worlds.QuestOf(0, 0, 0);
    // Holds a pointer to the flag, so the test can switch the quest report off for the second
    // placement without a new listener.
    struct Flow {
        bool* completes;
        const Quest* quest;
        void OnPlaced(const std::vector<GridSlot*>&) {
            if (*completes) EventsManager::QuestProgressUpdate.Raise(*quest, 1.0f);
        }
    } flow{&completes, &quest};
    // Added before Open, so it comes ahead of the screen's listeners. The quest report is raised
    // inside TilePlaced, before those listeners hear of the placement, and that later news must
    // not make undo available again.
    EventsManager::TilePlaced.Add(&flow, &Flow::OnPlaced);
    Open();
    Offer({"Single"});
    Frames(30);
    EventsManager::BeginPlacement.Raise();
    Frames(30);
    EXPECT_FALSE(tray->btn_UndoColorTween->GetGameObject().ActiveSelf()) << "undo fades away while placing";
    // The events follow the order of a placement: begin, placed, then end, with true for a tile
    // that was set down.
    EventsManager::TilePlaced.Raise({});
    EventsManager::EndPlacement.Raise(true);
    Frames(30);
    EXPECT_FALSE(tray->UndoAvailable());
    EXPECT_NEAR(UndoAlpha(), 0.4f, 1e-4f);

    completes = false;
    EventsManager::BeginPlacement.Raise();
    Frames(30);
    EventsManager::TilePlaced.Raise({});
    EventsManager::EndPlacement.Raise(true);
    Frames(30);
    EXPECT_TRUE(tray->UndoAvailable());
    EXPECT_NEAR(UndoAlpha(), 1.0f, 1e-4f);

    // An undo makes it unavailable until the next placement.
    RaiseCounter undos;
    EventsManager::Undo.Add(&undos, &RaiseCounter::Hear);
    Tap(Centre(tray->btn_UndoColorTween->GetGameObject()), 30);
    EXPECT_EQ(undos.count, 1);
    EXPECT_FALSE(tray->UndoAvailable());
    EXPECT_NEAR(UndoAlpha(), 0.4f, 1e-4f);
}

TEST_F(GameScreenTest, AShortTapTurnsEveryTrayTileAndTheNextPlacement) {
    Open();
    Offer({"Pair", "Triangle"});
    Frames(30);
    std::vector<Btn_Tile*> tiles = TrayTiles();
    ASSERT_EQ(tiles.size(), 2u);
    // One frame after the lift the turn is still under way, and it has to show on the tile that
    // was not touched.
    Tap(Centre(tiles[0]->GetGameObject()), 1);
    EXPECT_TRUE(tiles[1]->Rotating());
    Frames(3);
    for (Btn_Tile* tile : tiles) {
        EXPECT_FALSE(tile->Rotating());
        // The pivots go to -60 while the placement counts +60, because a tray tile shows the
        // camera's orbit less the placement's turn: 0 - 60.
        EXPECT_NEAR(PivotZ(*tile), -60.0f, 1e-3f);
    }
    EXPECT_FLOAT_EQ(placement->TileRotation(), 60.0f);
    EXPECT_TRUE(camera->canRotate);
}

TEST_F(GameScreenTest, WithRotationDisabledATapOnlyClicks) {
    worlds.Level(0, 0).rotationDisabled = true;
    RaiseCounter clicks;
    EventsManager::SFX_ButtonClick.Add(&clicks, &RaiseCounter::Hear);
    Open();
    Offer({"Pair"});
    Frames(30);
    // The tap still gives its click sound, but neither the tile nor the next placement may turn;
    // the R key below has to obey the same switch.
    Tap(Centre(TrayTiles()[0]->GetGameObject()), 5);
    EXPECT_EQ(clicks.count, 1);
    EXPECT_NEAR(PivotZ(*TrayTiles()[0]), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(placement->TileRotation(), 0.0f);
    Key(engine::KeyCode::R);
    EXPECT_FLOAT_EQ(placement->TileRotation(), 0.0f);
}

TEST_F(GameScreenTest, AQuickSlideOffATrayTileTapsNothingAndFreesTheCamera) {
    Open();
    Offer({"Pair"});
    Frames(30);
    const glm::vec2 at = Centre(TrayTiles()[0]->GetGameObject());
    Press(at);
    Frames(2);
    EXPECT_FALSE(camera->canRotate);
    // Three frames down with a slide of 40 to the side must count as neither a tap nor a hold. The
    // press locked the orbit, so the lift has to release it although nothing was tapped.
    Move(at + glm::vec2(40.0f, 0.0f));
    Frames(1);
    Lift(at + glm::vec2(40.0f, 0.0f));
    // Leaves time for a hold that was still pending to show itself.
    Frames(10);
    EXPECT_EQ(placement->PlacementState(), PlacementStates::None);
    EXPECT_FLOAT_EQ(placement->TileRotation(), 0.0f);
    EXPECT_TRUE(camera->canRotate);
}

TEST_F(GameScreenTest, TrayTilesShowTheCameraOrbitLessThePlacementTurn) {
    Open();
    camera->GetTransform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    // The turn comes before the offer, so new tiles must start from the present state instead of
    // waiting for an event. With the camera at 30 and one step of 60, the pivot shows 30 - 60 =
    // -30.
    EventsManager::RotateTileInput.Raise(-1);
    Offer({"Triangle"});
    EXPECT_NEAR(PivotZ(*TrayTiles()[0]), -30.0f, 1e-3f);
    // An orbit turns the tray tiles with it.
    EventsManager::CameraRotation.Raise(12.0f);
    // The 12 of the event is added to what the tile shows: -30 + 12 = -18.
    EXPECT_NEAR(PivotZ(*TrayTiles()[0]), -18.0f, 1e-3f);
}

TEST_F(GameScreenTest, AfterTheBoardTurnsTheTrayIconsStillReadUpright) {
    Open();
    Offer({"Triangle"});
    EventsManager::CameraRotation.Raise(180.0f);
    Frames(1);
    Btn_Tile& tile = *TrayTiles()[0];
    // The absolute value is taken because a half turn may read as 180 or, after rounding, as just
    // above -180.
    ASSERT_NEAR(std::abs(PivotZ(tile)), 180.0f, 1e-3f) << "the hexes go round with the board";
    for (engine::Image* icon : tile.hexesObj->GetComponentsInChildren<engine::Image>()) {
        // The icon's own up points up the screen.
        const glm::vec3 up = icon->GetTransform().Rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
        // The icon's up is measured in world terms, so each icon must undo the half turn of the
        // hexes it sits on.
        EXPECT_NEAR(up.y, 1.0f, 1e-3f) << icon->GetGameObject().Name();
    }
}

TEST_F(GameScreenTest, TrayTilesSideBySideStandApartOnPlatesOfTheirOwn) {
    Open();
    // Line is three hexes in a row, the longest of the registered shapes, so three of them crowd
    // the tray the most.
    Offer({"Line", "Line", "Line"});
    Frames(1);
    std::vector<engine::Rect> plates;
    for (Btn_Tile* tile : TrayTiles()) {
        engine::RectTransform* plate = nullptr;
        for (engine::RectTransform* part : tile->GetGameObject().GetComponentsInChildren<engine::RectTransform>())
            if (part->GetGameObject().Name() == "img_Plate") plate = part;
        ASSERT_NE(plate, nullptr);
        plates.push_back(plate->ScreenRect());
        // Every hex, at any turn, stays on its tile's plate.
        for (engine::Image* hex : tile->hexesObj->GetComponentsInChildren<engine::Image>()) {
            const engine::Rect on = hex->GetGameObject().GetComponent<engine::RectTransform>()->ScreenRect();
            // Only the horizontal extent is compared, as the neighbours stand side by side; one
            // pixel is allowed for rounding.
            EXPECT_GE(on.x, plates.back().x - 1.0f);
            EXPECT_LE(on.Max().x, plates.back().Max().x + 1.0f);
        }
    }
    ASSERT_EQ(plates.size(), 3u);
    // Sorted from left to right, so the gaps don't depend on the order in which the search
    // returned the tiles.
    std::sort(plates.begin(), plates.end(), [](const engine::Rect& a, const engine::Rect& b) { return a.x < b.x; });
    EXPECT_GE(plates[1].x - plates[0].Max().x, 40.0f) << "a clear gap between neighbours";
    EXPECT_GE(plates[2].x - plates[1].Max().x, 40.0f);
}

TEST_F(GameScreenTest, HoldingATrayTilePicksItEvenAfterTheFingerMovedAndACancelBringsTheTrayBack) {
    Open();
    Offer({"Single", "Pair"});
    Frames(30);
    Btn_Tile& pair = *TrayTiles()[1];
    const glm::vec2 at = Centre(pair.GetGameObject());
    Press(at);
    Frames(3);
    EXPECT_FALSE(camera->canRotate) << "a drag from the tray does not orbit";
    // Movement in the middle of a hold must not end it: three frames before and five after are
    // enough to pick the tile.
    Move(at + glm::vec2(0.0f, 60.0f));
    Frames(5);
    EXPECT_EQ(placement->PlacementState(), PlacementStates::Placing);
    EXPECT_TRUE(camera->canRotate);
    EXPECT_FALSE(tray->Grid()->GetGameObject().ActiveSelf());
    Frames(30);
    EXPECT_LT(TrayY(), -400.0f);
    EXPECT_FALSE(tray->btn_UndoColorTween->GetGameObject().ActiveSelf());

    // Turned out of place on purpose, so the 0 expected at the end shows that the returning tray
    // sets the angle anew.
    pair.pivot->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    Lift(at + glm::vec2(0.0f, 60.0f));
    // False reports a placement that was given up. The tray has to slide back, and undo returns at
    // the dimmed 0.4, since nothing was placed.
    EventsManager::EndPlacement.Raise(false);
    Frames(30);
    EXPECT_TRUE(tray->Grid()->GetGameObject().ActiveSelf());
    EXPECT_NEAR(TrayY(), 0.0f, 1e-3f);
    EXPECT_TRUE(tray->btn_UndoColorTween->GetGameObject().ActiveSelf());
    EXPECT_NEAR(UndoAlpha(), 0.4f, 1e-4f);
    EXPECT_NEAR(PivotZ(pair), 0.0f, 1e-3f);
}

TEST_F(GameScreenTest, DuringAPlacementTheRightStickStillTurnsTheView) {
    Open();
    Offer({"Single"});
    Frames(30);
    const glm::vec2 at = Centre(TrayTiles()[0]->GetGameObject());
    Press(at);
    // Twelve frames without movement make this a hold, so the tile is carried when the stick is
    // pushed.
    Frames(12);
    ASSERT_EQ(placement->PlacementState(), PlacementStates::Placing);
    const float before = camera->RelativeRotation();
    Fingers().FeedRightStick({1.0f, 0.0f});
    Frames(10);
    EXPECT_GT(std::abs(camera->RelativeRotation() - before), 1.0f) << "the stick turns the view around a carried tile";
    Fingers().FeedRightStick({0.0f, 0.0f});
    Lift(at);
    Frames(2);
}

TEST_F(GameScreenTest, DesktopKeysOpenTheMenuUndoWhenOfferedAndTurnTheTile) {
    Open();
    Offer({"Single"});
    Key(engine::KeyCode::Escape);
    EXPECT_TRUE(screen->MenuOpened());
    EXPECT_TRUE(screen->gameSettingsPage->ActiveSelf());
    Key(engine::KeyCode::Escape);
    EXPECT_FALSE(screen->MenuOpened());
    // The menu reads as closed at once, while its page is given 30 frames to go.
    Frames(30);
    EXPECT_FALSE(screen->gameSettingsPage->ActiveSelf());

    RaiseCounter undos;
    EventsManager::Undo.Add(&undos, &RaiseCounter::Hear);
    // Nothing has been placed, so Z must do nothing. The bare TilePlaced that follows, even with
    // no slots, is enough to make undo available.
    Key(engine::KeyCode::Z);
    EXPECT_EQ(undos.count, 0);
    EventsManager::TilePlaced.Raise({});
    Key(engine::KeyCode::Z);
    EXPECT_EQ(undos.count, 1);

    // R and a right click turn the next placement by one step each.
    Key(engine::KeyCode::R);
    Fingers().FeedMouseButton(1, true);
    Frames(1);
    Fingers().FeedMouseButton(1, false);
    Frames(1);
    // Two steps of 60 make 120, so the key and the mouse button add to the same turn.
    EXPECT_FLOAT_EQ(placement->TileRotation(), 120.0f);
}

TEST_F(GameScreenTest, TheLevelsEndSwapsTheGamePageForTheEndPage) {
    Open();
    Frames(45);
    EventsManager::LevelCompleted.Raise();
    // Read with no frame in between, so the pages must be swapped while the event is handled.
    EXPECT_TRUE(screen->endGamePage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen->endGamePageTutorial->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen->gamePage->ActiveSelf());
    EXPECT_FALSE(screen->rotateTileButton->ActiveInHierarchy());
    // Restart covers the screen first.
    screen->OnRestartLevelClick();
    EXPECT_TRUE(screen->blackPanelTweener->GetGameObject().ActiveSelf());
    Frames(45);
    // The panel is active at once but needs time to become opaque, the reverse of the fade at the
    // level's start.
    EXPECT_NEAR(screen->blackPanelTweener->LerpColor().a, 1.0f, 1e-4f);
}

TEST_F(GameScreenTest, ATutorialWithOnlyHiddenQuestsEndsOnItsOwnPage) {
    worlds.Level(0, 0).mode = GameModes::Tutorial;
    for (int q = 0; q < 3; ++q) worlds.Hide(0, 0, q);
    Open();
    // The test announces the board's setup by hand, ahead of the level's end, as it builds no
    // board itself.
    EventsManager::GridSetup.Raise();
    EventsManager::LevelCompleted.Raise();
    EXPECT_TRUE(screen->endGamePageTutorial->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen->endGamePage->GetGameObject().ActiveSelf());
}

// The tray's look and its rotate button by the level's mode and rotation switch.
struct TrayLook {
    const char* name;
    GameModes mode;
    bool rotationDisabled;
    // UI_PanelTutorial is expected only when both hold: the mode is Tutorial and rotation is off.
    const char* traySprite;
    // True in the cases below exactly where rotation is off, whatever the mode.
    bool rotateGreyed;
    // gtest finds this through argument-dependent lookup and prints the name of the case instead
    // of the bytes of the struct.
    friend void PrintTo(const TrayLook& look, std::ostream* out) { *out << look.name; }
};

// WithParamInterface adds the parameter to a fixture that already derives from testing::Test;
// TestWithParam would bring in a second base of that type.
class GameScreenTrayLookTest : public GameScreenTest, public ::testing::WithParamInterface<TrayLook> {};

// RotateTileInput passes a direction, so its listener needs a Hear that takes one.
struct TurnCounter {
    int count = 0;
    void Hear(std::int32_t /*direction*/) { ++count; }
};

TEST_P(GameScreenTrayLookTest, ATutorialWithoutRotationTeachesOnItsOwnTrayAndNoLevelOffersADeadRotateButton) {
    const TrayLook& look = GetParam();
    auto& sprites = runtime.Get<engine::SpriteRegistry>();
    auto texture = sprites.AddTexture("tray-test", {4, 4});
    // Both panels are registered before the screen is built, so either can be chosen and then told
    // apart by name.
    for (const char* name : {"UI_Panel", "UI_PanelTutorial"}) sprites.AddSprite(name, texture);
    worlds.Level(0, 0).mode = look.mode;
    worlds.Level(0, 0).rotationDisabled = look.rotationDisabled;
    RaiseCounter clicks;
    EventsManager::SFX_ButtonClick.Add(&clicks, &RaiseCounter::Hear);
    TurnCounter turns;
    EventsManager::RotateTileInput.Add(&turns, &TurnCounter::Hear);
    Open();
    Offer({"Pair"});
    Frames(30);
    const auto* panel = tray->GetGameObject().GetComponent<engine::Image>();
    ASSERT_TRUE(panel && panel->sprite);
    EXPECT_EQ(panel->sprite->name, look.traySprite);

    engine::GameObject& rotate = *screen->rotateTileButton;
    EXPECT_TRUE(rotate.ActiveInHierarchy());
    EXPECT_EQ(rotate.GetComponent<UI_Button>()->Interactable(), !look.rotateGreyed);
    EXPECT_NEAR(rotate.GetComponent<engine::CanvasGroup>()->Alpha(), look.rotateGreyed ? UI_Game::kDisabledAlpha : 1.0f,
                1e-4f);
    // A greyed button has to ignore the tap entirely, with neither a click sound nor a turn;
    // otherwise one tap gives exactly one of each.
    Tap(Centre(rotate), 5);
    EXPECT_EQ(clicks.count, look.rotateGreyed ? 0 : 1);
    EXPECT_EQ(turns.count, look.rotateGreyed ? 0 : 1);
}

// Covers both modes with rotation on and off. The last argument makes each case's name the suffix
// of its test, so the names have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Levels, GameScreenTrayLookTest,
                         ::testing::Values(TrayLook{"Turning", GameModes::DefaultCSV, false, "UI_Panel", false},
                                           TrayLook{"FixedTiles", GameModes::DefaultCSV, true, "UI_Panel", true},
                                           TrayLook{"TutorialTurning", GameModes::Tutorial, false, "UI_Panel", false},
                                           TrayLook{"TutorialFixedTiles", GameModes::Tutorial, true, "UI_PanelTutorial",
                                                    true}),
                         [](const ::testing::TestParamInfo<TrayLook>& info) { return std::string(info.param.name); });

} // namespace
