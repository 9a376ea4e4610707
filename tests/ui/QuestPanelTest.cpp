/*
 * Checks a level's quest panel: its buttons, the tooltip they share, the progress fill, the marks
 * on new quests and the button that ends the level. The fixture puts three quests into the level,
 * and Open() starts the game if needed, builds the panel and raises GridSetup, on which the
 * buttons are made. Changes to quests, screen or save files therefore come before Open(). After
 * that a test calls the click handler, taps the screen or raises events, and reads the elements
 * and the two event records.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LevelScreenFixture.h"
#include "core/HexagonData.h"
#include "core/PlayerSaveData.h"
#include "core/QuestData_Pathfinder.h"
#include "core/QuestData_Placement.h"
#include "core/QuestData_Terraformer.h"
#include "core/SaveManager.h"
#include "engine/Screen.h"
#include "ui/Btn_Quest.h"
#include "ui/InterfaceBuilder.h"
#include "ui/QuestPanelLayout.h"
#include "ui/UI_Quests.h"

using namespace quillmere;

namespace {

class QuestPanelTest : public LevelScreenFixture {
protected:
    QuestPanelTest() {
        meadow.questName = "Green Meadow";
        meadow.questIcon = "Quest_Grass";
        meadow.hexType = &grass;
        grove.questName = "Wet Grove";
        grove.contiguousRequired = {&forest, &water};
        grove.surroundedRequired = {&grass};
        everything.questName = "Full Board";
        everything.fillAll = true;
        // The three differ on purpose: one type to place, a group with a surrounding type, and a
        // full board without a type. Their order matters too, since the tooltip leans by a quest's
        // index. The number is the size shown to the player: 5 appears as "5" on the button and
        // "x5" in the legend.
        level().quests = {Quest(&meadow, 5, false), Quest(&grove, 4, false), Quest(&everything, 1, false)};
        EventsManager::QuestTooltipUpdate.Add(this, &QuestPanelTest::OnQuestTooltip);
        EventsManager::SFX_QuestCompleted.Add(&celebrations, &RaiseCounter::Hear);
    }

    LevelData& level() { return worlds.Level(0, 0); }
    // Refers to the level's own entry, because buttons are matched by its address. Growing or
    // shrinking the list after Open() could leave the buttons pointing at old entries.
    const Quest& QuestAt(int index) { return level().quests[static_cast<std::size_t>(index)]; }

    // The panel over a stand-in tray grid, with its buttons made by the board's set-up.
    void Open() {
        // A test may have started the game already, for example to write save files after the
        // first launch; it must not be started twice.
        if (!GameManager::Instance()) StartGame(0);
        engine::GameObject& screen = Instance("GameScreen", [this](engine::GameObject& root) {
            tray = &InterfaceBuilder::Element(root, "grd_Tiles", {{0.5f, 0.0f}, {0.0f, 200.0f}, {800.0f, 300.0f}});
            quests = &QuestPanelLayout::Build(root, tray);
        });
        (void)screen;
        // Gives the new panel a frame before GridSetup is raised, as an event reaches only those
        // already listening.
        Frames(1);
        EventsManager::GridSetup.Raise();
        Frames(1);
    }

    // Looks a button up by its quest and not by position, because hidden quests have no button and
    // shift the later ones forward. A miss is recorded as a failure, and the first button is
    // returned only because a reference is needed, so the list must not be empty.
    Btn_Quest& ButtonFor(int index) {
        for (const auto& button : quests->questButtons)
            if (button && button->Quest() == &QuestAt(index)) return *button;
        ADD_FAILURE() << "no button for quest " << index;
        return *quests->questButtons.front();
    }
    // Corners 0 and 2 lie opposite each other, so their average is the middle: (100, 200) and
    // (300, 260) give (200, 230).
    glm::vec2 ScreenCentre(const engine::GameObject& object) {
        const auto corners = object.GetComponent<engine::RectTransform>()->ScreenCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    // Frames run between press and lift, so that the two are seen as separate steps of one tap.
    void TapAt(glm::vec2 at) {
        Press(at);
        Frames(2);
        Lift(at);
        Frames(2);
    }
    float TooltipX() { return quests->tooltipPanel->GetTransform().Position().x; }
    float ButtonX(int index) { return ButtonFor(index).GetTransform().Position().x; }
    void OnQuestTooltip(bool shown) { tooltipReports.push_back(shown); }
    // Reads the legend's lines in child order. Rows being destroyed are skipped, as they can still
    // hang under the panel after it was filled for another quest.
    std::vector<std::string> Legends(const engine::Ref<engine::GameObject>& panel) {
        std::vector<std::string> lines;
        for (const auto& child : panel->Children())
            if (!child->IsDestroying()) lines.push_back(child->GetComponentInChildren<engine::Text>(true)->text);
        return lines;
    }

    HexagonData grass{"Grass"};
    HexagonData forest{"Forest"};
    HexagonData water{"Water"};
    QuestData_Placement meadow{"meadow"};
    QuestData_Terraformer grove{"grove"};
    QuestData_Placement everything{"everything"};
    engine::GameObject* tray = nullptr;
    UI_Quests* quests = nullptr;
    // One entry per report in the order they came, so tests can check the sequence and not just
    // the last state.
    std::vector<bool> tooltipReports;
    RaiseCounter celebrations;
};

TEST_F(QuestPanelTest, HiddenQuestsGetNoButtonAndTooltipsLeanByTheQuestsPlace) {
    level().quests[0].isHidden = true;
    grass.hexName = "Grass";
    Open();
    ASSERT_EQ(quests->questButtons.size(), 2u);
    EXPECT_EQ(quests->questButtons[0]->Quest(), &QuestAt(1));
    // Quest 1 has the first button here, yet its tooltip does not lean: the hidden quest 0 still
    // counts for the place. Quest 2, the last, leans left by the full offset.
    quests->OnQuestButtonClick(ButtonFor(1), QuestAt(1));
    EXPECT_NEAR(TooltipX(), ButtonX(1), 1e-3f);
    quests->OnQuestButtonClick(ButtonFor(2), QuestAt(2));
    EXPECT_NEAR(TooltipX(), ButtonX(2) - quests->offsetTooltipPanel, 1e-3f);
    // The pointer lines up with the tapped button whatever the shift.
    const TransformTweenData& pointer = quests->tooltipOrigin->GetPosition(0);
    // The panel moved left by the offset, so the pointer moves right by as much. Both ends of its
    // animation are shifted, or it would drift off the button while playing.
    EXPECT_NEAR(pointer.origin.x, quests->offsetTooltipPanel, 1e-3f);
    EXPECT_NEAR(pointer.target.x, quests->offsetTooltipPanel, 1e-3f);
}

TEST_F(QuestPanelTest, TheFirstQuestsTooltipLeansRightAndTheShiftFollowsTheScreenScale) {
    // Half of 1080 by 1920, so the interface is scaled by 0.5 and an offset of 100 units would
    // move the tooltip 50 pixels.
    engine::Screen::Current().SetSize(540, 960);
    Open();
    quests->OnQuestButtonClick(ButtonFor(0), QuestAt(0));
    EXPECT_NEAR(TooltipX(), ButtonX(0) + quests->offsetTooltipPanel * 0.5f, 1e-3f);
}

TEST_F(QuestPanelTest, ALonelyFirstQuestsTooltipStaysInsideTheSafeArea) {
    level().quests[1].isHidden = true;
    level().quests[2].isHidden = true;
    // A notch takes 40 pixels off the right.
    engine::Screen::Current().SetSafeArea({0.0f, 0.0f, 1040.0f, 1920.0f});
    Open();
    ASSERT_EQ(quests->questButtons.size(), 1u);
    quests->OnQuestButtonClick(ButtonFor(0), QuestAt(0));
    // Lets the opening animation finish, so the rectangle is measured at full size.
    Frames(30);
    const engine::Rect tooltip = quests->tooltipPanel->ScreenRect();
    EXPECT_GE(tooltip.x, 0.0f);
    EXPECT_LE(tooltip.Max().x, 1040.0f + 0.5f);
    // Still pointing at its button.
    const TransformTweenData& pointer = quests->tooltipOrigin->GetPosition(0);
    // The pointer's position is relative to the panel, so the sum of the two must be the button's
    // place, even after the panel was pushed back inside.
    EXPECT_NEAR(quests->tooltipPanel->GetTransform().Position().x + pointer.origin.x, ButtonX(0), 1e-2f);
}

TEST_F(QuestPanelTest, APathQuestsTooltipSaysWhichFlagMarksWhichEnd) {
    QuestData_Pathfinder road{"road"};
    road.questName = "Road to the Mill";
    road.hexType = &grass;
    road.startName = "the farm";
    road.endName = "the mill";
    // Replaced before Open(), since the buttons are made from the list as it stands then.
    level().quests[1] = Quest(&road, 6, false);
    Open();
    quests->OnQuestButtonClick(ButtonFor(1), QuestAt(1));
    const std::string& words = quests->questDescription->text;
    EXPECT_EQ(words.rfind(QuestAt(1).QuestDescription(), 0), 0u) << "the quest's own sentence first";
    EXPECT_NE(words.find("The red flag marks the farm, the gold flag the mill."), std::string::npos) << words;
    // Moving to a quest without flags has to rewrite the whole description; a sentence left from
    // the path quest would show up here.
    quests->OnQuestButtonClick(ButtonFor(0), QuestAt(0));
    EXPECT_EQ(quests->questDescription->text, QuestAt(0).QuestDescription()) << "other quests have no flags";
}

TEST_F(QuestPanelTest, ASecondTapClosesTheTooltipAndAnotherButtonTakesItOver) {
    Open();
    Btn_Quest& meadowButton = ButtonFor(0);
    quests->OnQuestButtonClick(meadowButton, QuestAt(0));
    EXPECT_EQ(quests->TooltipActiveButton(), &meadowButton);
    // The tray gives way while a tooltip is open, and the cancel button takes its place to catch
    // taps outside.
    EXPECT_FALSE(tray->ActiveSelf());
    EXPECT_TRUE(quests->cancelTooltipButton->ActiveSelf());
    quests->OnQuestButtonClick(meadowButton, QuestAt(0));
    EXPECT_EQ(quests->TooltipActiveButton(), nullptr);
    EXPECT_TRUE(tray->ActiveSelf());
    EXPECT_FALSE(quests->cancelTooltipButton->ActiveSelf());
    EXPECT_EQ(tooltipReports, (std::vector<bool>{true, false}));

    quests->OnQuestButtonClick(meadowButton, QuestAt(0));
    quests->OnQuestButtonClick(ButtonFor(1), QuestAt(1));
    EXPECT_EQ(quests->TooltipActiveButton(), &ButtonFor(1));
    // Taking the tooltip over reports true again with no false in between: open, close, open, take
    // over. Listeners must cope with two true reports in a row.
    EXPECT_EQ(tooltipReports, (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(quests->questTitle->text, "Wet Grove");
}

TEST_F(QuestPanelTest, RealTapsOpenTheTooltipAndATapOutsideClosesIt) {
    Open();
    TapAt(ScreenCentre(ButtonFor(1).GetGameObject()));
    EXPECT_EQ(quests->TooltipActiveButton(), &ButtonFor(1));
    Frames(30);
    EXPECT_NEAR(quests->tooltipPanel->LocalScale().x, 1.0f, 1e-3f);
    TapAt({540.0f, 200.0f});
    // The tooltip stops being active at once, while the panel still needs frames to shrink; that
    // is why the scale is checked later.
    EXPECT_EQ(quests->TooltipActiveButton(), nullptr);
    Frames(30);
    EXPECT_NEAR(quests->tooltipPanel->LocalScale().x, 0.0f, 1e-3f);
    EXPECT_EQ(tooltipReports, (std::vector<bool>{true, false}));
}

TEST_F(QuestPanelTest, TheFillEasesToNineTenthsOfTheProgressAndCelebratesOnce) {
    Open();
    Btn_Quest& button = ButtonFor(0);
    EventsManager::QuestProgressUpdate.Raise(QuestAt(0), 0.5f);
    Frames(64);
    // Half of the progress fills 0.5 * 0.9 = 0.45 on each side, once the easing has had its
    // frames.
    EXPECT_NEAR(button.questCompletionFillerLeft->Range(), 0.45f, 1e-5f);
    EXPECT_NEAR(button.questCompletionFillerRight->Range(), 0.45f, 1e-5f);
    EXPECT_EQ(celebrations.count, 0);
    // Reports of other quests leave this button alone.
    EventsManager::QuestProgressUpdate.Raise(QuestAt(1), 1.0f);
    // This celebration belongs to quest 1, so the next count of 2 means quest 0 celebrated for
    // itself.
    EXPECT_EQ(celebrations.count, 1);
    // Progress beyond the goal is held at 1: the fill ends at 0.9 and not at 1.4 * 0.9 = 1.26.
    EventsManager::QuestProgressUpdate.Raise(QuestAt(0), 1.4f);
    Frames(64);
    EXPECT_NEAR(button.questCompletionFillerLeft->Range(), 0.9f, 1e-5f);
    EXPECT_EQ(celebrations.count, 2);
    EXPECT_EQ(quests->questCompletedTextFeedback->text, "Green Meadow Completed");
    EXPECT_FALSE(button.img_NewQuest->GetGameObject().ActiveSelf());
    // The quest is already complete, so a further full report must not celebrate again.
    EventsManager::QuestProgressUpdate.Raise(QuestAt(0), 1.0f);
    EXPECT_EQ(celebrations.count, 2);
}

TEST_F(QuestPanelTest, LegendsNameTheGroupTheSurroundingTypesAndThePlacementType) {
    // The legend builds its sprite tags from these names, so they have to be set before a tooltip
    // is opened.
    grass.hexName = "Grass";
    forest.hexName = "Forest";
    water.hexName = "Water";
    Open();
    quests->OnQuestButtonClick(ButtonFor(1), QuestAt(1));
    // Types that count as one group are joined by a slash, and the size follows the last of them:
    // 4 tiles of either kind. Surrounding types say "any" instead of a number.
    EXPECT_EQ(Legends(quests->hexLegendPanel_Contiguous),
              (std::vector<std::string>{"<sprite name=Forest> /", "<sprite name=Water> x4"}));
    EXPECT_EQ(Legends(quests->hexLegendPanel_SurroundedAndAdjacent),
              std::vector<std::string>{"<sprite name=Grass> any"});
    EXPECT_TRUE(Legends(quests->hexLegendPanel_ContiguousOnly).empty());
    quests->OnQuestButtonClick(ButtonFor(0), QuestAt(0));
    // The panels are shared by the quests, so the lines of the previous one must be gone.
    EXPECT_TRUE(Legends(quests->hexLegendPanel_Contiguous).empty());
    EXPECT_EQ(Legends(quests->hexLegendPanel_ContiguousOnly), std::vector<std::string>{"<sprite name=Grass> x5"});
    // A board-filling quest without a type has no legend.
    quests->OnQuestButtonClick(ButtonFor(2), QuestAt(2));
    EXPECT_TRUE(Legends(quests->hexLegendPanel_ContiguousOnly).empty());
}

TEST_F(QuestPanelTest, QuestsThePlayerHasMetCarryNoNewMark) {
    // The game's first launch makes the save files, so the player's is written after it.
    StartGame(0);
    PlayerSaveData player;
    // Met quests are remembered by name. "Wet Grove" is quest 1, so that button loses its mark
    // while quest 0 keeps it.
    player.encounteredQuest.Add("Wet Grove");
    ASSERT_TRUE(SaveManager().Save(player, SaveManager::PlayerFileName, ""));
    Open();
    EXPECT_TRUE(ButtonFor(0).img_NewQuest->GetGameObject().ActiveSelf());
    EXPECT_TRUE(ButtonFor(0).newQuestsTweener->IsPlaying());
    EXPECT_FALSE(ButtonFor(1).img_NewQuest->GetGameObject().ActiveSelf());
    EXPECT_EQ(ButtonFor(0).questSizeText->text, "5");
    EXPECT_EQ(ButtonFor(1).questSizeText->text, "4");
}

TEST_F(QuestPanelTest, QuestsMetInARunWhosePlayerFileCannotBeReadCarryNoNewMarkEither) {
    const SaveManager saves;
    ASSERT_TRUE(saves.Save(WorldSaveData(7, true), SaveManager::WorldFileName, "0"));
    // A folder in its place: the file cannot be read, so it is not written this run.
    std::filesystem::create_directories(saves.PathOf(SaveManager::PlayerFileName, ""));
    GameManager& game = StartGame(0);
    // Ending the level counts its quests as met. As the result could not be saved, the missing
    // marks below can only come from what the running game remembers.
    EventsManager::LevelCompleted.Raise();
    ASSERT_FALSE(game.ResultSaved());
    Open();
    for (int quest = 0; quest < 3; ++quest)
        EXPECT_FALSE(ButtonFor(quest).img_NewQuest->GetGameObject().ActiveSelf()) << quest;
}

TEST_F(QuestPanelTest, TheWeatherTooltipClosesTheQuestTooltipAndBringsTheTrayBack) {
    Open();
    quests->OnQuestButtonClick(ButtonFor(0), QuestAt(0));
    // A report that the weather tooltip closed must leave the quest tooltip open; only its opening
    // closes this one.
    EventsManager::WeatherTooltipUpdate.Raise(false);
    EXPECT_NE(quests->TooltipActiveButton(), nullptr);
    EventsManager::WeatherTooltipUpdate.Raise(true);
    EXPECT_EQ(quests->TooltipActiveButton(), nullptr);
    EXPECT_TRUE(tray->ActiveSelf());
    EXPECT_EQ(tooltipReports, (std::vector<bool>{true, false}));
}

TEST_F(QuestPanelTest, TheCompleteLevelButtonAsksFirstAndASecondTapWhileAskedEndsTheLevel) {
    RaiseCounter ended;
    EventsManager::LevelCompleted.Add(&ended, &RaiseCounter::Hear);
    Open();
    // The question hangs under the button it belongs to, so its parent is the place to tap.
    const glm::vec2 button = ScreenCentre(quests->completeLevelQuestion->GetTransform().Parent()->GameObjectRef());
    EXPECT_FALSE(quests->completeLevelQuestion->ActiveSelf());
    TapAt(button);
    EXPECT_EQ(ended.count, 0) << "one tap only asks";
    ASSERT_TRUE(quests->completeLevelQuestion->ActiveSelf());
    EXPECT_EQ(quests->completeLevelQuestion->GetComponentInChildren<engine::Text>()->text, "Finish level?");

    // Unanswered, the question goes away and the next tap asks again.
    Frames(static_cast<int>(quests->completeLevelConfirmSeconds / kFrame) + 2);
    EXPECT_FALSE(quests->completeLevelQuestion->ActiveSelf());
    // The earlier tap has expired, so this one only asks again and the following one ends the
    // level.
    TapAt(button);
    EXPECT_EQ(ended.count, 0);
    TapAt(button);
    EXPECT_EQ(ended.count, 1);
    EXPECT_FALSE(quests->completeLevelQuestion->ActiveSelf());
}

} // namespace
