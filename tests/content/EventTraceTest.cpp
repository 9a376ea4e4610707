/*
 * Checks that an EventTrace writes the events raised through EventsManager to a file, one JSON
 * object to a line, and that names survive the quoting. The handlers in EventsManager are static,
 * so the fixture clears them before and after a test to keep one test's listeners out of the next.
 * The first test raises events while a trace lives in an inner scope and reads the file once that
 * trace is gone; the second gives awkward names straight to EventTrace::Describe.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "board/GridSlot.h"
#include "content/EventTrace.h"
#include "core/EventsManager.h"
#include "core/HexagonData.h"
#include "core/Quest.h"
#include "core/QuestData.h"
#include "core/TileData.h"
#include "core/Weather.h"
#include "core/WeatherData.h"
#include "engine/Runtime.h"
#include "tiles/Tile.h"

namespace quillmere {
namespace {

class EventTraceTest : public ::testing::Test {
protected:
    EventTraceTest() {
        EventsManager::ClearAllForTests();
        // The process id keeps test programs that run at the same time from writing to one file.
        path = std::filesystem::temp_directory_path() / ("quillmere-trace-" + std::to_string(::getpid()) + ".jsonl");
    }
    ~EventTraceTest() override {
        EventsManager::ClearAllForTests();
        std::filesystem::remove(path);
    }
    std::vector<std::string> Read() const {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    engine::Runtime runtime;
    std::filesystem::path path;
};

TEST_F(EventTraceTest, EveryEventIsALineWithItsFrameNameAndReadableArguments) {
    HexagonData grass("Grass");
    grass.hexName = "Grass";
    HexagonData water("Water");
    water.hexName = "Water";
    TileData pair("Pair");
    pair.tileName = "Pair";
    Tile tile(pair, {&grass, &water});
    QuestData meadow;
    meadow.questName = "Green \"Meadow\"";
    Quest quest(&meadow, 5, false);
    WeatherData rain("Rain");
    rain.name = "Rain";
    Weather falling;
    falling.data = &rain;
    GridSlot& cell = runtime.CreateObject("cell").AddComponent<GridSlot>();
    cell.Init({1, -1, 0});
    // Counted after the runtime and the cell exist but before the trace does, so the comparison at
    // the end sees only what the trace added and took away.
    const auto before = EventsManager::HandlerCounts();
    {
        EventTrace trace(path.string());
        ASSERT_TRUE(trace.IsOpen());
        // No frame is stepped after these three, so all the lines carry the one frame number that
        // is read from the clock below.
        runtime.StepFrames(3);
        EventsManager::GridSetup.Raise();
        EventsManager::TileRefreshed.Raise({&tile, nullptr});
        EventsManager::TilePlaced.Raise({&cell});
        EventsManager::QuestProgressUpdate.Raise(quest, 0.5f);
        EventsManager::WeatherUpdate.Raise(falling, 2, true);
        EventsManager::VolumeSet.Raise(SoundTypes::BGM, 0.0f);
        EventsManager::DragInput.Raise({1.5f, -2.0f});
        EXPECT_EQ(trace.Lines(), 7u);
    }
    // Raised with the trace already destroyed: the comparison with the whole file fails if this
    // adds an eighth line.
    EventsManager::GridSetup.Raise();
    const std::string frame = "{\"frame\":" + std::to_string(runtime.GetClock().frameCount) + ",";
    // A list argument becomes an array inside the args array, hence the double brackets. A null
    // tile is written as null, and whole floats lose their fraction: 0.0f is 0 and -2.0f is -2.
    EXPECT_EQ(Read(), (std::vector<std::string>{
                          frame + "\"event\":\"GridSetup\",\"args\":[]}",
                          frame + "\"event\":\"TileRefreshed\",\"args\":[[\"Pair:Grass+Water\",null]]}",
                          frame + "\"event\":\"TilePlaced\",\"args\":[[\"(1, -1, 0)\"]]}",
                          frame + "\"event\":\"QuestProgressUpdate\",\"args\":[\"Green \\\"Meadow\\\"\",0.5]}",
                          frame + "\"event\":\"WeatherUpdate\",\"args\":[\"Rain\",2,true]}",
                          frame + "\"event\":\"VolumeSet\",\"args\":[\"BGM\",0]}",
                          frame + "\"event\":\"DragInput\",\"args\":[[1.5,-2]]}",
                      }));
    EXPECT_EQ(EventsManager::HandlerCounts(), before) << "the trace stops listening when it goes";
}

// Names come from content files and typed messages: whatever they hold, the
// line stays JSON that reads back to the same name.
TEST(EventTraceNames, ReadBackAsTheyWereWhateverTheyHold) {
    for (const std::string name :
         {"plain", "a \"quoted\" name", "back\\slash", "tab\tand\nnewline", "bell\a", "del\x7f", "caf\xc3\xa9"}) {
        HexagonData type(name);
        type.hexName = name;
        const std::string written = EventTrace::Describe(type);
        EXPECT_EQ(nlohmann::json::parse(written), name) << written;
        // Parsing alone would not catch everything here: JSON allows a bare 0x7f inside a string.
        // A bare newline would also break the rule of one event to a line.
        EXPECT_EQ(written.find_first_of("\n\t\a\x7f"), std::string::npos) << written;
    }
}

} // namespace
} // namespace quillmere
