/*
 * Checks how GameManager creates, repairs and reads stored progress, and how it tracks the quests
 * of the level being played. Most tests lay down save files or preferences, create the manager,
 * then compare its answers with the files and preferences it leaves behind. What must be seen at
 * launch has to be stored before CreateGame; files stored later are picked up by the calls and
 * events that follow. Quest reports, world selections and resets reach the manager as events, so a
 * test raises them rather than calling a handler.
 */
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgressFixture.h"
#include "core/MPlayerPrefs.h"
#include "engine/Preferences.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

// Adds nothing to ProgressTest; it gives these tests a suite name of their own while they share
// its worlds, save helpers and CreateGame.
class GameManagerTest : public testing::ProgressTest {};

// The names of a folder's direct entries, without their paths. The folder must exist, as
// directory_iterator throws otherwise.
std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted to let tests compare them
    // with a literal list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(GameManagerTest, AnEmptyPreferenceStoreReadsTheDefaults) {
    EXPECT_EQ(MPlayerPrefs::SelectedWorldIndex(), 0);
    EXPECT_EQ(MPlayerPrefs::SelectedLevelIndex(), 0);
    // Volumes default to full while the indices and the launch flag default to 0, so a store
    // without a volume entry does not mean silence.
    EXPECT_EQ(MPlayerPrefs::BGMVolume(), 1.0f);
    EXPECT_EQ(MPlayerPrefs::SFXVolume(), 1.0f);
    EXPECT_EQ(MPlayerPrefs::IsFirstLaunch(), 0);

    MPlayerPrefs::SetSelectedWorldIndex(4);
    MPlayerPrefs::SetSFXVolume(0.0f);
    MPlayerPrefs::SetIsFirstLaunch(1);
    engine::Preferences& store = runtime->Get<engine::Preferences>();
    EXPECT_EQ(store.GetInt("SelectedWorldIndex"), 4);
    // The fallback of 1 shows that the 0 was really stored: a missing key would read as 1 here.
    EXPECT_EQ(store.GetFloat("SFXVolume", 1.0f), 0.0f);
    EXPECT_EQ(store.GetInt("isFirstLaunch"), 1);
    // Keys are case sensitive and this one starts with a small letter. Spelling it like the
    // accessor would lose the value players already have stored.
    EXPECT_FALSE(store.HasKey("IsFirstLaunch"));
}

TEST_F(GameManagerTest, TheFirstLaunchCreatesEveryFileWithOnlyTheFirstLevelOpen) {
    // The selection and the BGM volume start away from their defaults, so the checks below can
    // tell a value that was reset from one that was never touched.
    MPlayerPrefs::SetSelectedWorldIndex(2);
    MPlayerPrefs::SetSelectedLevelIndex(3);
    MPlayerPrefs::SetIsFirstLaunch(1);
    MPlayerPrefs::SetBGMVolume(0.0f);
    GameManager& game = CreateGame();

    EXPECT_EQ(FilesIn(engine::Folders::Data()), (std::vector<std::string>{"PlayerFileName.txt", "WorldSaveData0.txt",
                                                                          "WorldSaveData1.txt", "WorldSaveData2.txt"}));
    for (int w = 0; w < 3; ++w) {
        std::optional<WorldSaveData> world = World(w);
        ASSERT_TRUE(world);
        EXPECT_EQ(world->isUnlocked, w == 0);
        ASSERT_EQ(world->levelSaveData.size(), 7u);
        // Of the 21 level records just one is open, level 0 of world 0; the other two worlds are
        // locked together with their first levels.
        for (std::size_t l = 0; l < 7; ++l)
            EXPECT_EQ(world->levelSaveData[l], LevelSaveData(w == 0 && l == 0, 0, false)) << w << " " << l;
    }
    std::optional<PlayerSaveData> player = Player();
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->encounteredQuest.Empty());
    EXPECT_FALSE(player->isUnlocked);
    EXPECT_EQ(MPlayerPrefs::IsFirstLaunch(), 0);
    EXPECT_EQ(MPlayerPrefs::SelectedWorldIndex(), 0);
    EXPECT_EQ(MPlayerPrefs::SelectedLevelIndex(), 0);
    EXPECT_EQ(MPlayerPrefs::BGMVolume(), 0.0f) << "a reset leaves the volumes alone";
    EXPECT_EQ(game.CurrentWorldIndex(), 0);
    // -1 means that no progress is held for the quest because no level has been selected; a
    // selected level's untouched quest reads 0 instead.
    EXPECT_EQ(game.GetQuestProgress(worlds.QuestOf(0, 0, 0)), -1.0f);
}

