/*
 * Checks what the level selection draws from stored progress: which buttons are open, where the
 * marker stands, and which stars, rank panels and crowns they show. Where a test needs them, it
 * hides quests first, starts the game, stores ranks or unlocks levels and then opens the
 * selection, so the pages are filled from finished data. Later changes come as swipes and taps, or
 * as the ProgressReset event raised on open pages.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/RectTransform.h"
#include "ui/Btn_Level.h"
#include "ui/UI_LevelIcon.h"
#include "ui/UI_WorldLayout.h"
#include "ui/WorldMapLayout.h"

using namespace quillmere;

namespace {

class WorldLayoutTest : public MenuFixture {
protected:
    // Looks up the page by its own worldIndex, not by its place in the list. A missing page
    // throws, which fails the test rather than handing back a bad reference.
    UI_WorldLayout& PageOf(int world) {
        for (const auto& layout : selection->WorldLayouts())
            if (layout->worldIndex == world) return *layout;
        throw std::runtime_error("no page for world " + std::to_string(world));
    }
    Btn_Level& Button(int world, int level) { return *PageOf(world).levelButtons[static_cast<std::size_t>(level)]; }
    // The names of the pictures the level's star panel shows, in order.
    std::vector<std::string> Stars(int world, int level) {
        std::vector<std::string> names;
        for (const auto& image : Button(world, level).LevelIcon()->rankImages)
            names.push_back(image->sprite ? image->sprite->name : "");
        return names;
    }
};

TEST_F(WorldLayoutTest, TheMarkerStandsOverTheLastOpenLevelOfTheLastOpenWorldOnly) {
    StartGame();
    // Opens three levels, indexes 0 to 2. The last of them is labelled 3 because the shown numbers
    // start at 1.
    Unlock(0, 3);
    OpenLevelSelection();
    UI_WorldLayout& first = PageOf(0);
    for (int level = 0; level < 7; ++level) {
        Btn_Level& button = Button(0, level);
        const bool open = level < 3;
        EXPECT_EQ(button.Interactable(), open) << level;
        EXPECT_EQ(button.rankPanel->GetGameObject().ActiveSelf(), open) << level;
        EXPECT_EQ(button.LevelIcon()->levelNameText->GetGameObject().ActiveSelf(), open) << level;
    }
    EXPECT_EQ(Button(0, 2).LevelIcon()->levelNameText->text, "3");
    ASSERT_TRUE(first.localMarker);
    EXPECT_TRUE(first.localMarker->ActiveSelf());
    const glm::vec2 over = Button(0, 2).GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition();
    const glm::vec2 marker = first.localMarker->GetComponent<engine::RectTransform>()->AnchoredPosition();
    EXPECT_NEAR(marker.x, over.x + first.XOffset.x, 0.01f);
    // The bob is centred one YOffset.y away and may swing by the same amount: if that were 10,
    // distances from 0 to 20 would pass, give or take 0.01.
    EXPECT_NEAR(std::abs(marker.y - (over.y + first.XOffset.y)), first.YOffset.y, first.YOffset.y + 0.01f)
        << "it bobs about its place";

    Swipe(-0.4f);
    ASSERT_EQ(game->CurrentWorldIndex(), 1);
    EXPECT_FALSE(PageOf(1).localMarker->ActiveSelf()) << "a locked world has no marker";
    EXPECT_FALSE(Button(1, 0).Interactable());
}

TEST_F(WorldLayoutTest, StarPanelsCountOnlyTheVisibleQuests) {
    // Hide takes world, level and quest. Level 1 keeps two visible quests, levels 2 and 3 keep
    // none, and level 0 keeps all three.
    worlds.Hide(0, 1, 2);
    for (int q = 0; q < 3; ++q) {
        worlds.Hide(0, 2, q);
        worlds.Hide(0, 3, q);
    }
    StartGame();
    Store(0, 0, 2, false);
    Store(0, 1, 2, false);
    Store(0, 2, 3, false);
    Store(0, 3, 1, false);
    OpenLevelSelection();
    const std::vector<std::string> twoOfThree{"UI_Star", "UI_Star", "UI_StarEmpty"};
    EXPECT_EQ(Stars(0, 0), twoOfThree);
    // Rank 2 less the hidden quest's star leaves 1 lit star over 2 slots.
    const std::vector<std::string> oneOfTwo{"UI_Star", "UI_StarEmpty"};
    EXPECT_EQ(Stars(0, 1), oneOfTwo) << "the hidden quest's star counts in the rank but has no slot";
    EXPECT_TRUE(Button(0, 1).LevelIcon()->panelStars[2]->ActiveSelf());
    EXPECT_FALSE(Button(0, 1).LevelIcon()->panelStars[3]->ActiveSelf());
    EXPECT_EQ(Stars(0, 2), std::vector<std::string>{"UI_Check"}) << "all hidden and passed";
    EXPECT_EQ(Stars(0, 3), std::vector<std::string>{"UI_Close"}) << "all hidden and not passed";
}

TEST_F(WorldLayoutTest, RanksOutsideZeroToThreeInAFileShowAsTheNearestOne) {
    worlds.Hide(0, 3, 0);
    StartGame();
    const std::string on = "UI_Star", off = "UI_StarEmpty";
    // Rank 7 is treated as 3; level 3 hides one quest, so 2 of 2 stars are lit. Ranks below zero
    // are treated as 0.
    const struct {
        int level;
        int rank;
        std::vector<std::string> stars;
    } cases[] = {
        {0, std::numeric_limits<int>::max(), {on, on, on}},
        {1, std::numeric_limits<int>::min(), {off, off, off}},
        {2, -1, {off, off, off}},
        {3, 7, {on, on}},
    };
    for (const auto& c : cases) Store(0, c.level, c.rank, false);
    OpenLevelSelection();
    for (const auto& c : cases) EXPECT_EQ(Stars(0, c.level), c.stars) << c.rank;
}

TEST_F(WorldLayoutTest, ACrownedLevelWearsTheCrownAndItsPanel) {
    StartGame();
    Store(0, 0, 3, true);
    OpenLevelSelection();
    EXPECT_TRUE(Button(0, 0).LevelIcon()->crown->ActiveSelf());
    EXPECT_FALSE(Button(0, 1).LevelIcon()->crown->ActiveSelf());
    EXPECT_EQ(Button(0, 0).rankPanel->sprite->name, WorldMapLayout::CrownedRankPanelSprite);
    EXPECT_EQ(Button(0, 1).rankPanel->sprite->name, WorldMapLayout::RankPanelSprite);
}

TEST_F(WorldLayoutTest, ATapOnALockedLevelStartsNothing) {
    StartGame();
    MPlayerPrefs::SetIsFirstLaunch(1);
    OpenLevelSelection();
    std::vector<std::int32_t> heard;
    struct Ear {
        std::vector<std::int32_t>* heard;
        void Hear(std::int32_t level) { heard->push_back(level); }
    } ear{&heard};
    EventsManager::LevelButtonClick.Add(&ear, &Ear::Hear);
    // The locked level goes first, the open one second. Hearing 0 proves that such taps do reach a
    // button, so the silence of level 1 comes from its lock.
    for (int level : {1, 0}) {
        const glm::vec2 at =
            Button(0, level).GetGameObject().GetComponent<engine::RectTransform>()->ScreenRect().Center();
        Press(at);
        Frames(1);
        Lift(at);
        Frames(1);
    }
    // ear lives on this test's stack, so the event must let go of it before the test returns.
    EventsManager::LevelButtonClick.Remove(&ear, &Ear::Hear);
    EXPECT_EQ(heard, std::vector<std::int32_t>{0});
}

TEST_F(WorldLayoutTest, AfterAResetEveryPageShowsOnlyTheFirstLevelOpenWithoutStarsOrCrowns) {
    StartGame();
    Unlock(0, 7);
    Unlock(1, 4);
    Store(0, 0, 3, true);
    Store(1, 2, 2, false);
    OpenLevelSelection();
    // Raised with the selection already open and no frame run afterwards, so the pages have to
    // redraw inside the event itself.
    EventsManager::ProgressReset.Raise();
    for (int world = 0; world < 3; ++world)
        for (int level = 0; level < 7; ++level) {
            Btn_Level& button = Button(world, level);
            EXPECT_EQ(button.Interactable(), world == 0 && level == 0) << world << " " << level;
            EXPECT_FALSE(button.LevelIcon()->crown->ActiveSelf()) << world << " " << level;
            // No quest is hidden in this test, so a cleared level shows empty stars and not the
            // UI_Close picture used when all its quests are hidden.
            for (const auto& image : button.LevelIcon()->rankImages)
                EXPECT_EQ(image->sprite->name, "UI_StarEmpty") << world << " " << level;
        }
}

} // namespace
