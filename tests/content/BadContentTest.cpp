/*
 * Plants mistakes in a sound content folder and looks for them reported at the exact file, line
 * and column. A table of records drives the parameterised tests: each row replaces or adds one
 * file, and rows under levels/ serve twice, for a whole load and for one level read against
 * records loaded beforehand. Rows are made by replacing text in the fixture's files, so their line
 * and column numbers depend on that text and move with it. The single tests around the table cover
 * the sound folder, size limits, template names, unreadable files and repeated boards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>

#include "ContentFolder.h"
#include "content/BoardDrawing.h"
#include "content/ContentCheck.h"
#include "content/ContentLoader.h"
#include "engine/Log.h"
#include "engine/TemplateRegistry.h"

namespace quillmere {
namespace {

using testing::ContentFolder;

// Starts a new line before each problem, so the text can be appended directly to a failure
// message; an empty list gives an empty string.
std::string Listed(const std::vector<ContentProblem>& problems) {
    std::string text;
    for (const ContentProblem& problem : problems) text += "\n  " + problem.ToString();
    return text;
}

// The ground for the table below: since the unchanged folder loads without problems, whatever a
// row reports comes from its own change. When this test fails, failures of the table rows say
// little.
TEST(Content, TheFixtureFolderIsFine) {
    ContentFolder folder;
    ContentLoadResult result = ContentLoader::Load(folder.Root());
    EXPECT_TRUE(result.Ok()) << Listed(result.problems);
    const Catalogue& catalogue = *result.catalogue;
    ASSERT_EQ(catalogue.Worlds().Worlds().size(), 1u);
    EXPECT_EQ(catalogue.Worlds().Worlds()[0]->Levels().size(), 7u);
    EXPECT_EQ(catalogue.Hexes().HexDatas().size(), 3u);
    // Index 1 is Pair, the second shape of the fixture, whose two hexes are what the tile list
    // line "Pair,Grass,Water,100" has to match with two hex types.
    EXPECT_EQ(catalogue.Tiles().TileDatas()[1]->HexCount(), 2);
    EXPECT_EQ(catalogue.Levels()[0].Quests().size(), 3u);
    // The level holds the text of its tile list, not the path it was read from.
    EXPECT_EQ(catalogue.Levels()[0].LevelTilesCsv(), "Single,Grass,50\nPair,Grass,Water,100\n");
}

// One row of the table: the file to write, its whole text, and the problem it must cause. The
// pointers refer to string literals, so rows can be copied and filtered freely; text is a
// std::string because it is usually put together at run time.
struct BadFile {
    const char* label;
    const char* file;
    std::string text;
    const char* reportedFile;
    // Line and column count from 1. A wrong value is placed at its first character, an unknown key
    // at the key, and something missing at the table or array that lacks it.
    int line;
    int column;
    // Part of the message is enough, so a row can leave out the file or the list of choices that
    // follows.
    const char* expected;
    // Text that must also appear in the error log; null when the row makes no demand on the log.
    const char* logged = nullptr;
};

// GoogleTest accepts only letters, digits and underscores in parameter names, so "not TOML"
// becomes "not_TOML". Two labels that differ only in punctuation or spaces would collide, and
// names within a suite must be unique.
std::string TestName(const char* label) {
    std::string name;
    // The cast matters because isalnum is undefined for negative values, which a plain char may
    // hold.
    for (char c : std::string(label)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// A failing case names itself instead of dumping the record's bytes.
void PrintTo(const BadFile& bad, std::ostream* out) {
    *out << bad.label;
}

// Changes the first occurrence only. To reach a later one, the searched text has to include
// something unique near it, as the rows do with "[[hex]]\nname = \"Water\"" to pass over the Grass
// table.
std::string ReplacedIn(std::string text, const std::string& from, const std::string& to) {
    std::size_t at = text.find(from);
    // This check does not stop the function: with nothing found, at is npos and replace throws
    // std::out_of_range. A change to the fixture's text can therefore break the whole table and
    // not just one row.
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

std::string Replaced(const std::string& file, const std::string& from, const std::string& to) {
    // at() throws for a name that is not among the default files, so a mistyped file name cannot
    // quietly yield an empty text.
    return ReplacedIn(ContentFolder::DefaultFiles().at(file), from, to);
}

// Times("a.", 3) gives "a.a.a.", which is why the deep key row adds a last part without a dot. A
// count of zero or less gives an empty string.
std::string Times(const std::string& text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

std::string LevelWithCells(const std::string& cells) {
    return ContentFolder::Level(cells);
}

// A pointy-topped board of `rows` rows of `across` cells, every other row
// shifted by one place.
std::string Board(int across, int rows) {
    std::string drawn;
    for (int row = 0; row < rows; ++row) {
        // The first cell of the row is drawn here, after one space in odd rows. Board(3, 2) gives
        // ". . ." and below it " . . .", so neighbouring rows stand one place apart as the lattice
        // asks.
        drawn += row % 2 ? " ." : ".";
        // Counts from 1 because the first cell is already there; each further cell adds two
        // characters.
        for (int cell = 1; cell < across; ++cell) drawn += " .";
        drawn += "\n";
    }
    return drawn;
}

// Each row aims at one mistake, with positions worked out on the changed text. For the spawn of
// 1e39, too large for a float, the line reads looks = [{ cap = "Cap_Grass_0", spawn = 1e39 }] and
// the number begins at column 41. A new line in a fixture file shifts the expected line of the
// rows whose mistake lies below it.
std::vector<BadFile> BadFiles() {
    const std::string hexes = "hexes.toml", tiles = "tiles.toml", quests = "quests.toml", world = "worlds/w.toml",
                      level = "levels/l3.toml";
    // Several numbers in the 32-bit rows would look valid if they were cut to 32 bits before the
    // range check: 4294967297 would become 1, 4294967302 would become 6 and 4294967346 would
    // become 50. They pass only when the full value is compared with the limits and quoted in the
    // message.
    return {
        {"not TOML", "hexes.toml", Replaced(hexes, "[[hex]]\nname = \"Water\"", "[[hex]\nname = \"Water\""),
         "hexes.toml", 7, 7, "not valid TOML"},
        // Its tables nest one in the next: read as it stands, it overflows the stack.
        {"key of a hundred thousand parts", "hexes.toml",
         Replaced(hexes, "[[hex]]\nname = \"Water\"", "[[hex]]\n" + Times("a.", 100000) + "a = 1\nname = \"Water\""),
         "hexes.toml", 8, 1, "a key of more than 64 dotted parts nests too deep"},
        {"misspelt key", "hexes.toml", Replaced(hexes, "name = \"Grass\"\n", "name = \"Grass\"\nreplacable = true\n"),
         "hexes.toml", 5, 1, "unknown key \"replacable\""},
        {"duplicate hex type", "hexes.toml", Replaced(hexes, "name = \"Water\"", "name = \"Grass\""), "hexes.toml", 8,
         8, "duplicate hex type name \"Grass\" (first given at line 4)"},
        {"hex type without looks", "hexes.toml", Replaced(hexes, "looks = [{ cap = \"Cap_Water_0\" }]\n", ""),
         "hexes.toml", 7, 1, "hex type \"Water\" needs at least one look"},
        {"spawn bounds that fall", "hexes.toml",
         Replaced(hexes, "looks = [{ cap = \"Cap_Grass_0\" }]",
                  "looks = [{ cap = \"A\", spawn = 0.7 }, { cap = \"B\", spawn = 0.5 }]"),
         "hexes.toml", 5, 9, "they must rise and the last must be 1"},
        {"shape without hexes", "tiles.toml", Replaced(tiles, "hexes = [[0, 0, 0], [1, -1, 0]]", "hexes = []"),
         "tiles.toml", 9, 9, "tile shape \"Pair\" needs its hexes"},
        {"offset off the lattice", "tiles.toml", Replaced(tiles, "[1, -1, 0]]", "[1, 0, 0]]"), "tiles.toml", 9, 21,
         "must add up to 0"},
        {"shape that falls apart", "tiles.toml", Replaced(tiles, "[1, -1, 0]]", "[2, -2, 0]]"), "tiles.toml", 9, 9,
         "do not all touch"},
        {"unknown hex type", "quests.toml", Replaced(quests, "hex = \"Grass\"", "hex = \"Lava\""), "quests.toml", 4, 7,
         "unknown hex type \"Lava\" (expected one of: Grass, Water, Road)"},
        {"path type without pawns", "quests.toml",
         ContentFolder::DefaultFiles().at(quests) +
             "\n[[quest]]\nname = \"Lane\"\nkind = \"pathfinder\"\nhex = \"Grass\"\n",
         "quests.toml", 24, 7, "needs at least one of \"pathfinder_caps\" and of \"pathfinder_pawns\""},
        // A sentence must not name a condition that the quest's edge type does not test.
        {"surrounded while edges are ignored", "quests.toml",
         ContentFolder::DefaultFiles().at(quests) + "\n[[quest]]\nname = \"Isle\"\nkind = \"terraformer\"\ncontiguous "
                                                    "= [\"Grass\"]\nsurrounded = [\"Water\"]\n",
         "quests.toml", 25, 14,
         "quest \"Isle\" says \"surrounded by\", which only edge = \"NONE\" tests; its edge is \"IGNORE\" (the "
         "default)"},
        {"adjacent away from the edge", "quests.toml",
         ContentFolder::DefaultFiles().at(quests) +
             "\n[[quest]]\nname = \"Isle\"\nkind = \"terraformer\"\ncontiguous = [\"Grass\"]\nadjacent = "
             "[\"Water\"]\nedge = \"NONE\"\n",
         "quests.toml", 25, 12, "which only edge = \"IGNORE\" tests; its edge is \"NONE\""},
        {"in a line while edges are ignored", "quests.toml",
         ContentFolder::DefaultFiles().at(quests) +
             "\n[[quest]]\nname = \"Isle\"\nkind = \"terraformer\"\ncontiguous = [\"Grass\"]\nin_line = true\n",
         "quests.toml", 25, 11, "which only edge = \"MIN_ONE\", \"MAJORITY\" or \"ALL\" tests"},
        {"unknown quest kind", "quests.toml", Replaced(quests, "kind = \"terraformer\"", "kind = \"terraform\""),
         "quests.toml", 8, 8, "\"kind\" must be one of"},
        {"weather with one hex type", "weathers.toml", "[[weather]]\nname = \"Rain\"\nhex_off = \"Grass\"\n",
         "weathers.toml", 1, 1, "weather \"Rain\" needs both \"hex_off\" and \"hex_on\""},
        {"joint set of five", "joints.toml", "[[joints]]\nname = \"J\"\nruns = [\"A\", \"B\", \"C\", \"D\", \"E\"]\n",
         "joints.toml", 3, 8, "lists 5 run templates but needs exactly 6",
         "You should add exactly 6 prefabas in the Database!"},
        {"joints of an unknown set", "joints.toml",
         "[[joints]]\nname = \"J\"\nruns = [\"A\", \"B\", \"C\", \"D\", \"E\", \"F\"]\n\n[[hex]]\nname = "
         "\"Road\"\nsets = [\"K\"]\n",
         "joints.toml", 7, 9, "unknown joint set \"K\""},
        {"joints given twice", "joints.toml",
         "[[joints]]\nname = \"J\"\nruns = [\"A\", \"B\", \"C\", \"D\", \"E\", \"F\"]\n\n[[hex]]\nname = "
         "\"Road\"\nsets = [\"J\"]\n\n[[hex]]\nname = \"Road\"\nsets = [\"J\"]\n",
         "joints.toml", 10, 8, "the joints of \"Road\" are given twice"},
        {"joints without sets", "joints.toml", "[[hex]]\nname = \"Road\"\njoins = [\"Road\"]\n", "joints.toml", 1, 1,
         "need \"sets\""},
        {"rail without its unjoined type", "rails.toml", "[[rail]]\nname = \"Road\"\n", "rails.toml", 1, 1,
         "the rail of \"Road\" needs \"unjoined\""},
        {"rail taking joints away with its own type", "rails.toml", "[[rail]]\nname = \"Road\"\nunjoined = \"Road\"\n",
         "rails.toml", 3, 12, "the rail of \"Road\" joins \"Road\", so it cannot take a joint away"},
        {"rail given twice", "rails.toml",
         "[[rail]]\nname = \"Road\"\nunjoined = \"Grass\"\n\n[[rail]]\nname = \"Road\"\nunjoined = \"Grass\"\n",
         "rails.toml", 6, 8, "the rail of \"Road\" is given twice"},
        {"world of six levels", "worlds/w.toml", Replaced(world, "    \"levels/l6.toml\",\n", ""), "worlds/w.toml", 2,
         10, "a world holds exactly 7 levels; this one lists 6", "Level count for w exceeds 7"},
        {"bad colour", "worlds/w.toml", Replaced(world, "name = \"Test World\"\n", "background_color = \"green\"\n"),
         "worlds/w.toml", 1, 20, "must be a colour written \"#RRGGBB\""},
        {"level twice", "worlds/w.toml", Replaced(world, "levels/l6.toml", "levels/l5.toml"), "worlds/w.toml", 9, 5,
         "level \"l5\" is listed twice"},
        {"two quests", "levels/l3.toml", Replaced(level, "    { quest = \"Full\" },\n", ""), "levels/l3.toml", 3, 10,
         "a level has exactly three quests; this one has 2"},
        {"ten quests", "levels/l3.toml",
         Replaced(level, "    { quest = \"Full\" },\n", Times("    { quest = \"Full\" },\n", 8)), "levels/l3.toml", 3,
         10, "a level has exactly three quests; this one has 10"},
        {"path on a board without its ends", "levels/l3.toml", Replaced(level, "\"Full\"", "\"Path\""),
         "levels/l3.toml", 6, 5, "pathfinder quest \"Path\" needs a board with a start and an end cell"},
        {"path on a board without an end", "levels/l3.toml",
         ReplacedIn(Replaced(level, "\"Full\"", "\"Path\""), " . .\n", " S .\n") +
             "\n[board.legend]\nS = { pathfinder = \"start\" }\n",
         "levels/l3.toml", 6, 5, "pathfinder quest \"Path\" needs a board with an end cell"},
        {"no menu scene record", "scenes.toml", "[[scene]]\nname = \"Loading\"\n", "scenes.toml", 1, 1,
         "the content has no \"Menu\" scene record"},
        {"nan elevation", "hexes.toml",
         Replaced(hexes, "name = \"Grass\"\n", "name = \"Grass\"\nelevation_rate = nan\n"), "hexes.toml", 5, 18,
         "\"elevation_rate\" must be a finite number"},
        {"infinite elevation direction", "hexes.toml",
         Replaced(hexes, "name = \"Grass\"\n", "name = \"Grass\"\nelevation_dir = [0, inf, 0]\n"), "hexes.toml", 5, 17,
         "\"elevation_dir\" must be an array of three finite numbers"},
        {"spawn beyond a float", "hexes.toml", Replaced(hexes, "\"Cap_Grass_0\" }", "\"Cap_Grass_0\", spawn = 1e39 }"),
         "hexes.toml", 5, 41, "\"spawn\" must be a finite number"},
        {"nan camera position", "cameras.toml", "[[camera]]\nname = \"InGame\"\nposition = [0.0, nan, -8.0]\n",
         "cameras.toml", 3, 12, "\"position\" must be an array of three finite numbers"},
        {"scene name of another level", "levels/l3.toml", "scene = \"l1\"\n" + ContentFolder::DefaultFiles().at(level),
         "levels/l3.toml", 1, 9, "another level already uses the scene name \"l1\""},
        {"unknown quest", "levels/l3.toml", Replaced(level, "\"Pond\"", "\"Puddle\""), "levels/l3.toml", 5, 15,
         "unknown quest \"Puddle\""},
        {"quest without size", "levels/l3.toml", Replaced(level, "\"Pond\", size = 2", "\"Pond\""), "levels/l3.toml", 5,
         5, "quest \"Pond\" needs \"size\""},
        {"unknown weather", "levels/l3.toml",
         Replaced(level, "quests = [", "weather = { name = \"Hail\", countdown = 3 }\nquests = ["), "levels/l3.toml", 3,
         20, "unknown weather \"Hail\""},
        {"too many tiles offered", "levels/l3.toml",
         Replaced(level, "quests = [", "tile_selection_amount = 4\nquests = ["), "levels/l3.toml", 3, 25, "1, 2 or 3"},
        {"tile list outside the data folder", "levels/l3.toml",
         Replaced(level, "\"levels/tiles.csv\"", "\"../tiles.csv\""), "levels/l3.toml", 2, 9, "stay inside it"},
        {"missing tile list", "levels/l3.toml", Replaced(level, "\"levels/tiles.csv\"", "\"levels/none.csv\""),
         "levels/l3.toml", 2, 9, "no such file in the data folder"},
        {"unknown tutorial action", "levels/l3.toml",
         Replaced(level, "mode = \"DefaultCSV\"", "mode = \"Tutorial\"\ntutorial = [\"TILE\", \"SWIPE\"]"),
         "levels/l3.toml", 2, 21, "unknown tutorial action \"SWIPE\""},
        {"tutorial hints outside a tutorial", "levels/l3.toml",
         Replaced(level, "quests = [", "tutorial = [\"TILE\"]\nquests = ["), "levels/l3.toml", 3, 12,
         "shown only in levels of mode \"Tutorial\""},
        {"board with a gap", "levels/l3.toml", LevelWithCells(" . .\n.   . .\n"), "levels/l3.toml", 12, 5,
         "gap in the row before this cell (after the cell at line 12, column 1)"},
        {"rows that do not touch", "levels/l3.toml", LevelWithCells("   . .\n. . .\n"), "levels/l3.toml", 11, 4,
         "does not touch the first cell of the row below (at line 12, column 1)"},
        {"row on the same columns", "levels/l3.toml", LevelWithCells(". .\n. . .\n"), "levels/l3.toml", 11, 1,
         "each row is shifted by one place"},
        {"cells too close", "levels/l3.toml", LevelWithCells(" ..\n. . .\n"), "levels/l3.toml", 11, 3,
         "cells of a row stand two places apart"},
        {"empty row", "levels/l3.toml", LevelWithCells(" . .\n\n. . .\n"), "levels/l3.toml", 11, 2,
         "an empty row lies between this row and the row below"},
        {"board wider than a screen shows", "levels/l3.toml", LevelWithCells(Board(25, 2)), "levels/l3.toml", 11, 1,
         "the board spans 25 cells across and 2 rows; a board spans at most 24 cells across and 24 rows"},
        {"board higher than a screen shows", "levels/l3.toml", LevelWithCells(Board(3, 25)), "levels/l3.toml", 11, 1,
         "the board spans 3 cells across and 25 rows"},
        {"unknown board character", "levels/l3.toml", LevelWithCells(" . x\n. . .\n"), "levels/l3.toml", 11, 4,
         "unknown board character 'x' (expected a character of the legend: # .)"},
        {"flat column off the lattice", "levels/l3.toml",
         ReplacedIn(LevelWithCells(".\n .\n"), "[board]\n", "[board]\nlayout = \"flat\"\n"), "levels/l3.toml", 13, 2,
         "columns of a flat-topped board stand in every other character column"},
        {"legend naming an unknown type", "levels/l3.toml",
         LevelWithCells(" . L\n. . .\n") + "\n[board.legend]\nL = \"Lava\"\n", "levels/l3.toml", 16, 5,
         "unknown hex type \"Lava\""},
        {"tile list name", "levels/tiles.csv", "Single,Gras,50\nPair,Grass,Water,100\n", "levels/tiles.csv", 1, 8,
         "\"Gras\" is not a tile shape, a hex type or a weight"},
        {"tile list hex count", "levels/tiles.csv", "Single,Grass,50\nPair,Grass,100\n", "levels/tiles.csv", 2, 1,
         "\"Pair\" has 2 hexes but the line names 1 hex types"},
        {"tile list weights falling", "levels/tiles.csv", "Single,Grass,60\nPair,Grass,Water,50\n", "levels/tiles.csv",
         2, 1, "weights must rise from line to line up to 100"},
        {"tile list short of 100", "levels/tiles.csv", "Single,Grass,50\nPair,Grass,Water,90\n", "levels/tiles.csv", 2,
         1, "the last weight must be 100"},
        {"quest size beyond 32 bits", "levels/l3.toml", Replaced(level, "size = 3", "size = 9223372036854775807"),
         "levels/l3.toml", 4, 32, "\"size\" must be a whole number from 1 to 2147483647, not 9223372036854775807"},
        {"weather countdown beyond 32 bits", "levels/l3.toml",
         Replaced(level, "quests = [", "weather = { name = \"Hail\", countdown = 4294967296 }\nquests = ["),
         "levels/l3.toml", 3, 40, "\"countdown\" must be a whole number from 1 to 2147483647, not 4294967296"},
        {"hex offset beyond 32 bits", "tiles.toml", Replaced(tiles, "[1, -1, 0]]", "[4294967297, -4294967297, 0]]"),
         "tiles.toml", 9, 22, "a hex offset's numbers lie from -24 to 24, not 4294967297"},
        {"joint run count beyond 32 bits", "joints.toml",
         "[[joints]]\nname = \"J\"\namount = 4294967302\nruns = [\"A\", \"B\", \"C\", \"D\", \"E\", \"F\"]\n",
         "joints.toml", 3, 10, "\"amount\" must be a whole number from 1 to 6, not 4294967302"},
        {"tile list weight beyond 32 bits", "levels/tiles.csv", "Single,Grass,4294967346\nPair,Grass,Water,100\n",
         "levels/tiles.csv", 1, 14, "\"4294967346\" is beyond the whole numbers the game reads"},
        {"tile list weight the game cannot read", "levels/tiles.csv", "Single,Grass,+-5\nPair,Grass,Water,100\n",
         "levels/tiles.csv", 1, 14, "\"+-5\" is not a tile shape, a hex type or a weight"},
        {"tile list carriage return", "levels/tiles.csv", "Single,Grass,50\r\nPair,Grass,Water,100\r\n",
         "levels/tiles.csv", 1, 16, "carriage return in the tile list"},
    };
}

// Asks for one problem that matches in file, line, column and message together; parts spread over
// several problems do not count. Other problems may stand beside it, since one mistake can cause
// more. The file is passed separately because a row's text may have been written under another
// name.
void ExpectReported(const std::vector<ContentProblem>& problems, const std::filesystem::path& file,
                    const BadFile& bad) {
    bool found = false;
    for (const ContentProblem& problem : problems)
        found = found || (problem.file == file.generic_string() && problem.line == bad.line &&
                          problem.column == bad.column && problem.message.find(bad.expected) != std::string::npos);
    // The failure lists what was reported instead, which is usually enough to correct a row after
    // the fixture has changed.
    EXPECT_TRUE(found) << "expected " << file.generic_string() << ":" << bad.line << ":" << bad.column << ": "
                       << bad.expected << "\ngot:" << Listed(problems);
}

// Carries no state of its own; each case makes a fresh folder, so rows cannot influence one
// another.
class BadContent : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadContent, IsReportedWithFileLineAndColumn) {
    const BadFile& bad = GetParam();
    ContentFolder folder;
    folder.Write(bad.file, bad.text);
    // The capture has to exist before the load, or the messages logged during it would be missed.
    engine::LogCapture log;
    ContentLoadResult result = ContentLoader::Load(folder.Root());
    ExpectReported(result.problems, folder.Root() / bad.reportedFile, bad);
    if (bad.logged) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, bad.logged));
    }
    // Even a folder with mistakes yields a catalogue, so callers can go on with what could be
    // read. They must look at the problems and not take a non-null catalogue as success.
    ASSERT_NE(result.catalogue, nullptr);
}

// The table is built when the tests are registered, before the first one runs, so a failure while
// building it shows up outside any single test.
INSTANTIATE_TEST_SUITE_P(Table, BadContent, ::testing::ValuesIn(BadFiles()),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return TestName(info.param.label); });

// Picks the rows whose file lies under levels/, both level files and tile lists, since those are
// what reading a single level takes in. A new row there joins this second suite by itself.
std::vector<BadFile> BadLevelFiles() {
    const std::vector<BadFile> all = BadFiles();
    std::vector<BadFile> levels;
    std::copy_if(all.begin(), all.end(), std::back_inserter(levels),
                 [](const BadFile& bad) { return std::string_view(bad.file).starts_with("levels/"); });
    return levels;
}

// A suite of its own, so the shared rows can keep their labels without their test names clashing
// with those of BadContent.
class BadLevel : public ::testing::TestWithParam<BadFile> {};

// A level read alone against loaded records is reported as the whole load
// reports it, and leaves the records as they were.
TEST_P(BadLevel, ReadAloneIsReportedAsInTheWholeLoad) {
    const BadFile& bad = GetParam();
    ContentFolder folder;
    ContentLoadResult records = ContentLoader::Load(folder.Root());
    // The records are loaded from the sound folder before the mistake is written. They have to be
    // free of problems, otherwise a report could not be tied to the level read afterwards.
    ASSERT_TRUE(records.Ok()) << Listed(records.problems);
    // An eighth level, beside the seven of the records, whose scene name is its own.
    const bool tileList = std::string_view(bad.file).ends_with(".csv");
    // A bad level goes under the new name with its text unchanged, so line and column still hold.
    // For a bad tile list the new level is a sound one that names the list.
    folder.Write("levels/l7.toml", tileList ? ContentFolder::Level(" . .\n. . .\n") : bad.text);
    // The list is overwritten after the records were loaded from the good one, so the mistake can
    // be found only if the level read opens the file again.
    if (tileList) folder.Write(bad.file, bad.text);
    engine::LogCapture log;
    LevelLoadResult level = ContentLoader::LoadLevel(*records.catalogue, folder.Root(), "levels/l7.toml");
    // Only the file differs from the row: the mistake of a level is now in l7.toml, while that of
    // a tile list stays in the list itself.
    ExpectReported(level.problems, folder.Root() / (tileList ? bad.reportedFile : "levels/l7.toml"), bad);
    // As with the whole load, mistakes in a readable file are reported beside a level that is
    // still built.
    ASSERT_TRUE(level.level.has_value());
    EXPECT_EQ(level.level->RecordName(), "l7");
    // The level is handed back to the caller and not added to the catalogue, which keeps its
    // seven.
    EXPECT_EQ(records.catalogue->Levels().size(), 7u);
}

INSTANTIATE_TEST_SUITE_P(Table, BadLevel, ::testing::ValuesIn(BadLevelFiles()),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return TestName(info.param.label); });

// The good path of reading one level: besides the level itself the result carries the parsed board
// and the text of the tile list, so nothing has to be looked up in the catalogue.
TEST(Content, ALevelReadAloneBringsItsBoardAndTileList) {
    ContentFolder folder;
    ContentLoadResult records = ContentLoader::Load(folder.Root());
    folder.Write("levels/l7.toml", ContentFolder::Level(" . .\n. . . #\n"));
    LevelLoadResult level = ContentLoader::LoadLevel(*records.catalogue, folder.Root(), "levels/l7.toml");
    EXPECT_TRUE(level.problems.empty()) << Listed(level.problems);
    // Both are optional results, and the lines below dereference them.
    ASSERT_TRUE(level.level && level.board);
    EXPECT_EQ(level.level->Quests().size(), 3u);
    EXPECT_EQ(level.level->LevelTilesCsv(), "Single,Grass,50\nPair,Grass,Water,100\n");
    // The single # of the drawing is the obstacle; the dots are empty cells.
    EXPECT_EQ(level.board->ObstacleCount(), 1);
    EXPECT_EQ(level.board->file, (folder.Root() / "levels/l7.toml").generic_string());
}

// The table header is left unclosed, so there is no document to read values from. Unlike a
// readable level with mistakes, the result then has no level, and callers must test for it before
// use.
TEST(Content, ALevelThatIsNotTomlIsReportedAndNotBuilt) {
    ContentFolder folder;
    ContentLoadResult records = ContentLoader::Load(folder.Root());
    folder.Write("levels/l7.toml", "[board\n");
    LevelLoadResult level = ContentLoader::LoadLevel(*records.catalogue, folder.Root(), "levels/l7.toml");
    EXPECT_FALSE(level.level.has_value());
    // One problem and no more: a file that cannot be parsed must not also be reported for the keys
    // it seems to lack. It also guards the index below.
    ASSERT_EQ(level.problems.size(), 1u) << Listed(level.problems);
    EXPECT_NE(level.problems[0].message.find("not valid TOML"), std::string::npos);
}

// Files that only the content check reads beside the records.
std::vector<BadFile> BadFilesOfTheCheck() {
    // In both rows the other two addresses are acceptable, so the one at fault is what fails the
    // check. The position is that of the value: after website = the quote is at column 11, after
    // social = at column 10.
    return {
        {"script link", "links.toml",
         "website = \"javascript:alert(1)\"\nsocial = \"https://a.example\"\npostcard = \"https://a.example\"\n",
         "links.toml", 1, 11, "website must be an https address"},
        {"plain web link", "links.toml",
         "website = \"https://a.example\"\nsocial = \"http://a.example\"\npostcard = \"https://a.example\"\n",
         "links.toml", 2, 10, "social must be an https address"},
    };
}

// Kept apart from BadContent because these rows are judged by the check's printed output and exit
// code and not by a list of problems.
class BadContentOfTheCheck : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadContentOfTheCheck, FailsTheCheckNamingFileLineAndColumn) {
    const BadFile& bad = GetParam();
    ContentFolder folder;
    folder.Write(bad.file, bad.text);
    std::ostringstream out;
    EXPECT_EQ(ContentCheck::Run(folder.Root(), nullptr, out), 1) << out.str();
    // Place and message are joined before searching, so they have to stand together on one line of
    // the output. Finding them separately could match two different problems.
    const std::string place = (folder.Root() / bad.reportedFile).generic_string() + ":" + std::to_string(bad.line) +
                              ":" + std::to_string(bad.column) + ": ";
    EXPECT_NE(out.str().find(place + bad.expected), std::string::npos) << place << bad.expected << "\n" << out.str();
}

INSTANTIATE_TEST_SUITE_P(Table, BadContentOfTheCheck, ::testing::ValuesIn(BadFilesOfTheCheck()),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return TestName(info.param.label); });

// A link that points to itself is a file that exists by name but cannot be opened, whatever rights
// the test runs with. The check must report it and still go through the remaining content.
TEST(ContentCheck, AFileThatCannotBeLookedAtIsNamedAndTheCheckGoesOn) {
    struct Case {
        const char* looping;
        const char* reportedFile;
        int line;
        int column;
        const char* expected;
    };
    for (const Case& loop : {Case{"weathers.toml", "weathers.toml", 1, 1, "cannot read the file: "},
                             Case{"levels/tiles.csv", "levels/l0.toml", 2, 9, "cannot read \"levels/tiles.csv\": "}}) {
        ContentFolder folder;
        const std::filesystem::path link = folder.Root() / loop.looping;
        // Creating a link fails when the name is taken, so a default file has to go first;
        // removing a file that is not there is no error.
        std::filesystem::remove(link);
        // The target is the bare file name, which is resolved in the link's own folder and so
        // leads back to the link.
        std::filesystem::create_symlink(link.filename(), link);
        std::ostringstream out;
        EXPECT_EQ(ContentCheck::Run(folder.Root(), nullptr, out), 1) << out.str();
        const std::string place = (folder.Root() / loop.reportedFile).generic_string() + ":" +
                                  std::to_string(loop.line) + ":" + std::to_string(loop.column) + ": ";
        // The ending is the system's own text for this error, so it follows the wording of the
        // platform's C library.
        EXPECT_NE(out.str().find(place + loop.expected + "Too many levels of symbolic links"), std::string::npos)
            << out.str();
        // The line of the last level shows that the check ran to the end after the failure.
        EXPECT_NE(out.str().find("world 0 level 6 l6"), std::string::npos) << out.str();
    }
}

// The limit itself must still be accepted; the table holds the boards one cell wider and one row
// higher. With 24 each way, this one has 576 cells, and the shift of every other row must not be
// counted as extra width.
TEST(Content, TheLargestBoardIsRead) {
    ContentFolder folder;
    folder.Write("levels/l3.toml", LevelWithCells(Board(BoardDrawing::MaxSpan, BoardDrawing::MaxSpan)));
    ContentLoadResult result = ContentLoader::Load(folder.Root());
    EXPECT_TRUE(result.Ok()) << Listed(result.problems);
    // Index 3 is l3, the file just replaced, because levels are kept in the order l0 to l6.
    const LevelBoard* board = result.catalogue->BoardOf(result.catalogue->Levels()[3]);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->cells.size(), static_cast<std::size_t>(BoardDrawing::MaxSpan * BoardDrawing::MaxSpan));
}

// The registry holds the template names the fixture uses except Cap_Grass_0, so exactly one
// problem must come out. Loads elsewhere in these tests pass no registry and their template names
// go unchecked, which is why table rows can use caps called "A" and "B".
TEST(Content, EveryTemplateNameMustBeRegisteredWhenTemplatesAreGiven) {
    ContentFolder folder;
    engine::TemplateRegistry templates;
    for (const char* name :
         {"Hex_Piece", "Cap_Water_0", "Cap_Road_0", "Cap_Road_End_0", "Pawn_Road_0", "Tile_Single", "Tile_Pair"})
        templates.Register(name, [](engine::GameObject&) {});
    ContentLoadResult result = ContentLoader::Load(folder.Root(), {&templates});
    ASSERT_EQ(result.problems.size(), 1u) << Listed(result.problems);
    const ContentProblem& problem = result.problems.front();
    EXPECT_EQ(problem.file, (folder.Root() / "hexes.toml").generic_string());
    EXPECT_EQ(problem.line, 5);
    // Column 18 is the opening quote of the cap's name within looks = [{ cap = "Cap_Grass_0" }],
    // not the start of the line.
    EXPECT_EQ(problem.column, 18);
    EXPECT_EQ(problem.message, "unknown template \"Cap_Grass_0\"");
}

TEST(Content, AWorldOfNineLevelsKeepsItsFirstSeven) {
    ContentFolder folder;
    std::string world = ContentFolder::DefaultFiles().at("worlds/w.toml");
    // Puts two more entries before the closing bracket of the level list, which makes nine.
    world.replace(world.find("]\n"), 2, "    \"levels/l7.toml\",\n    \"levels/l8.toml\",\n]\n");
    folder.Write("worlds/w.toml", world);
    // Both extra levels exist and are sound, so the length of the list is the only thing wrong.
    folder.Write("levels/l7.toml", ContentFolder::Level(" . .\n. . .\n"));
    folder.Write("levels/l8.toml", ContentFolder::Level(" . .\n. . .\n"));
    engine::LogCapture log;
    ContentLoadResult result = ContentLoader::Load(folder.Root());
    const WorldData& loaded = *result.catalogue->Worlds().Worlds().front();
    ASSERT_EQ(loaded.Levels().size(), 7u);
    // With l0 first, index 6 is l6: the surplus is cut from the end and the order of the rest is
    // kept.
    EXPECT_EQ(loaded.Levels()[6]->RecordName(), "l6");
    EXPECT_TRUE(log.Contains("Level count for w exceeds 7"));
}

// Boards are compared by their cells and what these hold, not by their text, so spaces at the end
// of a row do not make a board new.
TEST(Content, TheCheckReportsALevelDrawnLikeAnEarlierOneNamingBothFiles) {
    ContentFolder folder;
    // The same cells, holding the same, drawn with other spacing at the ends.
    folder.Write("levels/l4.toml", ContentFolder::Level(" . .  \n. . . #\n"));
    // Has the same outline as the others but a water cell where they have the obstacle, which is
    // enough to make it a different board.
    folder.Write("levels/l5.toml", ContentFolder::Level(" . .\n. . . W\n") + "\n[board.legend]\nW = \"Water\"\n");
    std::ostringstream out;
    EXPECT_EQ(ContentCheck::Run(folder.Root(), nullptr, out), 1);
    const std::string l1 = (folder.Root() / "levels/l1.toml").generic_string();
    const std::string l4 = (folder.Root() / "levels/l4.toml").generic_string();
    // The later level is the one reported, at the first cell of its bottom row, and the message
    // names the earlier file so both can be found.
    EXPECT_NE(out.str().find(l4 + ":12:1: the board is drawn the same as in " + l1), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("l5.toml:12:1: the board is drawn"), std::string::npos) << "water is not a rock";
    // The line breaks around the count keep "11 problems" from matching, and the count of one
    // shows that neither l5 nor another level was reported as well.
    EXPECT_NE(out.str().find("\n1 problem\n"), std::string::npos) << out.str();
}

} // namespace
} // namespace quillmere
