/*
 * Drives the world map page with swipes, arrow clicks and bus events, then reads back the strip's
 * position, the current world and which objects are switched on. World i rests at minus i scroll
 * steps, so the position tells which page is in view. Whatever the page should show on opening is
 * put in place before OpenLevelSelection; events raised afterwards test how it reacts. Frames lets
 * slides, fades and the balloon run on before the next check.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "art/GameSounds.h"
#include "art/SoundLibrary.h"
#include "audio/AudioManager.h"
#include "core/WorldData.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "tween/RotationTweener.h"

using namespace quillmere;

namespace {

using LevelSelectionTest = MenuFixture;

TEST_F(LevelSelectionTest, AtTheFirstWorldARightwardDragNeitherMovesTheStripNorChangesTheWorld) {
    StartGame();
    // With the second world open, a strip that stays put is held by the end of the strip and not
    // by a lock.
    Unlock(1, 1);
    UI_LevelSelection& page = OpenLevelSelection();
    ASSERT_EQ(game->CurrentWorldIndex(), 0);
    EventsManager::DragInput.Raise({0.2f, 0.0f});
    EXPECT_FLOAT_EQ(StripX(), 0.0f);
    EXPECT_FLOAT_EQ(page.ScrollProgress(), 0.0f);
    Swipe(0.6f);
    EXPECT_EQ(game->CurrentWorldIndex(), 0);
    EXPECT_FLOAT_EQ(StripX(), 0.0f);
    // A drag back left within the same touch moves it, as from a resting strip.
    EventsManager::DragInput.Raise({0.2f, 0.0f});
    // The refused 0.2 must not be stored up: the strip follows the -0.1 alone, where a running sum
    // would still stand at +0.1 and keep it at rest.
    EventsManager::DragInput.Raise({-0.1f, 0.0f});
    EXPECT_FLOAT_EQ(StripX(), -0.1f * page.scrollSpeed);
}

TEST_F(LevelSelectionTest, ReleasesSnapBackUpToAQuarterOfTheScreenAndChangeWorldBeyond) {
    StartGame();
    UI_LevelSelection& page = OpenLevelSelection();
    const float step = page.ScrollStep();
    ASSERT_GT(step, 0.0f);
    // The limit itself belongs to the snap back, so -0.25 returns to 0 and -0.3 goes on to the
    // second world, one step to the left.
    Swipe(-0.25f);
    EXPECT_EQ(game->CurrentWorldIndex(), 0) << "exactly a quarter snaps back";
    EXPECT_FLOAT_EQ(StripX(), 0.0f);
    EXPECT_EQ(page.SwipeState(), UI_LevelSelection::SwipeStates::None);
    Swipe(-0.3f);
    EXPECT_EQ(game->CurrentWorldIndex(), 1);
    EXPECT_NEAR(StripX(), -step, 0.01f);
    Swipe(0.005f, 1);
    EXPECT_EQ(page.SwipeState(), UI_LevelSelection::SwipeStates::None) << "a resting finger is no drag";
    Swipe(0.3f);
    EXPECT_EQ(game->CurrentWorldIndex(), 0);
    EXPECT_NEAR(StripX(), 0.0f, 0.01f);
}

TEST_F(LevelSelectionTest, PastTheLastWorldTheComingSoonPageHidesTheTopBarAndTheNextArrowUntilLeft) {
    StartGame();
    UI_LevelSelection& page = OpenLevelSelection();
    // Two clicks lead from world 0 to world 2, each with 40 frames (0.625 s) for its slide to end
    // before the next.
    page.OnNextClick();
    Frames(40);
    page.OnNextClick();
    Frames(40);
    ASSERT_EQ(game->CurrentWorldIndex(), 2);
    EXPECT_TRUE(page.nextWorldButton->ActiveSelf()) << "the last world leads on to the coming-soon page";
    Swipe(-0.4f);
    EXPECT_FALSE(page.topPanel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(page.nextWorldButton->ActiveSelf());
    // The strip has one stop more than there are worlds: world 2 rests at -2 steps and the extra
    // page at -3. Coming back from it lands on world 2 again, not on world 1.
    EXPECT_NEAR(StripX(), -3.0f * page.ScrollStep(), 0.01f);
    Swipe(-0.4f);
    EXPECT_NEAR(StripX(), -3.0f * page.ScrollStep(), 0.01f) << "nothing lies beyond the coming-soon page";
    Swipe(0.4f);
    EXPECT_EQ(game->CurrentWorldIndex(), 2);
    EXPECT_TRUE(page.topPanel->GetGameObject().ActiveSelf());
    EXPECT_TRUE(page.nextWorldButton->ActiveSelf());
    EXPECT_NEAR(StripX(), -2.0f * page.ScrollStep(), 0.01f);
    page.OnNextClick();
    Frames(40);
    page.OnPrevClick();
    Frames(40);
    EXPECT_TRUE(page.topPanel->GetGameObject().ActiveSelf()) << "the previous arrow leaves it too";
    EXPECT_NEAR(StripX(), -2.0f * page.ScrollStep(), 0.01f);
}

TEST_F(LevelSelectionTest, ALockedWorldWearsTheTurningLockAndAnOpenOneTheBirds) {
    // The name is set before the page opens because the locked third world quotes the world before
    // it in its text.
    const_cast<WorldData*>(worlds.database.Worlds()[1])->worldName = "Frost Line";
    StartGame();
    Unlock(1, 1);
    UI_LevelSelection& page = OpenLevelSelection();
    // World 1 was opened above, so it shows the birds. World 2 stays locked, which is why the
    // stored index is still 1 at the end although the current index is 2.
    Swipe(-0.4f);
    ASSERT_EQ(game->CurrentWorldIndex(), 1);
    EXPECT_FALSE(page.anim_WorldUnlock->ActiveSelf());
    EXPECT_TRUE(page.VFX_Birds->IsPlaying());
    Swipe(-0.4f);
    ASSERT_EQ(game->CurrentWorldIndex(), 2);
    EXPECT_TRUE(page.anim_WorldUnlock->ActiveSelf());
    EXPECT_TRUE(page.anim_WorldUnlock->GetComponentInChildren<RotationTweener>()->IsPlaying());
    EXPECT_EQ(page.lockedWorldText->text, "Finish Frost Line to open");
    EXPECT_FALSE(page.VFX_Birds->IsPlaying());
    EXPECT_EQ(MPlayerPrefs::SelectedWorldIndex(), 1) << "a locked world is shown but never remembered";
}

TEST_F(LevelSelectionTest, AWorldJustOpenedBreaksItsLockOnceWhenTheBalloonHasFlown) {
    StartGame();
    UI_LevelSelection& page = OpenLevelSelection();
    // Unlocked only after the page has opened, so the news reaches the page through the event. The
    // opening then stays pending until world 1 is the one in view.
    Unlock(1, 1);
    EventsManager::WorldUnlocked.Raise(1);
    EXPECT_TRUE(page.anim_Balloon->ActiveSelf());
    EXPECT_TRUE(page.IsWorldUnlockPending());
    auto* lock = page.anim_WorldUnlock->GetComponent<engine::Animator>();
    RaiseCounter sound;
    EventsManager::SFX_WorldUnlock.Add(&sound, &RaiseCounter::Hear);
    Swipe(-0.1f);
    EXPECT_TRUE(page.IsWorldUnlockPending()) << "a snap back on the old world keeps the opening for the new one";
    Swipe(-0.4f);
    ASSERT_EQ(game->CurrentWorldIndex(), 1);
    // Arriving uses up the pending mark and starts the clip; both arrows stay hidden until it has
    // finished.
    EXPECT_FALSE(page.IsWorldUnlockPending());
    EXPECT_TRUE(page.anim_WorldUnlock->ActiveSelf());
    ASSERT_NE(lock->CurrentClip(), nullptr);
    EXPECT_EQ(lock->CurrentClip()->name, "Unlock");
    EXPECT_FALSE(page.prevWorldButton->ActiveSelf());
    EXPECT_FALSE(page.nextWorldButton->ActiveSelf());
    Frames(60);
    EXPECT_EQ(sound.count, 1);
    EXPECT_FALSE(page.anim_WorldUnlock->ActiveSelf()) << "the lock has gone once it opened";
    EXPECT_TRUE(page.prevWorldButton->ActiveSelf());
    Swipe(0.4f);
    Swipe(-0.4f);
    EXPECT_FALSE(page.anim_WorldUnlock->ActiveSelf()) << "the opening plays once";
    // The counter is a local, so it leaves the bus before it goes out of scope.
    EventsManager::SFX_WorldUnlock.Remove(&sound, &RaiseCounter::Hear);
}

TEST_F(LevelSelectionTest, TheBalloonFliesOnTheFirstVisitAfterAResetAndNotOnLaterOnes) {
    StartGame();
    // The stored value is 0 before the first visit. Opening the page sets it to 1 and launches the
    // balloon, and a later Wake that finds 1 leaves the balloon on the ground.
    ASSERT_EQ(MPlayerPrefs::IsFirstLaunch(), 0);
    UI_LevelSelection& page = OpenLevelSelection();
    EXPECT_EQ(MPlayerPrefs::IsFirstLaunch(), 1);
    EXPECT_TRUE(page.anim_Balloon->ActiveSelf());
    // 240 frames are 3.75 s, enough for the whole flight.
    Frames(240);
    EXPECT_FALSE(page.anim_Balloon->ActiveSelf()) << "it flew and landed";
    page.Sleep(nullptr);
    page.Wake();
    EXPECT_FALSE(page.anim_Balloon->ActiveSelf());
    // The event alone is enough to make the next Wake count as a first visit again; that visit
    // stores 1 once more.
    EventsManager::ProgressReset.Raise();
    page.Wake();
    EXPECT_TRUE(page.anim_Balloon->ActiveSelf());
    EXPECT_EQ(MPlayerPrefs::IsFirstLaunch(), 1);
    Frames(240);
    EXPECT_FALSE(page.anim_Balloon->ActiveSelf());
}

TEST_F(LevelSelectionTest, TheWorldsTuneStopsWhenThePlayerMovesOnBeforeTheBalloonLands) {
    // The clip's name and its sound are both registered before the page opens, since the tune is
    // expected to play at once.
    const_cast<WorldData&>(*worlds.database.worlds[0]).worldClip = "Tune_World0";
    auto& sounds = runtime.Get<art::SoundLibrary>();
    sounds.Add("Tune_World0", [] { return art::GameSounds::WorldTune(0); });
    MPlayerPrefs::SetSFXVolume(1.0f);
    StartGame();
    runtime.CreateObject("AudioManager").AddComponent<AudioManager>();
    Frames(1);
    const auto tune = sounds.Find("Tune_World0");
    // Matches sources by the very clip the library returns, so other sounds playing at the same
    // time do not count. Empty entries in the list are skipped.
    auto playing = [&] {
        for (const auto& source : AudioManager::Instance()->activeSources)
            if (source && source->Clip() == tune && source->IsPlaying()) return true;
        return false;
    };
    UI_LevelSelection& page = OpenLevelSelection();
    ASSERT_TRUE(page.anim_Balloon->ActiveSelf());
    EXPECT_TRUE(playing());
    // No frame passes between the click and the checks, so the click itself has to end both the
    // flight and the tune.
    page.OnNextClick();
    EXPECT_FALSE(page.anim_Balloon->ActiveSelf());
    EXPECT_FALSE(playing());
}

TEST_F(LevelSelectionTest, TheInfoPanelNamesTheNewTilesAndHoldsBackLevelTapsWhileOpen) {
    auto& world = const_cast<WorldData&>(*worlds.database.worlds[0]);
    world.worldNewHex = {"Grass", "Forest", "Water"};
    world.worldDescription = "A quiet valley.";
    StartGame();
    UI_LevelSelection& page = OpenLevelSelection();
    page.OnWorldInfoClick();
    EXPECT_TRUE(page.pnl_Info->ActiveSelf());
    EXPECT_EQ(page.worldNewHex->text, "New Tiles: Grass/Forest/Water");
    EXPECT_EQ(page.worldTooltipDescription->text, "A quiet valley.");
    // A tap under the open panel must be dropped, not kept for later: after 60 frames there is
    // still no fade and the quest still reads -1, the value before any level is selected.
    EventsManager::LevelButtonClick.Raise(0);
    Frames(60);
    EXPECT_FALSE(page.blackPanelTweener->GetGameObject().ActiveSelf());
    EXPECT_EQ(game->GetQuestProgress(worlds.QuestOf(0, 0, 0)), -1.0f) << "no level was selected";
    page.OnWorldInfoClick();
    Frames(30);
    EXPECT_FALSE(page.pnl_Info->ActiveSelf());
    // The same tap now starts the fade at once, but the level is selected only when the fade ends,
    // which turns the quest's -1 into 0.
    EventsManager::LevelButtonClick.Raise(0);
    EXPECT_TRUE(page.blackPanelTweener->GetGameObject().ActiveSelf());
    Frames(60);
    EXPECT_EQ(game->GetQuestProgress(worlds.QuestOf(0, 0, 0)), 0.0f) << "the fade ended in the level's selection";
}

TEST_F(LevelSelectionTest, AWorldWithoutNewTilesLeavesTheListEmpty) {
    StartGame();
    UI_LevelSelection& page = OpenLevelSelection();
    page.OnWorldInfoClick();
    // Without names the heading goes too: the text is empty, not a bare "New Tiles: ".
    EXPECT_EQ(page.worldNewHex->text, "");
}

} // namespace
