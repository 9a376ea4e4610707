/*
 * Drives PlayServiceManager against two services: a recording fake that answers when the test
 * tells it to, and LocalGamesService, which keeps achievements in a file under a temporary home.
 * The manager asks for the sign-in on its first frame and passes reports on only after a
 * successful answer, so most tests step the runtime before they act. Undo events reach it through
 * the static event slots and become steps of one achievement. The last two tests call the local
 * service directly and check what it does with a damaged or unreadable file.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "../engine/TemporaryHome.h"
#include "RecordingService.h"
#include "core/EventsManager.h"
#include "core/GPGSIds.h"
#include "core/LocalGamesService.h"
#include "core/PlayServiceManager.h"
#include "engine/Folders.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SaveFile.h"

namespace quillmere {
namespace {

using testing::RecordingService;

class PlayServiceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventsManager::ClearAllForTests();
        home = testing::EnterTemporaryHome("quillmere-games-");
    }
    void TearDown() override {
        // The runtime goes first, while the event slots and the temporary home its components use
        // still exist. Only then are the slots emptied and the folder left.
        runtime.reset();
        EventsManager::ClearAllForTests();
        testing::LeaveTemporaryHome(home);
    }

    PlayServiceManager& Create(GamesService* service) {
        engine::GameObject& object = runtime->CreateObject("PlayServiceManager");
        // The object stays inactive while the component is added, so the service is already set
        // when activation starts the manager. With a null service the manager works with the
        // runtime's LocalGamesService.
        object.SetActive(false);
        PlayServiceManager& manager = object.AddComponent<PlayServiceManager>();
        manager.gamesService = service;
        object.SetActive(true);
        return manager;
    }
    // The first frame asks for the sign-in; the fake answers when told.
    PlayServiceManager& SignedIn(RecordingService& service) {
        PlayServiceManager& manager = Create(&service);
        runtime->Step(0.016f);
        // The fake has this callback only once the manager has asked for the sign-in, so the frame
        // above has to run first.
        service.signIn(SignInStatus::Success);
        return manager;
    }
    LocalGamesService& Local() {
        LocalGamesService& local = runtime->Get<LocalGamesService>();
        std::vector<AchievementDefinition> definitions;
        // The order of these definitions is the order of PlayerAchievements, and tests index into
        // it: 0 is wildlands, 1 and 2 are the two right path entries, 3 is the one counted in
        // steps. A total of 0 marks an achievement that is unlocked outright; the last one needs 3
        // steps.
        for (std::string_view id : {GPGSIds::achievement_wildlands, GPGSIds::achievement_the_right_path,
                                    GPGSIds::achievement_the_right_path_2})
            definitions.push_back({std::string(id), "A", "", 0});
        definitions.push_back({std::string(GPGSIds::achievement_oopsie_daisy), "Oops", "", 3});
        local.Configure(definitions);
        return local;
    }
    static bool Completed(const LocalGamesService& local, std::string_view id) {
        for (const Achievement& entry : local.PlayerAchievements())
            if (entry.id == id) return entry.completed;
        return false;
    }

    std::filesystem::path home;
    // Held by pointer so that TearDown can destroy it before the temporary home goes.
    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
};

TEST_F(PlayServiceManagerTest, NothingIsReportedBeforeTheSignInAnswerArrives) {
    LocalGamesService& local = Local();
    PlayServiceManager& manager = Create(nullptr);
    // Before any answer the status already holds a failure value, so a manager that was never
    // answered does not pass for signed in.
    EXPECT_EQ(manager.Status(), SignInStatus::InternalError);
    EXPECT_TRUE(manager.WorldAchievement().empty()) << "the tables are filled on the first frame";

    runtime->Step(0.016f);
    EXPECT_EQ(manager.WorldAchievement().size(), 14u);
    EXPECT_EQ(manager.WorldPlanetAchievement().size(), 13u);
    // The planet table has one entry fewer because it starts at world 1: world 0 has an
    // achievement of its own but no crown.
    EXPECT_EQ(manager.WorldPlanetAchievement().begin()->first, 1);
    EXPECT_FALSE(manager.IsPlayerSignedIn()) << "the local service answers on a later frame";
    manager.UnlockAchievement(GPGSIds::achievement_wildlands);
    EventsManager::Undo.Raise();
    // Both the unlock and the undo came before the answer. A missing file shows that neither got
    // as far as being stored.
    EXPECT_FALSE(std::filesystem::exists(local.File()));

    // The capture has to exist before the frame that delivers the answer, since the result is
    // logged during that frame.
    engine::LogCapture log;
    runtime->Step(0.016f);
    EXPECT_TRUE(manager.IsPlayerSignedIn());
    EXPECT_TRUE(log.Contains("Success"));
    manager.UnlockAchievement(GPGSIds::achievement_wildlands);
    EXPECT_TRUE(Completed(local, GPGSIds::achievement_wildlands));
    EXPECT_TRUE(manager.isLastAchievementUnlockedCorrectly());
    EXPECT_TRUE(manager.IsAchievementUnlocked(GPGSIds::achievement_wildlands));
    EXPECT_FALSE(manager.IsAchievementUnlocked(GPGSIds::achievement_the_right_path));
}

TEST_F(PlayServiceManagerTest, TheWorldFormReportsWhatTheTablesHold) {
    RecordingService service;
    PlayServiceManager& manager = SignedIn(service);
    struct Case {
        std::int32_t world;
        bool isPlanet;
        std::vector<std::string> reports;
    };
    const std::string rightPath(GPGSIds::achievement_the_right_path);
    // World 5 reports its own achievement, and its crown as well when the planet flag is set.
    // World 0 has no crown, so the flag adds nothing. The tables end at world 13, so 14 and -1
    // find no entry and report nothing.
    const std::vector<Case> cases = {
        {0, true, {std::string(GPGSIds::achievement_wildlands)}},
        {5, false, {rightPath}},
        {5, true, {rightPath, std::string(GPGSIds::achievement_the_right_path_2)}},
        {14, true, {}},
        {-1, true, {}},
    };
    for (const Case& test : cases) {
        service.reports.clear();
        manager.UnlockAchievement(test.world, test.isPlanet);
        EXPECT_EQ(service.reports, test.reports) << test.world << " " << test.isPlanet;
    }

    service.reports.clear();
    // The fake now lists the crown as completed. Of the two reports that world 5 gave above, only
    // the first is left.
    service.list = {{std::string(GPGSIds::achievement_the_right_path_2), true, 0}};
    manager.UnlockAchievement(5, true);
    EXPECT_EQ(service.reports, std::vector<std::string>{rightPath}) << "a crown already listed is not reported again";
}

TEST_F(PlayServiceManagerTest, TheCrownOfAWorldIsNotReportedWhileSignedOut) {
    RecordingService service;
    PlayServiceManager& manager = Create(&service);
    runtime->Step(0.016f);
    // An answer did arrive, but not a successful one. Unlocks and steps must both stay away from
    // the service, just as they do before any answer.
    service.signIn(SignInStatus::Canceled);
    EXPECT_FALSE(manager.IsPlayerSignedIn());
    manager.UnlockAchievement(5, true);
    manager.IncreaseProgress(GPGSIds::achievement_oopsie_daisy, 1);
    EXPECT_TRUE(service.reports.empty());
    EXPECT_TRUE(service.increments.empty());
}

TEST_F(PlayServiceManagerTest, AListThatArrivesAfterTheRequestReturnedCountsAsNotUnlocked) {
    RecordingService service;
    PlayServiceManager& manager = SignedIn(service);
    // The fake now holds the list back, so the question returns before there is anything to search
    // and has to say false.
    service.answersLater = true;
    EXPECT_FALSE(manager.IsAchievementUnlocked(GPGSIds::achievement_star_master));
    // The call that asked has already returned, so this late answer must not touch anything that
    // lived only during that call.
    service.lateList({{std::string(GPGSIds::achievement_star_master), true, 0}});
    service.answersLater = false;
    // The wanted entry comes second, so the search has to go past one that does not match.
    service.list = {{"other", true, 0}, {std::string(GPGSIds::achievement_star_master), true, 0}};
    EXPECT_TRUE(manager.IsAchievementUnlocked(GPGSIds::achievement_star_master));
}

TEST_F(PlayServiceManagerTest, EveryUndoWhileSignedInIsOneStep) {
    RecordingService service;
    PlayServiceManager& manager = SignedIn(service);
    EventsManager::Undo.Raise();
    EventsManager::Undo.Raise();
    const std::string step = std::string(GPGSIds::achievement_oopsie_daisy) + " +1";
    EXPECT_EQ(service.increments, (std::vector<std::string>{step, step}));
    // The fake still records the step but answers that it failed, which has to clear the flag for
    // the last achievement.
    service.answer = false;
    EventsManager::Undo.Raise();
    EXPECT_FALSE(manager.isLastAchievementUnlockedCorrectly());
    manager.ShowAllAchivemenets();
    EXPECT_EQ(service.screens, 1);

    runtime->Destroy(manager.GetGameObject());
    // Destroy does not take effect at once, unlike DestroyImmediate. The frame lets the manager go
    // and drop its handler before the next raise.
    runtime->Step(0.016f);
    EventsManager::Undo.Raise();
    // Three is the two successful steps plus the failed one; the undo after the destruction adds
    // none.
    EXPECT_EQ(service.increments.size(), 3u) << "the handler leaves with the service";
}

TEST_F(PlayServiceManagerTest, TheLocalServiceCountsStepsUpToTheTotalAndKeepsThemInItsFile) {
    LocalGamesService& local = Local();
    PlayServiceManager& manager = Create(nullptr);
    // The first frame asks for the sign-in and the second brings the local service's answer.
    runtime->StepFrames(2);
    ASSERT_TRUE(manager.IsPlayerSignedIn());
    for (int undo = 0; undo < 2; ++undo) EventsManager::Undo.Raise();
    EXPECT_FALSE(Completed(local, GPGSIds::achievement_oopsie_daisy));
    // Two steps were short of the total of 3. These five bring the undos to 7, yet the stored
    // count must stop at 3, as the check of the file below shows.
    for (int undo = 0; undo < 5; ++undo) EventsManager::Undo.Raise();
    EXPECT_TRUE(Completed(local, GPGSIds::achievement_oopsie_daisy));

    // A second service on the same file has no memory of the steps, so what it lists was read from
    // disk. It needs the same definitions, since the list is built from them.
    LocalGamesService again(local.File());
    again.Configure(local.Definitions());
    std::vector<Achievement> list = again.PlayerAchievements();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[3].currentSteps, 3);

    manager.UnlockAchievement("no.such.achievement");
    EXPECT_FALSE(manager.isLastAchievementUnlockedCorrectly());
    // Starts as true so that a callback that never ran would fail the check as well. The answer is
    // read right after the call, so the service has to give it before returning.
    bool answer = true;
    local.IncrementAchievement(GPGSIds::achievement_wildlands, 1, [&](bool done) { answer = done; });
    EXPECT_FALSE(answer) << "an achievement unlocked outright takes no steps";
}

TEST_F(PlayServiceManagerTest, ADamagedAchievementsFileKeepsItsGoodLines) {
    LocalGamesService& local = Local();
    std::filesystem::create_directories(local.File().parent_path());
    // Each line is an id, a completed flag and a step count. The second line lacks that form and
    // the fourth has a word too many, so both are skipped. The third has the flag 2, which must
    // not count as completed. The fifth is well formed but names an achievement without a
    // definition.
    std::ofstream(local.File()) << "quillmere.wildlands 1 0\nbroken line\nquillmere.the_right_path 2 0\n"
                                   "quillmere.oopsie_daisy 0 2 extra\nquillmere.custom 1 0\n";
    engine::LogCapture log;
    std::vector<Achievement> list = local.PlayerAchievements();
    EXPECT_TRUE(list[0].completed);
    EXPECT_FALSE(list[1].completed);
    // The skipped fourth line held 2 steps; none of them may be taken over.
    EXPECT_EQ(list[3].currentSteps, 0);
    EXPECT_TRUE(log.Contains(":2: skipped a line"));
    EXPECT_TRUE(log.Contains(":4: skipped a line"));

    // Reporting 100 percent completes the achievement and makes the service write the file again.
    // A null callback is allowed here. The text is then read directly, because the list shows only
    // defined achievements and would hide the custom entry.
    local.ReportProgress(GPGSIds::achievement_the_right_path, 100.0, nullptr);
    std::ifstream file(local.File());
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("quillmere.custom 1 0"), std::string::npos) << "entries it does not know are kept";
    EXPECT_NE(text.find("quillmere.the_right_path 1 0"), std::string::npos);
}

TEST_F(PlayServiceManagerTest, AnAchievementsFileThatCannotBeReadIsNeverWrittenOver) {
    LocalGamesService& local = Local();
    const std::filesystem::path file = local.File();
    const std::string earned = "quillmere.wildlands 1 0\n";
    struct Case {
        const char* name;
        std::function<void()> make;
        bool movedAside; // else left where it is
    };
    // The oversized file starts with the earned line and adds MaxSize filler characters, so it is
    // over the limit by the length of that line. The earned line at the front can then be looked
    // for in the file moved aside.
    std::vector<Case> cases = {
        // A folder where the file should be reads as unreadable whoever runs the test.
        {"a folder in its place", [&] { std::filesystem::create_directories(file); }, false},
        {"larger than any save", [&] { std::ofstream(file) << earned << std::string(engine::SaveFile::MaxSize, '#'); },
         true},
    };
    // The superuser can read a file whatever its permissions say, so for that user this case would
    // not be unreadable.
    if (geteuid() != 0)
        cases.push_back({"no permission to read it",
                         [&] {
                             // With only the write permission left, the file can be written but
                             // not read. A service that skipped the read error could overwrite it,
                             // and the earned achievement would be lost.
                             std::ofstream(file) << earned;
                             std::filesystem::permissions(file, std::filesystem::perms::owner_write);
                         },
                         false});
    for (const Case& c : cases) {
        // Clears what the case before left, including a folder in the file's place or a copy moved
        // aside, so the search for extra entries below sees this case alone.
        std::filesystem::remove_all(file.parent_path());
        std::filesystem::create_directories(file.parent_path());
        c.make();
        // Taken after the case is set up and before the report, to show later that a folder is
        // still a folder and a file still a file.
        const auto before = std::filesystem::status(file).type();
        engine::LogCapture log;
        // Starts as true, so the cases that expect false also prove that the callback ran.
        bool answer = true;
        local.ReportProgress(GPGSIds::achievement_the_right_path, 100.0, [&](bool done) { answer = done; });

        std::vector<std::filesystem::path> aside;
        // The name of a file moved aside is not assumed: whatever else lies in the folder counts.
        // One entry is expected when the file was moved and none when it was left.
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
            if (entry.path() != file) aside.push_back(entry.path());
        if (c.movedAside) {
            ASSERT_EQ(aside.size(), 1u) << c.name;
            std::ifstream kept(aside[0]);
            std::string first;
            std::getline(kept, first);
            // getline drops the line break, so it is put back before comparing with the line
            // written at the start.
            EXPECT_EQ(first + "\n", earned) << c.name << ": the earned achievement is kept aside";
            EXPECT_TRUE(answer) << c.name << ": a fresh file holds the new one";
            EXPECT_TRUE(Completed(local, GPGSIds::achievement_the_right_path)) << c.name;
        } else {
            EXPECT_TRUE(aside.empty()) << c.name;
            // The report has to fail openly: the caller hears false and an error is logged,
            // because storing the new achievement would have meant replacing data that could not
            // be read.
            EXPECT_FALSE(answer) << c.name << ": nothing could be stored";
            EXPECT_EQ(std::filesystem::status(file).type(), before) << c.name << ": left where it is";
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be read")) << c.name;
        }
        // Gives the owner full rights again, so that the clean-up before the next case, or in
        // TearDown, does not meet a restricted entry.
        std::filesystem::permissions(file, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    }
}

} // namespace
} // namespace quillmere