// The launch flag is left unset here, so creation must fill gaps and keep what it finds. World 1
// and the player file are the gaps, and the remembered selection of world 2 survives.
TEST_F(GameManagerTest, LaterLaunchesRecreateOnlyWhatIsMissing) {
    StoreWorld(Scored(true, 3, true), 0);
    StoreWorld(Scored(true, 2, false), 2);
    MPlayerPrefs::SetSelectedWorldIndex(2);
    GameManager& game = CreateGame();

    EXPECT_EQ(World(0), Scored(true, 3, true));
    EXPECT_EQ(World(1), Scored(false, 0, false)) << "a missing later world comes back locked and unscored";
    EXPECT_EQ(World(2), Scored(true, 2, false));
    ASSERT_TRUE(Player()) << "a missing player file is made empty";
    EXPECT_TRUE(Player()->encounteredQuest.Empty());
    EXPECT_EQ(game.CurrentWorldIndex(), 2);
}

TEST_F(GameManagerTest, ASelectionBeyondTheWorldsFallsBackToTheFirst) {
    StoreWorld(Scored(true, 1, false), 0);
    // There are three worlds, so 9 lies past the last index, 2. The selection must fall back
    // instead of being used to index the worlds.
    MPlayerPrefs::SetSelectedWorldIndex(9);
    EXPECT_EQ(CreateGame().CurrentWorldIndex(), 0);
}

TEST_F(GameManagerTest, AnUnreadableFirstWorldIsKeptAsideAndOnlyItsOwnRecordIsMadeAfresh) {
    StoreWorld(Scored(true, 3, false), 1);
    PlayerSaveData met;
    met.encounteredQuest.Add("Forest");
    ASSERT_TRUE(saves.Save(met, SaveManager::PlayerFileName, ""));
    // The bytes go to the path the save manager itself uses, past its Save, so the next load finds
    // a file that it cannot read.
    std::ofstream(saves.PathOf(SaveManager::WorldFileName, "0"), std::ios::binary) << "not a save";
    MPlayerPrefs::SetSelectedWorldIndex(1);
    GameManager& game = CreateGame();

    // The first world is remade open, unlike a later one: a locked, unscored record on which
    // UnlockWorld opens the world and its first level.
    WorldSaveData expected = Scored(false, 0, false);
    expected.UnlockWorld();
    EXPECT_EQ(World(0), expected);
    EXPECT_EQ(World(1), Scored(true, 3, false)) << "the other worlds keep their progress";
    EXPECT_EQ(Player(), met);
    EXPECT_EQ(game.CurrentWorldIndex(), 1) << "the selection is not reset";
    int aside = 0;
    // The part after the prefix is not fixed, so matches are counted by prefix instead of by a
    // full name.
    for (const std::string& name : FilesIn(engine::Folders::Data()))
        if (name.starts_with("WorldSaveData0.txt.corrupt-")) ++aside;
    EXPECT_EQ(aside, 1);
}

TEST_F(GameManagerTest, UnreadableLaterWorldsAndPlayerFilesAreKeptAsideAndRemade) {
    StoreWorld(Scored(true, 2, false), 0);
    // This file is a well-formed save, so it can be told apart only by the class of the record it
    // holds; it must be treated like an unreadable one.
    ASSERT_TRUE(saves.Save(PlayerSaveData(), SaveManager::WorldFileName, "1")) << "a record of the wrong class";
    std::ofstream(saves.PathOf(SaveManager::PlayerFileName, ""), std::ios::binary) << "\x00\x01";
    CreateGame();

    EXPECT_EQ(World(0), Scored(true, 2, false));
    EXPECT_EQ(World(1), Scored(false, 0, false));
    EXPECT_EQ(Player(), PlayerSaveData());
    EXPECT_EQ(FilesIn(engine::Folders::Data()).size(), 6u) << "four save files and the two kept aside";
}

