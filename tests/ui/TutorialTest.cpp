/*
 * Drives the level screen's tutorial through global events and checks which hint is on screen and
 * whether the camera may orbit. Open prepares the level, the camera and the screen, and after one
 * frame the first hint is up. A test then raises events; one that matches the current hint moves
 * the tutorial on, and answering the last hint puts it to sleep. Parameterized cases cover
 * tutorials that sleep from their first frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelScreenFixture.h"
#include "core/EventsManager.h"
#include "core/TileData.h"
#include "tiles/CameraManager.h"
#include "tiles/Tile.h"
#include "ui/GameScreenLayout.h"
#include "ui/UI_Tutorial.h"

namespace quillmere {
namespace {

using Type = UI_Tutorial::TutorialEventType;

// The game screen of the first level, made a tutorial with the hints a test
// gives, over a camera service that starts free to orbit.
class TutorialTest : public LevelScreenFixture {
protected:
    void Open(const std::vector<std::string>& hints, GameModes mode = GameModes::Tutorial) {
        // The level is edited before the screen is created from it, and the camera exists before
        // the tutorial's first frame, which blocks it when a tutorial runs.
        worlds.Level(0, 0).mode = mode;
        worlds.Level(0, 0).tutorialHints = hints;
        StartGame(0);
        camera = &runtime.CreateObject("CameraManager").AddComponent<CameraManager>();
        tutorial = runtime.Instantiate(GameScreenLayout::Screen()).GetComponentInChildren<UI_Tutorial>(true);
        ASSERT_NE(tutorial, nullptr);
        Frames(1);
    }

    // Which hints are on screen, in order.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        // A null entry counts as hidden, so the result keeps one value per entry and its positions
        // match the order given to Open.
        for (const auto& hint : tutorial->tutorialObject) shown.push_back(hint && hint->ActiveSelf());
        return shown;
    }

    void PickTile() {
        const Tile tile(single, {});
        EventsManager::TileSelected.Raise(tile);
    }

    TileData single{"Single"};
    CameraManager* camera = nullptr;
    UI_Tutorial* tutorial = nullptr;
};

TEST_F(TutorialTest, EachHintWaitsForItsOwnActionAndTheLastOneFreesTheCamera) {
    Open({"TILE", "ROTATION", "PLACEMENT"});
    EXPECT_TRUE(tutorial->enabledTutorial);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(camera->canRotate);

    // Rotating is the second hint's action, so while TILE is up it changes nothing: the index
    // stays 0.
    EventsManager::RotateTileInput.Raise(-1);
    EXPECT_EQ(tutorial->currentTutorialIndex, 0);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));

    PickTile();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EventsManager::RotateTileInput.Raise(-1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(camera->canRotate);

    EventsManager::TilePlaced.Raise({});
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(tutorial->enabledTutorial);
    EXPECT_FALSE(tutorial->Enabled());
    EXPECT_TRUE(camera->canRotate);
}

TEST_F(TutorialTest, WhileATileIsCarriedTheHintsCardWaitsAtTheFootOfTheScreen) {
    Open({"TILE", "PLACEMENT"});
    PickTile();
    engine::GameObject* hint = tutorial->CurrentHint();
    ASSERT_NE(hint, nullptr);
    engine::RectTransform* card = nullptr;
    for (engine::RectTransform* part : hint->GetComponentsInChildren<engine::RectTransform>(true))
        if (part->GetGameObject().Name() == UI_Tutorial::kCardName) card = part;
    ASSERT_NE(card, nullptr);
    // The card pops in: its centre, not its corners, says where it stands.
    auto centre = [card] { return (card->ScreenRect().Min() + card->ScreenRect().Max()) * 0.5f; };
    // Measured before the carry begins. The lambda reads the rectangle anew on each call, so the
    // later calls can be compared with this resting place.
    const glm::vec2 home = centre();
    ASSERT_GT(home.y, 960.0f) << "the placement hint sits over the board";

    EventsManager::BeginPlacement.Raise();
    Frames(30);
    EXPECT_LT(card->ScreenRect().Max().y, 420.0f) << "where the tray was, below the board";
    EventsManager::EndPlacement.Raise(false);
    Frames(1);
    EXPECT_NEAR(centre().x, home.x, 0.5f);
    EXPECT_NEAR(centre().y, home.y, 0.5f);
}

TEST_F(TutorialTest, OnceAsleepItNeverHearsAnotherAction) {
    Open({"UNDO"});
    // Taken while the tutorial still listens. UNDO is its only hint, so one Undo ends it and
    // exactly one listener must drop out.
    const std::size_t listeners = EventsManager::TouchInputUp.Count();
    EventsManager::Undo.Raise();
    EXPECT_EQ(EventsManager::TouchInputUp.Count(), listeners - 1);

    // The camera is freed by hand because a tutorial still listening would block it on the lifted
    // finger, and a second Undo could push the index past 1.
    camera->SetRotationState(true);
    EventsManager::TouchInputUp.Raise();
    EventsManager::Undo.Raise();
    EXPECT_TRUE(camera->canRotate);
    EXPECT_EQ(tutorial->currentTutorialIndex, 1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false}));
}

TEST_F(TutorialTest, OpeningAndClosingAQuestTooltipBothCount) {
    // Two equal hints in a row show that true answers the first and false the second; if opening
    // alone counted, the second would stay up.
    Open({"QUEST", "QUEST", "TOUCH"});
    EventsManager::QuestTooltipUpdate.Raise(true);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EventsManager::QuestTooltipUpdate.Raise(false);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
}

// A tray tile's tap frees the camera; the lifted finger after it blocks it
// again while a hint is up, and the hint stays.
TEST_F(TutorialTest, EveryLiftedFingerBlocksTheCameraAgain) {
    Open({"PLACEMENT", "TOUCH"});
    camera->SetRotationState(true);
    EventsManager::TouchInputUp.Raise();
    EXPECT_FALSE(camera->canRotate);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false}));

    EventsManager::TilePlaced.Raise({});
    camera->SetRotationState(true);
    // Now TOUCH is the current hint, so the same event that only blocked the camera above answers
    // it, ends the tutorial and leaves the camera free.
    EventsManager::TouchInputUp.Raise();
    EXPECT_TRUE(camera->canRotate);
    EXPECT_FALSE(tutorial->enabledTutorial);
}

struct SleepingCase {
    // Becomes the suffix of the test's name, so labels must be unique and hold no spaces.
    const char* label;
    GameModes mode;
    std::vector<std::string> hints;
};

class TutorialSleepTest : public TutorialTest, public ::testing::WithParamInterface<SleepingCase> {};

TEST_P(TutorialSleepTest, SleepsOnItsFirstFrameWithoutInstancingAnything) {
    Open(GetParam().hints, GetParam().mode);
    EXPECT_FALSE(tutorial->enabledTutorial);
    EXPECT_FALSE(tutorial->Enabled());
    EXPECT_TRUE(tutorial->tutorialObject.empty());
    EXPECT_EQ(tutorial->GetGameObject().GetTransform().ChildCount(), 0);
    EXPECT_TRUE(camera->canRotate);
    PickTile();
    EXPECT_EQ(tutorial->CurrentHint(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, TutorialSleepTest,
                         ::testing::Values(SleepingCase{"OtherMode", GameModes::DefaultCSV, {"TILE", "PLACEMENT"}},
                                           SleepingCase{"Puzzle", GameModes::Puzzle, {"TILE"}},
                                           SleepingCase{"NoHints", GameModes::Tutorial, {}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(TutorialActions, NamesReadBackAsTheirActions) {
    // Values 0 to 5 must survive the trip to a name and back. 6 has an empty name, and the lookup
    // minds the case: "tile" finds nothing.
    for (int value = 0; value <= 5; ++value) {
        const auto type = static_cast<Type>(value);
        EXPECT_EQ(UI_Tutorial::TypeNamed(UI_Tutorial::NameOf(type)), type);
    }
    EXPECT_FALSE(UI_Tutorial::TypeNamed("tile").has_value());
    EXPECT_TRUE(UI_Tutorial::NameOf(static_cast<Type>(6)).empty());
}

} // namespace
} // namespace quillmere
