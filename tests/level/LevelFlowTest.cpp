/*
 * Plays levels to their end on a small board and checks what the result changes: stored ranks and
 * crowns, opened levels and worlds, met quests and reported achievements. Play drives each run: it
 * selects a level, builds a board, raises quest progress, fills cells and raises LevelCompleted,
 * on which the manager works out and stores the result. The tests then read the files, the
 * recording games service and the events caught in Heard. The level has to be selected before its
 * board is made, and the board filled before the level completes.
 */
#include <csignal>
#include <string>
#include <sys/resource.h>
#include <vector>

#include <gtest/gtest.h>

#include "../board/RowOfCells.h"
#include "../core/RecordingService.h"
#include "ProgressFixture.h"
#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "core/GPGSIds.h"
#include "core/PlayServiceManager.h"
#include "core/SceneData.h"
#include "core/WeatherData.h"
#include "engine/Ref.h"
#include "level/ScenesManager.h"
#include "quests/WeatherManager.h"
#include "rules/LevelRules.h"

namespace quillmere {
namespace {

// What the bus carried during a test.
struct Heard {
    // Static, because the bus calls plain functions that have no test object. The values outlive a
    // test, so SetUp clears them.
    static inline std::vector<std::int32_t> worldsUnlocked;
    static inline int levelsCleared = 0;
    static void WorldUnlocked(std::int32_t index) { worldsUnlocked.push_back(index); }
    static void LevelCleared() { ++levelsCleared; }
};

class LevelFlowTest : public testing::ProgressTest {
protected:
    // The number of worlds is a parameter so that a derived fixture can ask for more than three.
    explicit LevelFlowTest(int worldCount = 3) : ProgressTest(worldCount) {}

    void SetUp() override {
        ProgressTest::SetUp();
        Heard::worldsUnlocked.clear();
        Heard::levelsCleared = 0;
        EventsManager::WorldUnlocked.Add(&Heard::WorldUnlocked);
        EventsManager::SFX_LevelCleared.Add(&Heard::LevelCleared);
        menu.sceneInfo = {"Menu", "Menu"};
        // The menu scene is empty; it only has to exist under this name so that a change to the
        // menu has something to load.
        runtime->RegisterScene("Menu", [](engine::Runtime&, engine::Scene&) {});
    }

    // Signs in to a recording games service.
    PlayServiceManager& CreatePlayService() {
        engine::GameObject& object = runtime->CreateObject("PlayServiceManager");
        // The object is inactive while the fields are filled in, so the component first becomes
        // active with its games service already in place.
        object.SetActive(false);
        PlayServiceManager& play = object.AddComponent<PlayServiceManager>();
        play.gamesService = &service;
        play.IsPersistent = true;
        object.SetActive(true);
        runtime->Step(0.016f);
        // The test itself gives the service's answer to the sign-in, after a frame has run. Tests
        // that expect reports need a player who is signed in.
        service.signIn(SignInStatus::Success);
        return play;
    }

    ScenesManager& CreateScenes() {
        engine::GameObject& object = runtime->CreateObject("ScenesManager");
        object.SetActive(false);
        ScenesManager& scenes = object.AddComponent<ScenesManager>();
        scenes.scn_Menu = &menu;
        scenes.IsPersistent = true;
        object.SetActive(true);
        return scenes;
    }

    // A fresh board of three cells; its set-up raises GridSetup.
    GridManager& MakeBoard() {
        if (engine::GameObject* old = m_Board.Get()) {
            runtime->Destroy(*old);
            // Destruction is completed by running a frame. Without it the old board could still be
            // there when the new one is set up.
            runtime->Step(0.016f);
        }
        GridManager* grid = testing::RowOfCells(*runtime, 3, 1.0f / 60.0f);
        EXPECT_TRUE(grid);
        m_Board = &grid->GetGameObject();
        return *grid;
    }

    // Plays a level: the quests at the given positions complete, and the
    // board is filled completely or all but one cell.
    void Play(GameManager& game, int level, const std::vector<int>& completed, bool fullBoard) {
        // A replay starts from zero: stars from an earlier run of the same level do not carry over
        // into this one.
        game.SelectLevel(level);
        GridManager& grid = MakeBoard();
        for (int position : completed)
            EventsManager::QuestProgressUpdate.Raise(worlds.QuestOf(game.CurrentWorldIndex(), level, position), 1.0f);
        std::vector<GridSlot*> placed = grid.AvailableSlots();
        // With one of the three cells left free the board is two thirds full, which is too little
        // for a crown.
        if (!fullBoard) placed.pop_back();
        // The cells are filled before LevelCompleted is raised, because the crown depends on how
        // full the board is at that moment.
        grid.UpdateGrid(placed, true, false);
        EventsManager::LevelCompleted.Raise();
    }