// The current world and the remembered one can differ. Selecting a world makes it current in
// either case, but the preference is written only if that world's file says it is unlocked, so a
// later launch does not start in a locked world.
TEST_F(GameManagerTest, ALockedWorldBecomesCurrentButIsNotRemembered) {
    GameManager& game = CreateGame();
    EventsManager::WorldSelected.Raise(*worlds.database.worlds[1], 1);
    EXPECT_EQ(game.CurrentWorldIndex(), 1);
    EXPECT_EQ(MPlayerPrefs::SelectedWorldIndex(), 0);

    // World 2 is opened in its file after the manager was created, and the selection below already
    // honours it.
    StoreWorld(Scored(true, 0, false), 2);
    EventsManager::WorldSelected.Raise(*worlds.database.worlds[2], 2);
    EXPECT_EQ(game.CurrentWorldIndex(), 2);
    EXPECT_EQ(MPlayerPrefs::SelectedWorldIndex(), 2);
}

TEST_F(GameManagerTest, AQuestCountsIntoTheRankOnceWhenItFirstCompletes) {
    GameManager& game = CreateGame();
    const Quest& quest = worlds.QuestOf(0, 0, 0);
    EventsManager::QuestProgressUpdate.Raise(quest, 0.5f);
    EXPECT_EQ(game.GetQuestProgress(quest), -1.0f) << "reports before any level was selected are ignored";

    game.SelectLevel(0);
    EXPECT_EQ(game.GetQuestProgress(quest), 0.0f);
    EventsManager::QuestProgressUpdate.Raise(quest, 0.5f);
    // Progress may fall again while the quest is incomplete, as from 0.5 to 0.25 here, so the
    // manager must not keep the maximum.
    EventsManager::QuestProgressUpdate.Raise(quest, 0.25f);
    EXPECT_EQ(game.GetQuestProgress(quest), 0.25f) << "progress below 1 is stored as it comes";
    // Reaching 1 or more completes the quest and adds one star. The next report, 1.0, is dropped:
    // the rank stays 1 and the stored value stays 1.2.
    EventsManager::QuestProgressUpdate.Raise(quest, 1.2f);
    EXPECT_EQ(game.CurrentRank(), 1);
    EventsManager::QuestProgressUpdate.Raise(quest, 1.0f);
    EXPECT_EQ(game.CurrentRank(), 1);
    EXPECT_EQ(game.GetQuestProgress(quest), 1.2f);

    worlds.Hide(0, 0, 1);
    EventsManager::QuestProgressUpdate.Raise(worlds.QuestOf(0, 0, 1), 1.0f);
    EXPECT_EQ(game.CurrentRank(), 1) << "a hidden quest adds no star";
    EXPECT_FALSE(game.AllQuestsCompleted());
    // The size of the progress does not matter: 3.0 still adds a single star, taking the rank from
    // 1 to 2, and with it the last open quest is done.
    EventsManager::QuestProgressUpdate.Raise(worlds.QuestOf(0, 0, 2), 3.0f);
    EXPECT_EQ(game.CurrentRank(), 2);
    EXPECT_TRUE(game.AllQuestsCompleted());
}

TEST_F(GameManagerTest, ARestartSetsEveryQuestOfTheLevelBackToZero) {
    GameManager& game = CreateGame();
    // With no level selected there is no quest left to complete, so the answer is true. Callers
    // cannot take true as proof that a level was finished.
    EXPECT_TRUE(game.AllQuestsCompleted()) << "no level yet";
    game.SelectLevel(2);
    for (int q = 0; q < 3; ++q) EventsManager::QuestProgressUpdate.Raise(worlds.QuestOf(0, 2, q), 1.0f);
    EXPECT_TRUE(game.AllQuestsCompleted());
    game.ResetQuestsProgress();
    for (int q = 0; q < 3; ++q) EXPECT_EQ(game.GetQuestProgress(worlds.QuestOf(0, 2, q)), 0.0f);
    EXPECT_FALSE(game.AllQuestsCompleted());
}

