/*
 * Drives the static WeatherManager through level starts, placements and undos, and checks the
 * WeatherUpdate reports it raises. StartLevel writes the weather into the level before calling
 * Init, each CheckWeather call plays one placement, and raising the Undo event takes one back. The
 * fixture listens and stores every report for the tests to compare. Because manager and events
 * outlive a single test, the fixture clears the listeners at both ends.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "LevelInPlay.h"
#include "QuestBoard.h"
#include "core/EventsManager.h"
#include "core/WeatherData.h"
#include "engine/Runtime.h"
#include "quests/WeatherManager.h"

namespace quillmere {
namespace {

struct WeatherReport {
    const WeatherData* data;
    std::int32_t countDown;
    bool changed;
    bool active;
};

class WeatherManagerTest : public ::testing::Test {
protected:
    // The clear has to come first, since a later one would drop the listener the fixture adds
    // here.
    WeatherManagerTest() {
        EventsManager::ClearAllForTests();
        level = std::make_unique<testing::LevelInPlay>(runtime);
        EventsManager::WeatherUpdate.Add(this, &WeatherManagerTest::OnWeatherUpdate);
        rain.name = "Rain";
    }
    // The level is reset by hand because a member would otherwise be destroyed only after this
    // body, when the listeners are already cleared. The clear then drops the listener bound to
    // this fixture.
    ~WeatherManagerTest() override {
        level.reset();
        EventsManager::ClearAllForTests();
    }

    // The active flag is sampled inside the callback, so a report shows whether the weather had
    // already flipped when the event was raised.
    void OnWeatherUpdate(const Weather& weather, std::int32_t countDown, bool changed) {
        reports.push_back({weather.data, countDown, changed, WeatherManager::isWeatherActive()});
    }

    void StartLevel(const WeatherData* data, std::int32_t countDown) {
        level->level.weather = {data, countDown};
        WeatherManager::Init();
    }

    // Runs placements and returns the reports they raised.
    std::vector<WeatherReport> Placements(int count) {
        reports.clear();
        for (int i = 0; i < count; ++i) WeatherManager::CheckWeather();
        return reports;
    }

    // The size check does not stop the test, so an empty list still needs a value to return
    // instead of a call to back().
    WeatherReport Undo() {
        reports.clear();
        EventsManager::Undo.Raise();
        EXPECT_EQ(reports.size(), 1u);
        return reports.empty() ? WeatherReport{} : reports.back();
    }

    engine::Runtime runtime;
    std::unique_ptr<testing::LevelInPlay> level;
    WeatherData rain;
    std::vector<WeatherReport> reports;
};

TEST_F(WeatherManagerTest, InitReportsTheFullCountDownWithTheWeatherOff) {
    StartLevel(&rain, 3);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].data, &rain);
    EXPECT_EQ(reports[0].countDown, 3);
    EXPECT_FALSE(reports[0].changed);
    EXPECT_FALSE(WeatherManager::isWeatherActive());
}

// A count of 3 goes 2, 1, and then the third placement flips the weather and reports the refilled
// 3 rather than 0. The same cycle turns it off at the sixth.
TEST_F(WeatherManagerTest, TheThirdPlacementTurnsItOnAndTheSixthOff) {
    StartLevel(&rain, 3);
    std::vector<WeatherReport> seen = Placements(6);
    const WeatherReport expected[] = {{&rain, 2, false, false}, {&rain, 1, false, false}, {&rain, 3, true, true},
                                      {&rain, 2, false, true},  {&rain, 1, false, true},  {&rain, 3, true, false}};
    ASSERT_EQ(seen.size(), 6u);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].countDown, expected[i].countDown) << "placement " << i + 1;
        EXPECT_EQ(seen[i].changed, expected[i].changed) << "placement " << i + 1;
        EXPECT_EQ(seen[i].active, expected[i].active) << "placement " << i + 1;
    }
}

TEST_F(WeatherManagerTest, AnUndoStepsTheCountDownBack) {
    StartLevel(&rain, 3);
    Placements(2);
    WeatherReport undone = Undo();
    EXPECT_EQ(undone.countDown, 2);
    EXPECT_FALSE(undone.changed);
    EXPECT_FALSE(undone.active);
}

// The flip refilled the count to 3, so the undo makes it 4 without flipping back. The next
// placements report 3, 2 and 1, and the fourth turns the weather off.
TEST_F(WeatherManagerTest, UndoingTheFlippingPlacementLeavesTheWeatherOn) {
    StartLevel(&rain, 3);
    Placements(3);
    WeatherReport undone = Undo();
    EXPECT_EQ(undone.countDown, 4);
    EXPECT_FALSE(undone.changed);
    EXPECT_TRUE(WeatherManager::isWeatherActive());
    // The phase is one placement longer now.
    std::vector<WeatherReport> seen = Placements(4);
    EXPECT_EQ(seen[2].countDown, 1);
    EXPECT_TRUE(seen[3].changed);
    EXPECT_FALSE(seen[3].active);
}

// Null data still gets its one report from Init, but placements and undos after that raise
// nothing.
TEST_F(WeatherManagerTest, ALevelWithoutWeatherReportsOnceAtInit) {
    StartLevel(nullptr, 3);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].data, nullptr);
    EXPECT_FALSE(reports[0].changed);
    EXPECT_TRUE(Placements(5).empty());
    reports.clear();
    EventsManager::Undo.Raise();
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(WeatherManager::isWeatherActive());
}

// Zero is not a count that has just run out: placements and undos still report, but leave it at 0.
TEST_F(WeatherManagerTest, ACountDownOfZeroNeverFlipsNotEvenAfterAnUndo) {
    StartLevel(&rain, 0);
    Placements(2);
    EXPECT_EQ(Undo().countDown, 0);
    for (const WeatherReport& report : Placements(4)) {
        EXPECT_EQ(report.countDown, 0);
        EXPECT_FALSE(report.changed);
    }
    EXPECT_FALSE(WeatherManager::isWeatherActive());
}

// Init must switch off the weather left on by the first level and must not add another Undo
// listener. From 4, one placement gives 3 and one undo gives 4; a second listener would step it
// back twice.
TEST_F(WeatherManagerTest, SeveralLevelsInOneRunListenToUndoOnce) {
    StartLevel(&rain, 3);
    Placements(3);
    StartLevel(&rain, 5);
    StartLevel(&rain, 4);
    EXPECT_FALSE(WeatherManager::isWeatherActive());
    Placements(1);
    WeatherReport undone = Undo();
    EXPECT_EQ(undone.countDown, 4);
    EXPECT_EQ(EventsManager::Undo.Count(), 1u);
}

// StartLevel is not called here, as building the board has to start the weather itself. The
// listener notes how many reports exist when GridSetup is raised, so 1 proves the weather report
// came earlier.
TEST_F(WeatherManagerTest, TheBoardStartsTheWeatherBeforeItsSetUpIsAnnounced) {
    level->level.weather = {&rain, 2};
    struct Listener {
        std::vector<WeatherReport>& reports;
        std::size_t seenAtSetUp = 0;
        void OnGridSetup() { seenAtSetUp = reports.size(); }
    } listener{reports};
    EventsManager::GridSetup.Add(&listener, &Listener::OnGridSetup);
    testing::QuestBoard board(runtime, ". . .");
    EXPECT_EQ(listener.seenAtSetUp, 1u);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].data, &rain);
    EXPECT_EQ(reports[0].countDown, 2);
}

} // namespace
} // namespace quillmere