    // One level's record as it stands in the file, not as the manager holds it. The world's file
    // must be readable and long enough, since neither is checked here.
    LevelSaveData Stored(int world, int level) const {
        return *World(world)->levelSaveData[static_cast<std::size_t>(level)];
    }

    SceneData menu{"Menu"};
    testing::RecordingService service;
    // Read as absent once a scene change has taken the board away.
    engine::Ref<engine::GameObject> m_Board;
};

TEST_F(LevelFlowTest, ALevelWithoutAVisibleQuestCompletedStoresNothingNewButRecordsTheQuestsMet) {
    GameManager& game = CreateGame();
    worlds.Hide(0, 0, 2);
    // Rank 0 stores no result and opens nothing, even on a full board. The two visible quests are
    // still recorded as met although neither was completed, while the hidden third is left out.
    Play(game, 0, {}, true);
    EXPECT_EQ(Stored(0, 0), LevelSaveData(true, 0, false));
    EXPECT_FALSE(Stored(0, 1).isUnlocked);
    EXPECT_EQ(Player()->encounteredQuest.Items(), (std::vector<std::string>{"w0l0q0", "w0l0q1"}));
    EXPECT_EQ(Heard::levelsCleared, 1);

    Play(game, 0, {0}, false);
    EXPECT_EQ(Stored(0, 0), LevelSaveData(true, 1, false));
    EXPECT_TRUE(Stored(0, 1).isUnlocked);
    EXPECT_EQ(Player()->encounteredQuest.Count(), 2u) << "no name is recorded twice";
}

// In a tutorial each hidden quest is a star from the start, but the next level needs more than
// that: either a star from a visible quest or three hidden ones.
TEST_F(LevelFlowTest, TutorialLevelsCountTheirHiddenQuestsAsAchieved) {
    GameManager& game = CreateGame();
    for (int level : {0, 1}) worlds.Level(0, level).mode = GameModes::Tutorial;
    worlds.Hide(0, 0, 1);
    Play(game, 0, {}, false);
    EXPECT_EQ(game.CurrentRank(), 1);
    EXPECT_EQ(Stored(0, 0).rank, 1) << "the rank is stored";
    EXPECT_FALSE(Stored(0, 1).isUnlocked) << "but hidden quests alone open nothing";

    for (int q = 0; q < 3; ++q) worlds.Hide(0, 1, q);
    StoreWorld(
        [&] {
            // Level 1 is still locked after the first run, so it is opened by hand. The stored
            // world is changed rather than replaced, which keeps level 0's rank.
            WorldSaveData world = *World(0);
            world.levelSaveData[1]->isUnlocked = true;
            return world;
        }(),
        0);
    Play(game, 1, {}, false);
    EXPECT_EQ(game.CurrentRank(), 3);
    EXPECT_EQ(game.CurrentHiddenQuest(), 3);
    EXPECT_TRUE(Stored(0, 2).isUnlocked) << "three hidden quests do open the next level";
    EXPECT_EQ(Player()->encounteredQuest.Items(), (std::vector<std::string>{"w0l0q0", "w0l0q2"}));

    // The same level with its three hidden quests now gives 0 instead of 3, so the mode alone
    // decides whether they count.
    worlds.Level(0, 1).mode = GameModes::DefaultCSV;
    game.SelectLevel(1);
    MakeBoard();
    EXPECT_EQ(game.CurrentRank(), 0) << "outside tutorials hidden quests count for nothing";
}

TEST_F(LevelFlowTest, AWorseResultChangesNothingAndTheCrownNeedsAFullBoardAndThreeStars) {
    GameManager& game = CreateGame();
    // Three stars with a free cell: the rank is stored but the crown is not. The next run has the
    // full board but lacks a star, so each condition is shown to be insufficient alone.
    Play(game, 0, {0, 1, 2}, false);
    EXPECT_FALSE(game.IsPlatinum());
    EXPECT_EQ(Stored(0, 0), LevelSaveData(true, 3, false));

    Play(game, 0, {0, 1}, true);
    EXPECT_FALSE(game.IsPlatinum()) << "a full board with two stars";
    EXPECT_EQ(Stored(0, 0), LevelSaveData(true, 3, false));

    Play(game, 0, {0, 1, 2}, true);
    EXPECT_TRUE(game.IsPlatinum());
    EXPECT_EQ(Stored(0, 0), LevelSaveData(true, 3, true)) << "an equal rank stores the new crown";

    Play(game, 0, {0, 1, 2}, false);
    EXPECT_EQ(Stored(0, 0), LevelSaveData(true, 3, true)) << "and keeps it";
}

TEST_F(LevelFlowTest, TheRankTheCrownAndTheNextLevelAreTheRulesAnswers) {
    // The level model asks the same rules, so the game and the bot's model cannot part.
    struct Case {
        bool tutorial;
        std::vector<int> hidden;
        std::vector<int> completed;
        bool fullBoard;
        int rank;
        bool crown;
        bool opens;
    };
    // The third row has one star, but from a hidden tutorial quest, so nothing opens. In the last
    // row three quests complete and one of them is hidden outside a tutorial, which leaves two
    // stars and no crown.
    const std::vector<Case> cases{
        {false, {}, {}, true, 0, false, false},      {false, {}, {0}, false, 1, false, true},
        {true, {1}, {}, false, 1, false, false},     {true, {0, 1, 2}, {}, true, 3, true, true},
        {false, {}, {0, 1, 2}, true, 3, true, true}, {false, {2}, {0, 1, 2}, true, 2, false, true},
    };
    GameManager& game = CreateGame();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Each case gets a level of its own, so earlier results cannot have opened the level it
        // checks. Case i reads level i + 1, so six cases are the limit with seven levels in a
        // world.
        const int level = static_cast<int>(i);
        if (c.tutorial) worlds.Level(0, level).mode = GameModes::Tutorial;
        for (int position : c.hidden) worlds.Hide(0, level, position);
        Play(game, level, c.completed, c.fullBoard);
        // Hidden quests are passed to the rule only for tutorials; elsewhere they added nothing to
        // the rank, so there is nothing to take off.
        const int hidden = c.tutorial ? static_cast<int>(c.hidden.size()) : 0;
        EXPECT_EQ(game.CurrentRank(), c.rank) << "level " << level;
        EXPECT_EQ(game.IsPlatinum(), c.crown) << "level " << level;
        EXPECT_EQ(game.IsPlatinum(), LevelRules::Crown(c.fullBoard ? 1.0f : 2.0f / 3.0f, c.rank)) << "level " << level;
        EXPECT_EQ(Stored(0, level + 1).isUnlocked, c.opens) << "level " << level;
        EXPECT_EQ(Stored(0, level + 1).isUnlocked, LevelRules::OpensNext(c.rank, hidden)) << "level " << level;
    }
}

// Opening the world is stored and reported at once, but its announcement waits until the menu is
// showing and is then made a single time.
TEST_F(LevelFlowTest, TheLastLevelOpensTheNextWorldOnceAndTheMenuAnnouncesIt) {
    PlayServiceManager& play = CreatePlayService();
    GameManager& game = CreateGame();
    Play(game, 6, {0}, false);
    WorldSaveData expected = Scored(false, 0, false);
    expected.UnlockWorld();
    EXPECT_EQ(World(1), expected) << "the next world and its first level open at once";
    EXPECT_EQ(service.reports, std::vector<std::string>{std::string(GPGSIds::achievement_wildlands)});
    runtime->StepFrames(5);
    EXPECT_TRUE(Heard::worldsUnlocked.empty()) << "the menu is not showing yet";

    // The player goes straight on into the new world before returning.
    EXPECT_EQ(game.GetNextLevel(), 0);
    EXPECT_EQ(game.CurrentWorldIndex(), 1);
    ScenesManager& scenes = CreateScenes();
    scenes.ChangeScene(SceneType::MENU);
    runtime->StepFrames(6);
    EXPECT_TRUE(scenes.IsSceneOfType(SceneType::MENU));
    EXPECT_EQ(Heard::worldsUnlocked, std::vector<std::int32_t>{1});
    runtime->StepFrames(3);
    EXPECT_EQ(Heard::worldsUnlocked.size(), 1u);

    game.OnWorldSelected(*worlds.database.worlds[0], 0);
    service.reports.clear();
    Play(game, 6, {0, 1}, false);
    runtime->StepFrames(3);
    EXPECT_EQ(Heard::worldsUnlocked.size(), 1u) << "an open world is not opened again";
    EXPECT_TRUE(service.reports.empty());
    // The player is still signed in, so the empty report list above is not merely the result of a
    // lost sign-in.
    EXPECT_TRUE(play.IsPlayerSignedIn());
}

TEST_F(LevelFlowTest, TheLastLevelOfTheLastWorldOpensNothingButEarnsTheWorldsAchievement) {
    CreatePlayService();
    GameManager& game = CreateGame();
    game.UnlockAllLevel();
    game.OnWorldSelected(*worlds.database.worlds[2], 2);
    // The menu is requested here so that a wrongly opened world would have its chance to be
    // announced; otherwise the empty list below would prove little.
    CreateScenes().ChangeScene(SceneType::MENU);
    Play(game, 5, {0, 1, 2}, false);
    EXPECT_TRUE(service.reports.empty()) << "an earlier level of the last world earns nothing";
    Play(game, 6, {0, 1, 2}, false);
    runtime->StepFrames(6);
    EXPECT_TRUE(Heard::worldsUnlocked.empty());
    EXPECT_EQ(Stored(2, 6).rank, 3);
    EXPECT_EQ(service.reports, std::vector<std::string>{std::string(GPGSIds::achievement_uknown_coasts)});
}

TEST_F(LevelFlowTest, CrownsOnEveryLevelReportTheWorldsCrownAchievement) {
    GameManager& game = CreateGame();
    CreatePlayService();
    game.UnlockAllLevel();
    WorldSaveData almost = Scored(true, 3, true);
    // Every other level of the world holds the crown, so level 4 alone decides whether the world's
    // achievement is due.
    almost.levelSaveData[4] = LevelSaveData(true, 2, false);
    StoreWorld(almost, 1);
    game.OnWorldSelected(*worlds.database.worlds[1], 1);
    worlds.Hide(1, 4, 0);

    Play(game, 4, {1, 2}, true);
    EXPECT_FALSE(game.IsPlatinum()) << "the hidden quest adds no star";
    EXPECT_TRUE(service.reports.empty());

    worlds.Level(1, 4).quests[0].isHidden = false;
    worlds.Level(1, 4).quests[1].isHidden = true;
    worlds.Level(1, 4).mode = GameModes::Tutorial;
    // Now a tutorial with quest 1 hidden: one star for it plus two for quests 0 and 2 makes three,
    // and the full board brings the crown. That completes the world, so its achievements follow
    // the one for the level.
    Play(game, 4, {0, 2}, true);
    EXPECT_TRUE(game.IsPlatinum());
    EXPECT_EQ(service.reports, (std::vector<std::string>{std::string(GPGSIds::achievement_your_first_planet),
                                                         std::string(GPGSIds::achievement_the_world_is_yours),
                                                         std::string(GPGSIds::achievement_the_world_is_yours_2)}));

    service.reports.clear();
    service.list = {{std::string(GPGSIds::achievement_your_first_planet), true, 0},
                    {std::string(GPGSIds::achievement_the_world_is_yours_2), true, 0}};
    // Storing the old record takes the crown off level 4 again, so the same run earns it anew and
    // only the service's list differs.
    StoreWorld(almost, 1);
    Play(game, 4, {0, 2}, true);
    EXPECT_EQ(service.reports, std::vector<std::string>{std::string(GPGSIds::achievement_the_world_is_yours)})
        << "achievements the service lists as complete are not reported again";
}

TEST_F(LevelFlowTest, APlacementUpdatesTheBoardAndStepsTheWeatherBeforeOthersHearOfIt) {
    GameManager& game = CreateGame();
    WeatherData rain("Rain");
    worlds.Level(0, 3).weather = Weather{&rain, 2};
    game.SelectLevel(3);
    GridManager& grid = MakeBoard();
    WeatherManager::Init();
    // Static so that the listener below, which captures nothing, can write to it.
    static std::size_t availableWhenHeard = 0;
    auto later =
        +[](const std::vector<GridSlot*>&) { availableWhenHeard = GridManager::Instance()->AvailableSlots().size(); };
    // Added after the manager has subscribed, so it is called later and sees the finished update:
    // two of three cells are free and the rain's countdown has gone from 2 to 1.
    EventsManager::TilePlaced.Add(later);
    std::vector<GridSlot*> placed{grid.AvailableSlots().front()};
    EventsManager::TilePlaced.Raise(placed);
    EXPECT_EQ(availableWhenHeard, 2u);
    EXPECT_EQ(WeatherManager::CurrentCountDown(), 1);
    EventsManager::TilePlaced.Remove(later);
}

TEST_F(LevelFlowTest, AWorldFileWithTooFewLevelsIsFilledInRatherThanRefused) {
    GameManager& game = CreateGame();
    WorldSaveData shortWorld(2, true);
    shortWorld.levelSaveData[0] = LevelSaveData(true, 1, false);
    StoreWorld(shortWorld, 0);
    Play(game, 3, {0, 1}, false);
    std::optional<WorldSaveData> world = World(0);
    ASSERT_TRUE(world);
    // The file held two levels. Playing level 3 needs its own record and that of level 4, which it
    // opens, so the list grows to five, not to the world's seven.
    ASSERT_EQ(world->levelSaveData.size(), 5u);
    EXPECT_EQ(world->levelSaveData[0], LevelSaveData(true, 1, false));
    EXPECT_EQ(world->levelSaveData[1], LevelSaveData(false, 0, false));
    // The rank is stored without unlocking the level that was played; the records added to fill
    // the gap start locked.
    EXPECT_EQ(world->levelSaveData[3], LevelSaveData(false, 2, false));
    EXPECT_EQ(world->levelSaveData[4], LevelSaveData(true, 0, false));
    EXPECT_FALSE(game.IsWorldPlanet());
}

// While it lives, no file of this process may grow past a few bytes, as on a
// full disk: every save fails, however privileged the test runs.
class FullDisk {
public:
    // By default SIGXFSZ ends the process when a write passes the limit. With the signal ignored,
    // the write fails with an error that the save code can handle.
    FullDisk() : m_Signal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_Limit);
        // Only the soft limit is lowered. An unprivileged process cannot raise its hard limit
        // again, so touching that would make the change permanent.
        const rlimit tiny{8, m_Limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        // The limit is lifted before the old signal handling returns, so that no write can meet
        // the limit with the default action in force.
        setrlimit(RLIMIT_FSIZE, &m_Limit);
        std::signal(SIGXFSZ, m_Signal);
    }
    // A copy would restore the limit and the handler a second time, perhaps while another object
    // still relies on them.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*m_Signal)(int);
    rlimit m_Limit{};
};

