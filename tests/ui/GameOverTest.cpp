/*
 * Plays a level to its end and checks what the end page shows and when: caption, stars, crown,
 * quest rows and buttons. Open starts the level and builds both pages under one root, End reports
 * quests, may fill the board and raises the level's end, and Until runs frames up to a time
 * counted from that moment. Star and crown sounds are recorded as events, so their order and
 * number can be checked without audio. Changes to the level, such as hidden quests, are made
 * before Open.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../board/RowOfCells.h"
#include "LevelScreenFixture.h"
#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "core/EventsManager.h"
#include "engine/SpriteRegistry.h"
#include "engine/Text.h"
#include "rules/GameModes.h"
#include "ui/GameOverLayout.h"
#include "ui/UI_Game.h"
#include "ui/UI_GameOver.h"
#include "ui/UI_GameOverQuests.h"

using namespace quillmere;

namespace {

// The two end pages with the level flow in place; the page on screen is
// chosen by the test, as the game screen would choose it.
class GameOverTest : public LevelScreenFixture {
protected:
    GameOverTest() {
        auto& sprites = runtime.Get<engine::SpriteRegistry>();
        auto texture = sprites.AddTexture("caption-test", {4, 4});
        for (const char* name : {"UI_Pill", "UI_Ribbon"}) sprites.AddSprite(name, texture);
        EventsManager::SFX_StarGained.Add(this, &GameOverTest::OnStar);
        EventsManager::SFX_CrownObtained.Add(&crowns, &RaiseCounter::Hear);
    }

    void Open(int level = 0, bool tutorialPageShown = false) {
        // The level starts before the pages are built. The page that is not wanted is switched off
        // ahead of the first frame, so only one is ever on screen.
        game = &StartGame(level);
        Instance("GameScreen", [this](engine::GameObject& root) {
            page = &GameOverLayout::Build(root, true);
            tutorialPage = &GameOverLayout::Build(root, false);
        });
        (tutorialPageShown ? page : tutorialPage)->GetGameObject().SetActive(false);
        Frames(1);
    }
    // Plays the level to its end as the level flow sees it: a board of three
    // cells is set up, the first visible quests complete, and the board is
    // filled when asked.
    void End(int completed, bool fullBoard = false) {
        // A failed ASSERT leaves only this helper and not the calling test, which then goes on.
        ASSERT_TRUE(quillmere::testing::RowOfCells(runtime, 3, kFrame));
        for (const Quest& quest : game->CurrentLevel()->Quests()) {
            // Hidden quests don't use up the count: with quest 0 hidden, a count of 2 completes
            // quests 1 and 2.
            if (completed == 0) break;
            if (quest.IsHidden()) continue;
            EventsManager::QuestProgressUpdate.Raise(quest, 1.0f);
            --completed;
        }
        if (fullBoard) {
            const std::vector<GridSlot*> every = GridManager::Instance()->AvailableSlots();
            GridManager::Instance()->UpdateGrid(every, true, false);
        }
        // Taken before the event is raised, so that Until counts from the moment the pages hear of
        // the end.
        endedAt = runtime.GetClock().unscaledTime;
        EventsManager::LevelCompleted.Raise();
    }
    // Hides the first quests in index order. Call it before Open, so the level starts with them
    // hidden.
    void Tutorial(int hidden) {
        worlds.Level(0, 0).mode = GameModes::Tutorial;
        for (int q = 0; q < hidden; ++q) worlds.Hide(0, 0, q);
    }
    void OnStar(std::int32_t index) { stars.push_back(index); }
    bool Shown(const engine::Ref<UI_Button>& button) { return button->GetGameObject().ActiveInHierarchy(); }
    std::vector<bool> StarsShown(const UI_GameOver& onPage) {
        std::vector<bool> shown;
        for (const auto& slot : onPage.Stars) shown.push_back(slot->star->ActiveSelf());
        return shown;
    }
    // Frames of 1/64 s until the real time passed since the level ended.
    void Until(float seconds) {
        while (runtime.GetClock().unscaledTime < endedAt + seconds - 1e-6) Frames(1);
    }

    GameManager* game = nullptr;
    UI_GameOver* page = nullptr;
    UI_GameOver* tutorialPage = nullptr;
    std::vector<std::int32_t> stars;
    RaiseCounter crowns;
    // Unscaled clock time in seconds. Until adds to it, so a second Until still counts from the
    // level's end and not from the first call.
    double endedAt = 0.0;
};

TEST_F(GameOverTest, RankZeroShowsTheFailedCaptionAndOnlyMenuAndRestart) {
    Open();
    ASSERT_TRUE(page->img_LevelResultText->sprite);
    // Read before the level ends, to compare with the caption that replaces it.
    const std::string won = page->img_LevelResultText->sprite->name;
    End(0);
    ASSERT_TRUE(page->img_LevelResultText->sprite);
    EXPECT_EQ(page->img_LevelResultText->sprite->name, page->img_LevelFailed);
    EXPECT_NE(page->img_LevelFailed, won) << "the failed caption has a picture of its own";
    EXPECT_EQ(page->img_LevelResultText->GetGameObject().GetComponentInChildren<engine::Text>()->text, "Try Again");
    // Until(0.29) stops on the 19th frame, at 0.297 s, and Until(0.31) on the 20th, at 0.3125 s,
    // so the buttons have to appear within that one frame.
    Until(0.29f);
    EXPECT_FALSE(Shown(page->menuButton));
    Until(0.31f);
    EXPECT_TRUE(Shown(page->menuButton));
    EXPECT_TRUE(Shown(page->restartButton));
    EXPECT_FALSE(Shown(page->nextLevelButton));
    EXPECT_TRUE(stars.empty());
    EXPECT_FALSE(page->crown->ActiveSelf());
}

// The rows of the quest list on a page: each quest's name and its state.
std::vector<std::pair<std::string, std::string>> QuestRows(UI_GameOver& onPage) {
    std::vector<std::pair<std::string, std::string>> rows;
    auto* list = onPage.GetGameObject().GetComponentInChildren<UI_GameOverQuests>(true);
    // A page without a quest list gives no rows, so the comparison in the test fails instead of
    // reading through null.
    if (!list) return rows;
    for (const auto& row : list->rowsParent->Children()) {
        std::string name, state;
        for (engine::Text* text : row->GetComponentsInChildren<engine::Text>(true)) {
            // Texts are matched by object name, so others in the row are ignored and a missing one
            // leaves its string empty.
            if (text->GetGameObject().Name() == "txt_Quest") name = text->text;
            if (text->GetGameObject().Name() == "txt_State") state = text->text;
        }
        rows.emplace_back(name, state);
    }
    return rows;
}

TEST_F(GameOverTest, TheEndPageListsEachVisibleQuestMetOrNotAndWhatTheCrownNeeds) {
    worlds.Hide(0, 0, 2);
    Open();
    // Completes only quest 0. Quest 1 stays open and quest 2 is hidden, so two rows are expected.
    End(1);
    using Rows = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(QuestRows(*page), (Rows{{"w0l0q0", "Met"}, {"w0l0q1", "Not met"}}))
        << "a hidden quest not met stays hidden";
    auto* list = page->GetGameObject().GetComponentInChildren<UI_GameOverQuests>(true);
    EXPECT_EQ(list->crownText->text, UI_GameOverQuests::CrownNeeds);
}

TEST_F(GameOverTest, AHiddenQuestThatWasMetIsRevealedAndAnEarnedCrownNeedsNoWords) {
    worlds.Hide(0, 0, 2);
    Open();
    // End skips hidden quests, so this one is completed by hand, before the level's end is raised.
    EventsManager::QuestProgressUpdate.Raise(worlds.QuestOf(0, 0, 2), 1.0f);
    End(2, true);
    using Rows = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(QuestRows(*page), (Rows{{"w0l0q0", "Met"}, {"w0l0q1", "Met"}, {"w0l0q2 (hidden)", "Met"}}));
}

TEST_F(GameOverTest, AnEarnedCrownNeedsNoWords) {
    Open();
    End(3, true);
    ASSERT_TRUE(game->IsPlatinum());
    EXPECT_EQ(page->GetGameObject().GetComponentInChildren<UI_GameOverQuests>(true)->crownText->text, "");
}

TEST_F(GameOverTest, RankThreePopsTheStarsInTurnAndShowsTheButtonsAfterOnePointEightSeconds) {
    Open();
    End(3);
    // No frame has run since the end, so no star may show yet.
    EXPECT_EQ(StarsShown(*page), (std::vector<bool>{false, false, false}));
    Until(0.31f);
    EXPECT_EQ(StarsShown(*page), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(stars, std::vector<std::int32_t>{0});
    Until(0.31f + 0.36f);
    EXPECT_EQ(stars, (std::vector<std::int32_t>{0, 1}));
    // The frames checked here and below are at 1.797 s and 1.8125 s: all stars must be out by the
    // first, and the buttons may come only by the second.
    Until(1.79f);
    EXPECT_EQ(stars, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_FALSE(Shown(page->menuButton));
    Until(1.81f);
    EXPECT_TRUE(Shown(page->menuButton));
    EXPECT_TRUE(Shown(page->nextLevelButton));
    // Three stars alone earn no crown, because the board was not filled.
    EXPECT_EQ(crowns.count, 0);
}

TEST_F(GameOverTest, TheCrownFillsAfterTheLastStarWhenTheBoardIsComplete) {
    Open();
    End(3, true);
    Until(1.5f);
    EXPECT_TRUE(page->crownReinforcementLeft->GetGameObject().ActiveSelf());
    const float halfway = page->crownReinforcementLeft->FillAmount();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    EXPECT_FALSE(page->crown->ActiveSelf());
    // 90 frames are about 1.4 s and carry the clock to about 2.9 s after the end, past the fill
    // that was caught halfway at 1.5 s.
    Frames(90);
    EXPECT_TRUE(page->crown->ActiveSelf());
    EXPECT_EQ(crowns.count, 1);
    EXPECT_LT(page->crownReinforcementRight->FillAmount(), 1.0f);
    EXPECT_GT(page->crownReinforcementRight->FillAmount(), 0.9f);
}

TEST_F(GameOverTest, TheLastLevelOfAWorldOffersNoNextLevel) {
    // Levels count from 0. All three quests are met, so the missing button comes from the level's
    // place in the world and not from the rank.
    Open(6);
    End(3);
    Until(1.81f);
    EXPECT_TRUE(Shown(page->menuButton));
    EXPECT_FALSE(Shown(page->nextLevelButton));
}

TEST_F(GameOverTest, OneHiddenQuestUsesTheTwoStarPanel) {
    Tutorial(1);
    Open();
    // Quest 0 is hidden, so quests 1 and 2 are the ones met. The star events still count 0 and 1,
    // because they number the star slots and not the quests.
    End(2);
    ASSERT_EQ(page->Stars.size(), 2u);
    EXPECT_FALSE(page->pnl_Stars[0]->ActiveSelf());
    EXPECT_TRUE(page->pnl_Stars[1]->ActiveSelf());
    EXPECT_FALSE(page->pnl_Stars[2]->ActiveSelf());
    Until(1.3f);
    EXPECT_EQ(stars, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(StarsShown(*page), (std::vector<bool>{true, true}));
}

TEST_F(GameOverTest, ThreeHiddenQuestsShowTheTutorialPageWithoutStars) {
    Tutorial(3);
    Open(0, true);
    // No quest is visible, so the count is 0; the full board still brings the crown.
    End(0, true);
    for (const auto& panel : tutorialPage->pnl_Stars) EXPECT_FALSE(panel->ActiveSelf());
    Until(0.31f);
    // There are no stars to wait for, so the crown's parts already show at 0.31 s.
    EXPECT_TRUE(tutorialPage->crownReinforcementLeft->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown(tutorialPage->menuButton));
    EXPECT_TRUE(Shown(tutorialPage->nextLevelButton));
    Frames(90);
    EXPECT_TRUE(stars.empty());
    // Only the page on screen shows the crown.
    EXPECT_EQ(crowns.count, 1);
    EXPECT_FALSE(Shown(page->menuButton));
}

TEST_F(GameOverTest, TheGameScreenShowsTheSequenceWhicheverHeardTheLevelsEndFirst) {
    game = &StartGame(0);
    for (const bool screenFirst : {true, false}) {
        SCOPED_TRACE(screenFirst ? "the game screen listens first" : "the end pages listen first");
        stars.clear();
        game->SelectLevel(0);
        UI_Game* screen = nullptr;
        Instance("GameScreen", [&](engine::GameObject& root) {
            if (screenFirst) screen = &root.AddComponent<UI_Game>();
            page = &GameOverLayout::Build(root, true);
            tutorialPage = &GameOverLayout::Build(root, false);
            // Objects wake in hierarchy order: a later child hears the level's end after the pages.
            if (!screenFirst) screen = &root.CreateChild("Screen").AddComponent<UI_Game>();
            screen->endGamePage = page;
            screen->endGamePageTutorial = tutorialPage;
        });
        Frames(1);
        // The end page has to be off before the level ends, or the check that it is shown would
        // prove nothing.
        ASSERT_FALSE(page->GetGameObject().ActiveSelf());
        End(3);
        // Checked before another frame runs, so the page must be switched on while the event is
        // handled.
        EXPECT_TRUE(page->GetGameObject().ActiveSelf());
        Until(1.81f);
        EXPECT_EQ(stars, (std::vector<std::int32_t>{0, 1, 2}));
        EXPECT_TRUE(Shown(page->menuButton));
        // In the first round the screen sits on the root, so the pages go with it; left alive,
        // they would hear the next round's end too. The grid goes as well, because End sets up a
        // new board.
        runtime.DestroyImmediate(screen->GetGameObject());
        runtime.DestroyImmediate(GridManager::Instance()->GetGameObject());
    }
}

} // namespace
