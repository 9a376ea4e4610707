// A fixed greedy move list per shipped level, recorded from the game's
// services, played through them again: the same rank, crown, placements and
// end, with the board and every step equal to the rules' model.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../engine/TemporaryHome.h"
#include "app/BotPlayer.h"
#include "content/Catalogue.h"
#include "content/ContentLoader.h"
#include "core/EventsManager.h"
#include "core/JsonReader.h"
#include "core/JsonValue.h"

namespace quillmere {
namespace {

const std::filesystem::path kSource = QUILLMERE_SOURCE_DIR;

// Gives one run per line and skips blank lines. A file that cannot be opened gives an empty list
// and no error; the count at the end of the test is what catches that.
std::vector<std::string> Recorded() {
    std::ifstream file(kSource / "tests/app/data/shipped-greedy-runs.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

class ShippedRunsTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // The events are cleared before and after each test, since they are reached through static
        // calls and would otherwise outlive the fixture.
        EventsManager::ClearAllForTests();
        home = testing::EnterTemporaryHome("quillmere-runs-");
    }
    void TearDown() override {
        EventsManager::ClearAllForTests();
        testing::LeaveTemporaryHome(home);
    }
    std::filesystem::path home;
};

TEST_P(ShippedRunsTest, EachRecordedRunOfTheWorldPlaysAsRecorded) {
    ContentLoadResult content = ContentLoader::Load(kSource / "data");
    ASSERT_TRUE(content.Ok());
    BotPlayer player(*content.catalogue, kSource / "data");
    int played = 0;
    // Every world's test reads the whole file and passes over the other worlds' lines, so a line
    // that does not parse fails each test that reaches it.
    for (const std::string& line : Recorded()) {
        std::string error;
        const std::optional<JsonValue> run = JsonReader::Parse(line, error);
        ASSERT_TRUE(run) << error;
        if (run->Find("world")->Integer() != GetParam()) continue;
        // The same line is read a second time for its moves; the parsed value above supplies only
        // the world, level and seed.
        const std::optional<std::vector<BotStep>> moves = BotStep::FromJson(line, error);
        ASSERT_TRUE(moves) << error;
        const BotResult replayed = player.Replay(GetParam(), static_cast<int>(*run->Find("level")->Integer()),
                                                 static_cast<std::uint32_t>(*run->Find("seed")->Integer()), *moves);
        EXPECT_EQ(replayed.disagreement, "") << line;
        // The texts are compared character by character, so a change in how ToJson orders or
        // writes its fields fails here even when the play is the same.
        EXPECT_EQ(replayed.ToJson(), line);
        ++played;
    }
    // Without this count, a world with no recorded lines would pass with nothing checked.
    EXPECT_EQ(played, 7) << "a world of seven levels";
}

// The end of the range is left out, so the worlds are 0 to 13, and with seven runs each the file
// must hold 98 runs for them.
INSTANTIATE_TEST_SUITE_P(Worlds, ShippedRunsTest, ::testing::Range(0, 14));

} // namespace
} // namespace quillmere