TEST_F(GameManagerTest, TheDerivedPropertiesFollowTheIndices) {
    GameManager& game = CreateGame();
    game.SelectLevel(5);
    EXPECT_EQ(game.CurrentLevel(), &worlds.Level(0, 5));
    EXPECT_EQ(game.NextLevel(), &worlds.Level(0, 6));
    EXPECT_EQ(game.CurrentWorld(), worlds.database.worlds[0]);
    EXPECT_EQ(game.NextWorld(), worlds.database.worlds[1]);
    EXPECT_EQ(game.LastWorld(), worlds.database.worlds[2]);
    EXPECT_EQ(game.NextLevelIndex(), 6);
    // Worlds hold seven levels each, so level 3 of world 2 is 2 * 7 + 3 = 17, counted from 0.
    EXPECT_EQ(game.GetGlobalLevelIndex(2, 3), 17);

    game.SelectLevel(6);
    EXPECT_EQ(game.LastLevel(), game.CurrentLevel());
    EXPECT_EQ(game.NextLevel(), nullptr);
    // At the last level the pointer is null but the index is simply 6 + 1, so a caller must check
    // it before using it on the level list.
    EXPECT_EQ(game.NextLevelIndex(), 7) << "no bounds test";
}

// GetNextLevel is more than a query: after level 6 it returns 0 and also moves the manager to the
// next world, announcing that through WorldSelected. Within a world it returns the next index and
// raises nothing.
TEST_F(GameManagerTest, TheNextLevelAfterAWorldsLastIsTheFirstOfTheNextWorld) {
    GameManager& game = CreateGame();
    std::vector<std::int32_t> announced;
    // A lambda that captures nothing can become a plain function pointer but cannot see locals, so
    // it reaches the vector through this static pointer.
    static std::vector<std::int32_t>* heard = nullptr;
    heard = &announced;
    auto listen = +[](const WorldData&, std::int32_t index) { heard->push_back(index); };
    EventsManager::WorldSelected.Add(listen);

    game.SelectLevel(3);
    EXPECT_EQ(game.GetNextLevel(), 4);
    EXPECT_EQ(game.CurrentWorldIndex(), 0);
    game.SelectLevel(6);
    EXPECT_EQ(game.GetNextLevel(), 0);
    EXPECT_EQ(game.CurrentWorldIndex(), 1);
    EXPECT_EQ(announced, std::vector<std::int32_t>{1});
    EXPECT_EQ(MPlayerPrefs::SelectedWorldIndex(), 0) << "world 1 is still locked";
    // The listener must go before the test returns, since it writes to a vector that dies with
    // this scope.
    EventsManager::WorldSelected.Remove(listen);
}

TEST_F(GameManagerTest, LastUnlockedWorldAndLevelWalkTheFiles) {
    GameManager& game = CreateGame();
    EXPECT_EQ(game.LastUnlockedWorld(), 0);
    EXPECT_EQ(game.LastUnlockedLevel(), 0);

    WorldSaveData second = Scored(false, 0, false);
    second.UnlockWorld();
    second.levelSaveData[1]->isUnlocked = true;
    second.levelSaveData[2]->isUnlocked = true;
    StoreWorld(second, 1);
    EXPECT_EQ(game.LastUnlockedWorld(), 1);
    // The manager's current world is still 0, where only level 0 is open. The answer 2 therefore
    // comes from the last unlocked world, not the current one.
    EXPECT_EQ(game.LastUnlockedLevel(), 2);

    game.UnlockAllLevel();
    EXPECT_EQ(game.LastUnlockedWorld(), 2);
    EXPECT_EQ(game.LastUnlockedLevel(), 6);
    EXPECT_EQ(World(1), Scored(true, 0, false)) << "stored ranks are replaced";
}

TEST_F(GameManagerTest, TheStarCountLeavesOutTheTutorialsHiddenQuestsAndLockedWorlds) {
    GameManager& game = CreateGame();
    worlds.Level(0, 0).mode = GameModes::Tutorial;
    worlds.Level(0, 1).mode = GameModes::Tutorial;
    worlds.Hide(0, 0, 0);
    worlds.Hide(0, 0, 1);
    worlds.Hide(0, 1, 2);
    StoreWorld(Scored(false, 3, false), 0);
    StoreWorld(Scored(true, 2, false), 1);
    StoreWorld(Scored(false, 3, true), 2);
    // World 0 gives 7 * 3 = 21 less the three hidden tutorial quests, so 18, although its record
    // is stored locked. World 1 adds 14 and the locked world 2 nothing: 32 in total.
    EXPECT_EQ(game.GetStarCountPlayer(), 7 * 3 - 3 + 7 * 2);
}

