// The bot's table of every shipped level in data/README.md (written by
// scripts/level-table): it covers the game, and the levels grow harder toward
// the end of the journey.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "content/Catalogue.h"
#include "content/ContentLoader.h"
#include "core/LevelData.h"
#include "core/WorldData.h"

namespace quillmere {
namespace {

// Both the table and the shipped content are reached from the source tree, so the tests don't
// depend on the folder they are started in.
const std::filesystem::path kSource = QUILLMERE_SOURCE_DIR;

// One level's line of the table. The share columns keep only their counts, and `runs` holds the
// total that the three stars share is counted out of.
struct Row {
    int world = 0;
    int level = 0;
    std::string file;
    int threeStars = 0;
    int crowns = 0;
    int opens = 0;
    int runs = 0;
    double randomMean = 0.0;
    int searchCrowns = 0;
};

// Splits on the bars after dropping the leading one, so "| 0 | 3 |" gives "0" and "3"; the closing
// bar adds no empty cell. The line must not be empty, which the caller's "| " check ensures.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line.substr(1));
    for (std::string cell; std::getline(in, cell, '|');) {
        cell.erase(0, cell.find_first_not_of(' '));
        cell.erase(cell.find_last_not_of(' ') + 1);
        cells.push_back(cell);
    }
    return cells;
}

// "7/20" as its count, with the runs it counts out of.
int Count(const std::string& share, int* runs = nullptr) {
    // Without a slash the whole text is read as both numbers: "7" gives 7 out of 7. Text that
    // doesn't start with a number makes `stoi` throw.
    const std::size_t slash = share.find('/');
    if (runs) *runs = std::stoi(share.substr(slash + 1));
    return std::stoi(share.substr(0, slash));
}

// The rows between the table's markers, read by the names of its columns.
std::vector<Row> Table() {
    std::ifstream file(kSource / "data/README.md");
    std::vector<Row> rows;
    // Stays empty until the header row is read, which is how the loop tells the header from the
    // level rows.
    std::map<std::string, std::size_t> column;
    bool inside = false;
    for (std::string line; std::getline(file, line);) {
        if (line.rfind("<!-- level table", 0) == 0) inside = true;
        if (line.rfind("<!-- end of level table", 0) == 0) break;
        // The space after the bar matters: a "|---" rule under the header fails this test and
        // never reaches `stoi`.
        if (!inside || line.rfind("| ", 0) != 0) continue;
        const std::vector<std::string> cells = Cells(line);
        if (column.empty()) {
            for (std::size_t i = 0; i < cells.size(); ++i) column[cells[i]] = i;
            for (const char* name :
                 {"World", "Level", "File", "Three stars", "Crown", "Opens next", "Random mean", "Search crown"})
                if (!column.count(name)) ADD_FAILURE() << "the table has no column \"" << name << "\"";
            // Stops before `column.at` could throw on a missing name. A failure recorded earlier
            // in the same test also ends the reading here.
            if (::testing::Test::HasFailure()) return {};
            continue;
        }
        Row row;
        row.world = std::stoi(cells.at(column.at("World")));
        row.level = std::stoi(cells.at(column.at("Level")));
        row.file = cells.at(column.at("File"));
        row.threeStars = Count(cells.at(column.at("Three stars")), &row.runs);
        row.crowns = Count(cells.at(column.at("Crown")));
        row.opens = Count(cells.at(column.at("Opens next")));
        row.randomMean = std::stod(cells.at(column.at("Random mean")));
        row.searchCrowns = Count(cells.at(column.at("Search crown")));
        rows.push_back(row);
    }
    return rows;
}

// Every level of the given worlds weighs the same; with no matching row the result is 0.
double RandomMean(const std::vector<Row>& rows, std::initializer_list<int> worlds) {
    double sum = 0.0;
    int count = 0;
    for (const Row& row : rows) {
        if (std::find(worlds.begin(), worlds.end(), row.world) == worlds.end()) continue;
        sum += row.randomMean;
        ++count;
    }
    return count ? sum / count : 0.0;
}

TEST(LevelTable, HoldsEveryShippedLevelInPlayOrder) {
    ContentLoadResult content = ContentLoader::Load(kSource / "data");
    ASSERT_TRUE(content.Ok());
    std::vector<std::string> levels;
    for (const WorldData* world : content.catalogue->Worlds().Worlds())
        for (const LevelData* level : world->Levels()) levels.push_back(level->RecordName());
    const std::vector<Row> rows = Table();
    // Must stop the test on a mismatch, since the loop below indexes both lists by the same `i`.
    ASSERT_EQ(rows.size(), levels.size()) << "run scripts/level-table";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].file, levels[i]);
        // Seven levels to a world, both counted from 0: world 2, level 3 must be row 17.
        EXPECT_EQ(rows[i].world * 7 + rows[i].level, static_cast<int>(i));
    }
}

TEST(LevelTable, TheMixedWorldsAskMoreThanTheCoastsAndTheJourneyEndsOnItsHardestLevel) {
    const std::vector<Row> rows = Table();
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(rows.back().world, 13);
    // A player without a plan fares worse in the last two worlds than in the first worlds of the sea.
    EXPECT_LT(RandomMean(rows, {12, 13}), RandomMean(rows, {2, 3}));
    const Row& last = rows.back();
    // Leaves out the last row itself; the comparison is strict, so a tie with it fails.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        EXPECT_LT(last.threeStars, rows[i].threeStars) << rows[i].file << " is as hard as the last level";
    // Within each world after the first two the last level asks more than the first.
    for (int world = 2; world <= last.world; ++world) {
        // Relies on seven rows per world in play order: world 2 spans rows 14 to 20.
        const Row& first = rows[static_cast<std::size_t>(world * 7)];
        const Row& seventh = rows[static_cast<std::size_t>(world * 7 + 6)];
        EXPECT_LT(seventh.randomMean, first.randomMean) << "world " << world;
    }
}

TEST(LevelTable, EveryLevelAfterTheFirstTwoWorldsOpensTheNextAndHasItsCrownWithinReach) {
    for (const Row& row : Table()) {
        if (row.world < 2) continue;
        SCOPED_TRACE(row.file);
        // Three quarters in whole numbers: of 20 runs, 15 give 60 against 60 and pass, 14 give 56
        // and fail.
        EXPECT_GE(row.opens * 4, row.runs * 3) << "the greedy bot opens the next level in at least 15 runs of 20";
        // A crown from either bot is enough.
        EXPECT_GT(row.crowns + row.searchCrowns, 0) << "no bot reaches the crown";
    }
}

} // namespace
} // namespace quillmere