TEST_F(LevelFlowTest, AResultThatCannotBeSavedIsKeptForTheRunAndSaidSo) {
    GameManager& game = CreateGame();
    const std::optional<WorldSaveData> before = World(0);
    {
        // The inner scope ends the shortage right after the run, so the checks below and the next
        // run can write files again.
        FullDisk full;
        Play(game, 0, {0, 1}, false);
    }
    EXPECT_FALSE(game.ResultSaved());
    // This is the system's text for the error a write gives when it passes the file size limit, so
    // the cause reaches the caller unchanged.
    EXPECT_EQ(game.SaveProblem(), "File too large");
    EXPECT_EQ(World(0), before) << "the file keeps what it held";
    // LoadWorld answers with the unsaved result while the file still holds the old one. Code that
    // reads the file directly would miss the two stars and the opened level.
    EXPECT_EQ(game.LoadWorld(0)->levelSaveData[0], LevelSaveData(true, 2, false)) << "the run goes on with it";
    EXPECT_TRUE(game.LoadWorld(0)->levelSaveData[1]->isUnlocked);
    EXPECT_TRUE(game.LoadPlayer().encounteredQuest.Contains("w0l0q2"));

    // The next successful save writes the kept result along with its own, so level 0's two stars
    // reach the file without being played for again.
    Play(game, 1, {0}, false);
    EXPECT_TRUE(game.ResultSaved());
    EXPECT_EQ(Stored(0, 0), LevelSaveData(true, 2, false)) << "once there is room, what was kept is stored too";
    EXPECT_TRUE(Stored(0, 2).isUnlocked);
    EXPECT_TRUE(Player()->encounteredQuest.Contains("w0l0q2"));
}