// A tutorial's stored rank includes its hidden quests, so they are taken off again: rank 3 with
// two hidden gives 1, and rank 0 gives 0 rather than -2. Outside tutorials the rank is taken as it
// is.
TEST_F(GameManagerTest, TheStarCountHoldsOnlyWhatWasEarned) {
    struct Case {
        const char* what;
        GameModes mode;
        std::int32_t rank;
        std::int32_t stars;
    };
    // The first level of world 0 has two hidden quests; the other levels are unplayed.
    const Case cases[] = {
        {"a tutorial never played", GameModes::Tutorial, 0, 0},
        {"a tutorial finished with only its hidden quests", GameModes::Tutorial, 2, 0},
        {"a tutorial with one visible quest met", GameModes::Tutorial, 3, 1},
        {"a level whose hidden quests never count", GameModes::DefaultCSV, 1, 1},
    };
    GameManager& game = CreateGame();
    worlds.Hide(0, 0, 0);
    worlds.Hide(0, 0, 1);
    for (const Case& c : cases) {
        worlds.Level(0, 0).mode = c.mode;
        WorldSaveData first = Scored(true, 0, false);
        first.levelSaveData[0]->rank = c.rank;
        StoreWorld(first, 0);
        EXPECT_EQ(game.GetStarCountPlayer(), c.stars) << c.what;
    }
}

TEST_F(GameManagerTest, TheStarCountTakesRanksFromAFileAsZeroToThree) {
    GameManager& game = CreateGame();
    StoreWorld(Scored(true, std::numeric_limits<std::int32_t>::max(), false), 0);
    StoreWorld(Scored(true, std::numeric_limits<std::int32_t>::max(), false), 1);
    StoreWorld(Scored(true, std::numeric_limits<std::int32_t>::min(), false), 2);
    // The huge ranks count as 3 in fourteen levels and the negative ones as 0, giving 42. Added up
    // unclamped, they would overflow the integer.
    EXPECT_EQ(game.GetStarCountPlayer(), 2 * 7 * 3);
}

TEST_F(GameManagerTest, AWorldIsAPlanetWhenEveryLevelHoldsTheCrown) {
    GameManager& game = CreateGame();
    EXPECT_FALSE(game.IsWorldPlanet());
    WorldSaveData crowned = Scored(true, 3, true);
    StoreWorld(crowned, 0);
    EXPECT_TRUE(game.IsWorldPlanet());
    // A single level without the crown is enough to lose the planet, even with three stars
    // everywhere.
    crowned.levelSaveData[6]->platinum = false;
    StoreWorld(crowned, 0);
    EXPECT_FALSE(game.IsWorldPlanet());
}

TEST_F(GameManagerTest, AProgressResetReplacesEveryFile) {
    GameManager& game = CreateGame();
    // Everything is opened and world 2 selected first, so the locked state found afterwards can
    // only come from the reset.
    game.UnlockAllLevel();
    MPlayerPrefs::SetSelectedWorldIndex(2);
    EventsManager::WorldSelected.Raise(*worlds.database.worlds[2], 2);
    EventsManager::ProgressReset.Raise();
    EXPECT_EQ(game.CurrentWorldIndex(), 0);
    EXPECT_EQ(MPlayerPrefs::SelectedWorldIndex(), 0);
    EXPECT_FALSE(World(1)->isUnlocked);
    EXPECT_TRUE(World(0)->levelSaveData[0]->isUnlocked);
    EXPECT_FALSE(World(0)->levelSaveData[1]->isUnlocked);
}

TEST_F(GameManagerTest, ASecondCopyFromAReloadedMenuNeitherRegistersNorListens) {
    GameManager& game = CreateGame();
    game.SelectLevel(0);
    // The count is taken while one manager exists. If the second copy subscribed as well, each
    // quest report would be handled twice.
    const std::size_t listeners = EventsManager::QuestProgressUpdate.Count();
    CreateGame();
    EXPECT_EQ(GameManager::Instance(), &game);
    EXPECT_EQ(EventsManager::QuestProgressUpdate.Count(), listeners);
    // A frame passes before the report, so the check also covers what the second copy does later:
    // the first manager must still be the one listening.
    runtime->Step(0.016f);
    EventsManager::QuestProgressUpdate.Raise(worlds.QuestOf(0, 0, 0), 1.0f);
    EXPECT_EQ(game.CurrentRank(), 1);
}

} // namespace
} // namespace quillmere