class ThirteenWorldsTest : public LevelFlowTest {
protected:
    ThirteenWorldsTest() : LevelFlowTest(13) {}
};

TEST_F(ThirteenWorldsTest, TheStarMasterNeedsTheThirteenthWorldAndTenStars) {
    GameManager& game = CreateGame();
    CreatePlayService();
    // Worlds 1 to 11 are opened without stars, so that the last world, index 12, is the one thing
    // missing besides the stars.
    for (int w = 1; w < 12; ++w) StoreWorld(Scored(true, 0, false), w);
    Play(game, 0, {0}, false);
    EXPECT_TRUE(service.reports.empty()) << "world 12 is still locked";

    StoreWorld(Scored(true, 0, false), 12);
    Play(game, 0, {0}, false);
    EXPECT_TRUE(service.reports.empty()) << "one star so far";

    // Seven levels with two stars each add 14 to the one already earned, which makes 15 and passes
    // the ten needed.
    StoreWorld(Scored(true, 2, false), 5);
    // The replay repeats a result that is already stored. The achievement is still found, so the
    // check runs at each level's end and not just when a rank improves.
    Play(game, 0, {0}, false);
    EXPECT_EQ(service.reports, std::vector<std::string>{std::string(GPGSIds::achievement_star_master)});
}

} // namespace
} // namespace quillmere
