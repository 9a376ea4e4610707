/*
 * Reads a folder of TOML files into a Catalogue of linked records and collects mistakes as
 * ContentProblems instead of stopping at the first. Reading holds what both readers share: file
 * access, name lookups and the problem list. Loading takes the files in a fixed order, because
 * later ones name records of earlier ones, and hands each level file to a LevelReading, whose
 * problems it merges into its own. Records refer to one another by address, so a record must stay
 * where it is once something points at it.
 */
#include "content/ContentLoader.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include "content/BoardDrawing.h"
#include "content/MenuScene.h"
#include "content/TileListCheck.h"
#include "content/TomlReader.h"
#include "core/QuestData_Pathfinder.h"
#include "core/QuestData_Placement.h"
#include "core/QuestData_Terraformer.h"
#include "core/QuestData_Terraformer_Transform.h"
#include "engine/TemplateRegistry.h"
#include "engine/Transform.h"
#include "ui/UI_Tutorial.h"

namespace quillmere {

namespace {

// Upper limit given to Integer where a number has a lower limit but no other bound of its own,
// such as a quest's size or a weather's countdown.
constexpr std::int32_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();
// A tile shape's hexes stand within this many steps of its origin in each
// direction: a larger shape would fit no board.
constexpr std::int32_t kShapeReach = BoardDrawing::MaxSpan;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

bool SameWord(std::string_view a, std::string_view b) {
    // The sizes are compared first, since std::equal reads as many characters from b as a has. The
    // casts are needed because tolower is undefined for a negative char, which bytes above 127 can
    // be.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// An enumeration value by its name (letter case ignored).
template <class E>
struct Named {
    std::string_view name;
    E value;
};

// The line and column at which a string's content starts: after its opening
// quotes, or at the start of the next line when a multi-line string opens
// with a line break (which TOML drops).
BoardDrawing::Origin StringOrigin(const TomlReader& reader, const toml::node& node) {
    BoardDrawing::Origin origin{reader.DisplayName(), static_cast<int>(node.source().begin.line),
                                static_cast<int>(node.source().begin.column)};
    std::string_view line = reader.RawLine(origin.line);
    // Source columns count from 1 and string positions from 0. For a line cells = ''' the column
    // is 9, so open is 8 and three quotes are found; nothing follows them, so the content starts
    // on the next line at column 1. For cells = "ab" one quote is found and the content starts at
    // column 10.
    std::size_t open = static_cast<std::size_t>(std::max(origin.column - 1, 0));
    std::size_t quotes = (line.substr(open, 3) == "'''" || line.substr(open, 3) == "\"\"\"") ? 3 : 1;
    if (quotes == 3 && line.substr(open + 3).find_first_not_of(" \t") == std::string_view::npos) {
        ++origin.line;
        origin.column = 1;
    } else {
        origin.column += static_cast<int>(quotes);
    }
    return origin;
}

// What the reading of every content file shares: the data folder, the records
// that names are looked up in, and the problems found.
class Reading {
public:
    // The records are held by reference, not copied, so the catalogue must outlive this object,
    // and records added to it later are found by the lookups below.
    Reading(std::filesystem::path folder, const Catalogue& records) : m_Folder(std::move(folder)), m_Records(records) {}

protected:
    // ---- files and paths ----

    // A file that cannot even be looked at (a symbolic link loop) counts as
    // there, so reading it reports why.
    bool Exists(const std::string& relative) const {
        // The error_code overload does not throw for a failed look. A file that is simply missing
        // leaves error clear and gives false, which lets Loading::Run pass over an optional file
        // without a report.
        std::error_code error;
        return std::filesystem::exists(m_Folder / relative, error) || error;
    }
    std::string Display(const std::string& relative) const { return (m_Folder / relative).generic_string(); }

    std::unique_ptr<TomlReader> Open(const std::string& relative) {
        // The reader is given the shared list, so what it reports lands in m_Problems beside the
        // problems found here. On null the callers return at once and leave their part of the
        // records unfilled.
        auto reader = std::make_unique<TomlReader>(m_Folder / relative, Display(relative), m_Problems);
        if (!reader->Parse()) return nullptr;
        return reader;
    }

    // A path named in a file: relative to the data folder, and inside it.
    std::optional<std::string> ContentPath(TomlReader& reader, const toml::node& node) {
        if (!node.is_string()) {
            reader.Error(node, "a file path must be a string");
            return std::nullopt;
        }
        std::filesystem::path path(node.as_string()->get());
        bool inside = !path.empty() && path.is_relative();
        // Parts are compared whole: "levels/../a.tiles" is refused although it would end up inside
        // the folder, while a file called "a..b.tiles" is accepted.
        for (const auto& part : path) inside = inside && part != "..";
        if (!inside) {
            reader.Error(node, "file paths are relative to the data folder and stay inside it, not " +
                                   Quoted(path.generic_string()));
            return std::nullopt;
        }
        std::error_code error;
        if (!std::filesystem::is_regular_file(m_Folder / path, error)) {
            // A missing file may or may not set error, depending on the library, so both outcomes
            // count as missing. A directory sets no error either and gets the same message. Other
            // errors, such as a denied permission, are reported with the system's own text.
            const bool missing = !error || error == std::errc::no_such_file_or_directory;
            reader.Error(node, missing ? "no such file in the data folder: " + Quoted(path.generic_string())
                                       : "cannot read " + Quoted(path.generic_string()) + ": " + error.message());
            return std::nullopt;
        }
        // The generic form uses forward slashes, so the same spelling is kept, shown in messages
        // and compared by LoadWorlds when it looks for a file listed twice.
        return path.generic_string();
    }

    std::optional<std::string> ReadText(const std::string& relative) {
        // Binary mode keeps the line ends as they are in the file. An empty file gives an empty
        // string, not nullopt, which is kept for a file that cannot be opened.
        std::ifstream in(m_Folder / relative, std::ios::binary);
        if (!in) {
            m_Problems.push_back({Display(relative), 1, 1, "cannot read the file"});
            return std::nullopt;
        }
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // ---- names of records ----

    const HexagonData* Hex(TomlReader& reader, const toml::node& node) {
        // A null result from this overload comes with a reported error, so callers can drop the
        // entry without a message of their own.
        if (!node.is_string()) {
            reader.Error(node, "a hex type is named by a string");
            return nullptr;
        }
        const std::string& name = node.as_string()->get();
        const HexagonData* hex = m_Records.FindHex(name);
        if (!hex) reader.Error(node, "unknown hex type " + Quoted(name) + KnownHexes());
        return hex;
    }

    const HexagonData* Hex(TomlReader& reader, const toml::table& table, std::string_view key, bool required,
                           std::string_view what) {
        // A missing optional key gives null in silence, while a key with a bad value gives null
        // after a report. The pointer alone does not tell the two apart; a caller that cares must
        // look at the node. The what text is used just for the message about a missing required
        // key.
        const toml::node* node = TomlReader::Node(table, key);
        if (!node) {
            if (required) reader.Error(table, std::string(what) + " needs " + Quoted(key) + " (a hex type)");
            return nullptr;
        }
        return Hex(reader, *node);
    }

    std::vector<const HexagonData*> HexList(TomlReader& reader, const toml::table& table, std::string_view key) {
        std::vector<const HexagonData*> hexes;
        const toml::node* node = TomlReader::Node(table, key);
        if (!node) return hexes;
        const toml::array* array = node->as_array();
        if (!array) {
            reader.Error(*node, Quoted(key) + " must be an array of hex types");
            return hexes;
        }
        // Unknown names are reported and left out, so the result holds no null pointers but may be
        // shorter than the array in the file. A missing key gives an empty list without a report.
        for (const toml::node& item : *array)
            if (const HexagonData* hex = Hex(reader, item)) hexes.push_back(hex);
        return hexes;
    }

    std::string KnownHexes() const {
        std::string names;
        // Lists the hex types loaded so far. When there are none, as after a failed hexes.toml,
        // the hint is dropped rather than shown with an empty list.
        for (const HexagonData& hex : m_Records.hexes) names += (names.empty() ? "" : ", ") + hex.hexName;
        return names.empty() ? std::string() : " (expected one of: " + names + ")";
    }

    // Gives a usable value in every case: the fallback for a missing key in silence, and the same
    // fallback for a wrong word or a value that is not a string, after reporting it. The message
    // lists the names in the order of the values passed in.
    template <class E>
    E Enum(TomlReader& reader, const toml::table& table, std::string_view key, E fallback,
           std::initializer_list<Named<E>> values) {
        const toml::node* node = TomlReader::Node(table, key);
        if (!node) return fallback;
        std::string expected;
        for (const auto& v : values) expected += (expected.empty() ? "" : ", ") + std::string(v.name);
        if (node->is_string()) {
            for (const auto& v : values)
                if (SameWord(v.name, node->as_string()->get())) return v.value;
        }
        reader.Error(*node, Quoted(key) + " must be one of: " + expected);
        return fallback;
    }

    std::filesystem::path m_Folder;
    const Catalogue& m_Records;
    // Problems stay in the order they were found. Run moves the list out at its end, so one object
    // serves one run.
    std::vector<ContentProblem> m_Problems;
};

// One level file and the tile list it names, against records already loaded.
class LevelReading : private Reading {
public:
    using Reading::Reading;

    // Reads one level from start to end. The level stays unset if the file does not parse.
    // Otherwise it is returned even when problems were found, and the board is set separately,
    // because a level can be read while its board cannot.
    LevelLoadResult Run(const std::string& file) {
        LevelLoadResult result;
        if (auto reader = Open(file)) {
            // The record is named after the file without folder or extension: "levels/w0_l3.toml"
            // becomes "w0_l3".
            LevelData& level = result.level.emplace(std::filesystem::path(file).stem().string());
            // Read must come first: LoadTileList looks at the mode and the selection type it sets.
            // The quests and the board are read before CheckPathEnds, which compares the two.
            Read(*reader, level);
            std::vector<const toml::table*> paths = LoadLevelQuests(*reader, reader->Root(), level);
            LoadTileList(*reader, reader->Root(), level);
            result.board = LoadBoard(*reader, reader->Root());
            // Without a board the path ends are not checked, as the board's own problem has
            // already been reported.
            if (result.board) CheckPathEnds(*reader, paths, *result.board);
        }
        result.problems = std::move(m_Problems);
        return result;
    }

private:
    void Read(TomlReader& reader, LevelData& level) {
        const toml::table& root = reader.Root();
        reader.CheckKeys(root,
                         {"scene", "scene_name", "mode", "undo_disabled", "rotation_disabled", "tile_selection_amount",
                          "tile_selection_type", "tiles", "weather", "quests", "board", "tutorial"});
        // A level that gives no "scene" uses its record name, so the usual level file needs
        // neither scene key.
        level.sceneInfo.scene = reader.String(root, "scene", level.RecordName());
        level.sceneInfo.sceneName = reader.String(root, "scene_name");
        // Loading adds a level to the catalogue after its file is read, so the level cannot clash
        // with itself here. Of two levels with the same scene name, the one read later gets the
        // error. It points at "scene" if that is given, else at the start of the file.
        if (SceneNameTaken(level.sceneInfo.SceneName()))
            reader.Error(TomlReader::Node(root, "scene") ? TomlReader::Node(root, "scene")->source() : root.source(),
                         "another level already uses the scene name " + Quoted(level.sceneInfo.SceneName()));
        level.mode = Enum<GameModes>(
            reader, root, "mode", GameModes::DefaultCSV,
            {{"DefaultCSV", GameModes::DefaultCSV}, {"Puzzle", GameModes::Puzzle}, {"Tutorial", GameModes::Tutorial}});
        level.undoDisabled = reader.Bool(root, "undo_disabled", false);
        level.rotationDisabled = reader.Bool(root, "rotation_disabled", false);
        // The number is read without limits so that this message can say what it means. It is cast
        // straight to TileAvailable, so the range tested here must match that enumeration. A wrong
        // number leaves the level's default in place.
        if (auto amount = reader.Integer(root, "tile_selection_amount")) {
            if (*amount < 1 || *amount > 3)
                reader.Error(*TomlReader::Node(root, "tile_selection_amount"),
                             "\"tile_selection_amount\" is the number of tiles offered at once: 1, 2 or 3");
            else
                level.tileSelectionAmount = static_cast<TileAvailable>(*amount);
        }
        level.tileSelectionType =
            Enum<TileSelectionType>(reader, root, "tile_selection_type", TileSelectionType::DEFAULT,
                                    {{"REFRESH", TileSelectionType::REFRESH},
                                     {"SEQUENCE", TileSelectionType::SEQUENCE},
                                     {"DEFAULT", TileSelectionType::DEFAULT}});
        LoadLevelWeather(reader, root, level);
        // Has to follow the reading of the mode, because the hints are tested against it.
        LoadTutorialHints(reader, root, level);
    }

    bool SceneNameTaken(const std::string& name) const {
        return std::any_of(m_Records.Levels().begin(), m_Records.Levels().end(),
                           [&name](const LevelData& other) { return other.sceneInfo.SceneName() == name; });
    }

    void LoadLevelWeather(TomlReader& reader, const toml::table& root, LevelData& level) {
        const toml::node* node = TomlReader::Node(root, "weather");
        if (!node) return;
        const toml::table* weather = node->as_table();
        if (!weather) {
            reader.Error(*node, "\"weather\" must be a table: { name = \"Rain\", countdown = 4 }");
            return;
        }
        reader.CheckKeys(*weather, {"name", "countdown"});
        // Name and countdown are read independently, so a weather with both wrong gets two reports
        // in one run. An unknown name leaves the data pointer null, and a bad countdown leaves the
        // field at its default.
        if (auto name = reader.RequiredString(*weather, "name")) {
            level.weather.data = m_Records.FindWeather(*name);
            if (!level.weather.data)
                reader.Error(*TomlReader::Node(*weather, "name"), "unknown weather " + Quoted(*name));
        }
        // A missing countdown is told apart from a bad one: here the message explains what the
        // number is, while a value below 1 is reported by Integer.
        if (!TomlReader::Node(*weather, "countdown")) {
            reader.Error(*weather,
                         "a weather needs \"countdown\": the number of placements between two changes (1 or more)");
        } else if (auto countdown = reader.Integer(*weather, "countdown", 1, kMaxInt32)) {
            level.weather.countDown = *countdown;
        }
    }

    // Tutorial hints show only in tutorial levels; unknown actions are reported and left out.
    void LoadTutorialHints(TomlReader& reader, const toml::table& root, LevelData& level) {
        level.tutorialHints = reader.StringArray(root, "tutorial");
        const toml::node* node = TomlReader::Node(root, "tutorial");
        if (!node || !node->is_array()) return;
        if (level.mode != GameModes::Tutorial && !level.tutorialHints.empty())
            reader.Error(*node, "\"tutorial\" hints are shown only in levels of mode \"Tutorial\"");
        // The array is walked a second time as nodes because the strings kept in the level no
        // longer carry a position to report.
        for (const toml::node& entry : *node->as_array())
            if (const auto* name = entry.as_string(); name && !UI_Tutorial::TypeNamed(name->get()))
                reader.Error(entry, "unknown tutorial action " + Quoted(name->get()) +
                                        ": QUEST, TILE, ROTATION, PLACEMENT, UNDO or TOUCH");
        // Uses the same test as the loop above, so a name dropped here has already been reported.
        std::erase_if(level.tutorialHints, [](const std::string& name) { return !UI_Tutorial::TypeNamed(name); });
    }

    // The entries of the level's pathfinder quests.
    std::vector<const toml::table*> LoadLevelQuests(TomlReader& reader, const toml::table& root, LevelData& level) {
        std::vector<const toml::table*> paths;
        auto entries = reader.Tables(root, "quests", "quest");
        for (const toml::table* entry : entries) {
            reader.CheckKeys(*entry, {"quest", "size", "hidden"});
            auto name = reader.RequiredString(*entry, "quest");
            if (!name) continue;
            const QuestData* record = m_Records.FindQuest(*name);
            if (!record) {
                reader.Error(*TomlReader::Node(*entry, "quest"),
                             "unknown quest " + Quoted(*name) + " (quests are defined in quests.toml)");
                continue;
            }
            // The class of the record tells what the level must add to it. For a record that is no
            // placement the pointer is null, which the test below allows for.
            auto* placement = dynamic_cast<const QuestData_Placement*>(record);
            const bool path = dynamic_cast<const QuestData_Pathfinder*>(record) != nullptr;
            if (path) paths.push_back(entry);
            // A path quest and a placement that fills the board need no size. Other placements,
            // terraformers and transforms need one of 1 or more. Where it is not needed a size may
            // still be written, and then 0 is accepted too.
            bool needsSize = !path && !(placement && placement->fillAll);
            std::optional<std::int32_t> size;
            if (TomlReader::Node(*entry, "size"))
                size = reader.Integer(*entry, "size", needsSize ? 1 : 0, kMaxInt32);
            else if (needsSize)
                reader.Error(*entry,
                             "quest " + Quoted(*name) + " needs \"size\": the number of hexes it asks for (1 or more)");
            // A quest with a missing or wrong size is still added, with size 0, so that this one
            // mistake does not also upset the count of three below.
            level.quests.emplace_back(record, size.value_or(0), reader.Bool(*entry, "hidden", false));
        }
        // The level icon and the saved rank count three stars.
        if (level.quests.size() != 3) {
            const toml::node* at = TomlReader::Node(root, "quests");
            reader.Error(at ? at->source() : root.source(),
                         "a level has exactly three quests; this one has " + std::to_string(level.quests.size()));
        }
        return paths;
    }

    // A path is walked from a start cell to an end cell.
    void CheckPathEnds(TomlReader& reader, const std::vector<const toml::table*>& paths, const LevelBoard& board) {
        // One matching cell is enough; the number of start or end cells is not tested here.
        auto has = [&board](PathfinderTypes type) {
            return std::any_of(board.cells.begin(), board.cells.end(),
                               [type](const BoardCell& cell) { return cell.pathfinderType == type; });
        };
        const bool start = has(PathfinderTypes::Start), end = has(PathfinderTypes::End);
        // A board with both ends suits any path quest. Otherwise each path quest gets its own
        // error, and a level without path quests gets none, since the loop below then has nothing
        // to run over. With just a start cell drawn, the text reads "an end cell".
        if (start && end) return;
        const std::string missing = !start && !end ? "a start and an end cell"
                                    : !start       ? "a start cell"
                                                   : "an end cell";
        for (const toml::table* entry : paths)
            reader.Error(*entry, "pathfinder quest " + Quoted(reader.String(*entry, "quest")) + " needs a board with " +
                                     missing + " (a legend entry such as S = { pathfinder = \"start\" })");
    }

    void LoadTileList(TomlReader& reader, const toml::table& root, LevelData& level) {
        const toml::node* node = TomlReader::Node(root, "tiles");
        if (!node) {
            reader.Error(root, "a level needs \"tiles\": the file of its tile list, e.g. \"levels/w0_l0.tiles\"");
            return;
        }
        // ContentPath and ReadText report their own failures, so a plain return is enough, and the
        // level then keeps no tile text.
        auto path = ContentPath(reader, *node);
        if (!path) return;
        auto text = ReadText(*path);
        if (!text) return;
        // The text is stored before it is checked, so the level keeps its list as written even
        // when the check reports problems in it.
        level.levelTilesCsv = *text;
        // Mode DefaultCSV is weighted whatever the selection type, Puzzle is not, and Tutorial
        // depends on the type: Tutorial with DEFAULT gives true, Tutorial with SEQUENCE gives
        // false.
        bool weighted = level.mode == GameModes::DefaultCSV ||
                        (level.mode == GameModes::Tutorial && level.tileSelectionType == TileSelectionType::DEFAULT);
        TileListCheck::Check(*text, Display(*path), m_Records, weighted, m_Problems);
    }

    std::optional<LevelBoard> LoadBoard(TomlReader& reader, const toml::table& root) {
        const toml::node* node = TomlReader::Node(root, "board");
        // A missing board and a "board" that is no table take the same path from here; they differ
        // in where the error points.
        const toml::table* board = node ? node->as_table() : nullptr;
        if (!board) {
            reader.Error(node ? node->source() : root.source(),
                         "a level needs a [board] with its \"cells\" drawn as text");
            return std::nullopt;
        }
        reader.CheckKeys(*board, {"layout", "cells", "legend"});
        bool flat = Enum<bool>(reader, *board, "layout", false, {{"pointy", false}, {"flat", true}});
        // Two symbols are known without a legend: '.' is an empty cell and '#' an obstacle. The
        // file's legend is written over this one, so it can give either symbol another meaning.
        BoardLegend legend{{'.', {}}, {'#', {true, PathfinderTypes::None, nullptr}}};
        // The legend has to be complete before the cells are read, because the drawing is
        // translated symbol by symbol through it.
        if (const toml::node* entries = TomlReader::Node(*board, "legend")) ReadLegend(reader, *entries, legend);
        const toml::node* cells = TomlReader::Node(*board, "cells");
        if (!cells || !cells->is_string()) {
            reader.Error(cells ? cells->source() : board->source(),
                         "\"cells\" must be the board drawn as text, in a multi-line string between ''' marks");
            return std::nullopt;
        }
        // The origin lets problems inside the drawing be reported at their line and column in the
        // level file, not counted from the start of the string.
        return BoardDrawing::Read(cells->as_string()->get(), flat, legend, StringOrigin(reader, *cells), m_Problems);
    }

    void ReadLegend(TomlReader& reader, const toml::node& node, BoardLegend& legend) {
        const toml::table* table = node.as_table();
        if (!table) {
            reader.Error(node, "\"legend\" must be a table of characters, e.g. F = \"Forest\"");
            return;
        }
        for (const auto& [key, value] : *table) {
            std::string_view symbol = key.str();
            // The size counts bytes, and TOML text is UTF-8, so a letter such as "é" takes two
            // bytes and is refused although it is one visible character. This keeps a symbol equal
            // to one char of the drawing.
            if (symbol.size() != 1 || symbol[0] == ' ' || symbol[0] == '\t') {
                reader.Error(key.source(), "a legend key is one visible character, not " + Quoted(symbol));
                continue;
            }
            // An entry that cannot be read leaves the symbol as it was: undefined, or with its
            // built-in meaning for '.' and '#'.
            if (auto entry = LegendEntry(reader, value)) legend[symbol[0]] = *entry;
        }
    }

    std::optional<BoardLegendEntry> LegendEntry(TomlReader& reader, const toml::node& value) {
        BoardLegendEntry entry;
        if (value.is_string()) {
            const std::string& word = value.as_string()->get();
            // The two words are tested before the hex types, so a hex type called "empty" or
            // "obstacle" could be reached just through the table form.
            if (SameWord(word, "empty")) return entry;
            if (SameWord(word, "obstacle")) {
                entry.isObstacle = true;
                return entry;
            }
            entry.hex = Hex(reader, value);
            if (!entry.hex) return std::nullopt;
            return entry;
        }
        const toml::table* table = value.as_table();
        if (!table) {
            reader.Error(value, "a legend entry is \"empty\", \"obstacle\", a hex type, or a table "
                                "{ hex = ..., obstacle = ..., pathfinder = \"start\" or \"end\" }");
            return std::nullopt;
        }
        reader.CheckKeys(*table, {"hex", "obstacle", "pathfinder"});
        // Unlike the string form, the table form returns an entry even when its hex is unknown.
        // The error has been reported, and the symbol stays defined for the rest of the drawing.
        entry.hex = Hex(reader, *table, "hex", false, "");
        entry.isObstacle = reader.Bool(*table, "obstacle", false);
        entry.pathfinderType = Enum<PathfinderTypes>(
            reader, *table, "pathfinder", PathfinderTypes::None,
            {{"none", PathfinderTypes::None}, {"start", PathfinderTypes::Start}, {"end", PathfinderTypes::End}});
        return entry;
    }
};

class Loading : private Reading {
public:
    // The catalogue is made here and passed on because the base class is built before the members
    // and needs a reference to it. The private constructor hands *catalogue to Reading first and
    // then moves the pointer into m_Catalogue; the move does not change the object's address, so
    // the reference stays good.
    Loading(std::filesystem::path folder, const ContentLoader::Options& options)
        : Loading(std::move(folder), options, std::make_unique<Catalogue>()) {}

    // The order follows who names whom. Hexes come before weathers, quests, joints and rails;
    // joints before rails, whose check reads the joint settings; weathers, quests and tiles before
    // the worlds, whose levels use them. The template check is last because the files before it
    // gather the names. Files behind Exists are optional; the other four are opened regardless, so
    // that a missing one is reported.
    ContentLoadResult Run() {
        LoadHexes();
        LoadTiles();
        if (Exists("weathers.toml")) LoadWeathers();
        LoadQuests();
        if (Exists("joints.toml")) LoadJoints();
        if (Exists("rails.toml")) LoadRails();
        if (Exists("scenes.toml")) LoadScenes();
        CheckMenuScene();
        if (Exists("cameras.toml")) LoadCameras();
        LoadWorlds();
        CheckTemplates();
        // The catalogue is handed over however many problems there are. After this the object
        // holds none, so Run cannot be called twice.
        return {std::move(m_Catalogue), std::move(m_Problems)};
    }

private:
    // The reading looks names up in the catalogue as it fills.
    Loading(std::filesystem::path folder, const ContentLoader::Options& options, std::unique_ptr<Catalogue> catalogue)
        : Reading(std::move(folder), *catalogue), m_Options(options), m_Catalogue(std::move(catalogue)) {}

    // ---- shared value readers ----

    // A name that must be unique among the entries of one kind.
    bool Unique(TomlReader& reader, const toml::table& entry, std::string_view key, const std::string& name,
                std::map<std::string, int>& seen, std::string_view what) {
        const toml::node* node = TomlReader::Node(entry, key);
        int line = node ? static_cast<int>(node->source().begin.line) : 0;
        auto [first, inserted] = seen.emplace(name, line);
        if (!inserted)
            reader.Error(node ? node->source() : entry.source(), "duplicate " + std::string(what) + " name " +
                                                                     Quoted(name) + " (first given at line " +
                                                                     std::to_string(first->second) + ")");
        return inserted;
    }

    TemplateRef Template(TomlReader& reader, const toml::table& table, std::string_view key) {
        TemplateRef ref{reader.String(table, key)};
        // The name is noted with its position and not looked up yet; CheckTemplates does that for
        // the whole folder at the end. A name that is not empty means the key exists, so node can
        // be used without a test.
        if (!ref.IsEmpty()) {
            const toml::node* node = TomlReader::Node(table, key);
            m_TemplateUses.push_back(reader.At(node->source(), ref.name));
        }
        return ref;
    }

    std::vector<TemplateRef> TemplateList(TomlReader& reader, const toml::table& table, std::string_view key) {
        std::vector<TemplateRef> refs;
        const toml::node* node = TomlReader::Node(table, key);
        if (!node) return refs;
        const toml::array* array = node->as_array();
        if (!array) {
            reader.Error(*node, Quoted(key) + " must be an array of template names");
            return refs;
        }
        for (const toml::node& item : *array) {
            if (!item.is_string()) {
                reader.Error(item, "template names are strings");
                continue;
            }
            // An empty name stays in the list, which keeps the names after it at their places, but
            // it is not noted as a use. Items that are not strings are reported and left out.
            refs.push_back({item.as_string()->get()});
            if (refs.back().IsEmpty()) continue;
            m_TemplateUses.push_back(reader.At(item.source(), refs.back().name));
        }
        return refs;
    }

    // ---- hexes.toml ----

    void LoadHexes() {
        auto reader = Open("hexes.toml");
        if (!reader) return;
        const toml::table& root = reader->Root();
        reader->CheckKeys(root, {"piece", "hex"});
        m_Catalogue->hexPieceTemplate = Template(*reader, root, "piece");
        std::map<std::string, int> seen;
        auto entries = reader->Tables(root, "hex", "hex type");
        if (entries.empty()) reader->Error(root, "hexes.toml defines no hex types (write each as [[hex]])");
        for (const toml::table* entry : entries) LoadHex(*reader, *entry, seen);
        // The addresses are taken after the last entry has been added, so growth of the list while
        // reading cannot leave the database with stale pointers.
        for (const HexagonData& hex : m_Catalogue->hexes) m_Catalogue->hexDatabase.hexDatas.push_back(&hex);
    }

    void LoadHex(TomlReader& reader, const toml::table& entry, std::map<std::string, int>& seen) {
        reader.CheckKeys(entry, {"name", "sprite", "replaceable", "elevation_rate", "elevation_dir",
                                 "equal_probability", "round_robin", "looks", "pathfinder_caps", "pathfinder_pawns"});
        auto name = reader.RequiredString(entry, "name");
        // Tested before a record is made, so a nameless or repeated entry adds nothing to the
        // catalogue and the first entry of a name is the one kept.
        if (!name || !Unique(reader, entry, "name", *name, seen, "hex type")) return;
        HexagonData& hex = m_Catalogue->hexes.emplace_back(*name);
        hex.hexName = *name;
        hex.sprite = reader.String(entry, "sprite");
        hex.isReplaceable = reader.Bool(entry, "replaceable", false);
        hex.elevationRate = reader.Float(entry, "elevation_rate", 0.0f);
        // Without a readable direction the record keeps its own default, so no fallback is written
        // here.
        if (auto dir = reader.Vector3(entry, "elevation_dir")) hex.elevationDir = *dir;
        hex.equalProbabilitySpawn = reader.Bool(entry, "equal_probability", false);
        hex.useRoundRobin = reader.Bool(entry, "round_robin", false);
        for (const toml::table* look : reader.Tables(entry, "looks", "look")) {
            reader.CheckKeys(*look, {"cap", "spawn"});
            HexagonViewSpawn spawn;
            // A look without a cap is reported but still added, so the number of looks matches the
            // file and the hex type is not also reported as having none.
            if (!TomlReader::Node(*look, "cap")) reader.Error(*look, "a look needs \"cap\" (a template name)");
            spawn.hexCap = Template(reader, *look, "cap");
            // A look that gives no value gets 1, the bound required of the last look, so a single
            // look needs no "spawn".
            spawn.spawnPercentage = reader.Float(*look, "spawn", 1.0f);
            hex.prefabs.push_back(spawn);
        }
        if (hex.prefabs.empty())
            reader.Error(entry, "hex type " + Quoted(*name) + " needs at least one look in \"looks\"");
        // The bounds matter only where they decide between looks: with equal probability, or with
        // one look, they are not tested.
        if (!hex.equalProbabilitySpawn && hex.prefabs.size() > 1) CheckSpawnBounds(reader, entry, hex);
        hex.pathfinderHexCapPrefabs = TemplateList(reader, entry, "pathfinder_caps");
        hex.pathfinderPawnPrefabs = TemplateList(reader, entry, "pathfinder_pawns");
    }

    // The percentage choice reads the looks' "spawn" values as cumulative
    // upper bounds: they must rise and end at 1.
    void CheckSpawnBounds(TomlReader& reader, const toml::table& entry, const HexagonData& hex) {
        // Starting from 0 makes a negative first value fail. The values 0.3, 0.8, 1 pass and stand
        // for shares of 30, 50 and 20 percent; 0.5, 0.3, 1 fail at 0.3. Equal neighbours count as
        // rising.
        float previous = 0.0f;
        bool rising = true;
        for (const HexagonViewSpawn& spawn : hex.prefabs) {
            rising = rising && spawn.spawnPercentage >= previous;
            previous = spawn.spawnPercentage;
        }
        // An exact comparison works because 1 has an exact float form and the value comes straight
        // from the file, not from a sum.
        if (!rising || previous != 1.0f)
            reader.Error(*TomlReader::Node(entry, "looks"),
                         "the looks' \"spawn\" values are cumulative upper bounds: they must rise and the last must be "
                         "1 (or set equal_probability = true)");
    }

    // ---- tiles.toml ----

    void LoadTiles() {
        auto reader = Open("tiles.toml");
        if (!reader) return;
        const toml::table& root = reader->Root();
        reader->CheckKeys(root, {"tile"});
        std::map<std::string, int> seen;
        auto entries = reader->Tables(root, "tile", "tile shape");
        if (entries.empty()) reader->Error(root, "tiles.toml defines no tile shapes (write each as [[tile]])");
        for (const toml::table* entry : entries) LoadTile(*reader, *entry, seen);
        // Filled after the loop for the same reason as the hex database: no shape is added once
        // the addresses are taken.
        for (const TileData& tile : m_Catalogue->tiles) m_Catalogue->tileDatabase.tileDatas.push_back(&tile);
    }

    void LoadTile(TomlReader& reader, const toml::table& entry, std::map<std::string, int>& seen) {
        reader.CheckKeys(entry, {"name", "controller", "tray", "hexes"});
        auto name = reader.RequiredString(entry, "name");
        if (!name || !Unique(reader, entry, "name", *name, seen, "tile shape")) return;
        TileData& tile = m_Catalogue->tiles.emplace_back(*name);
        tile.tileName = *name;
        tile.tileControllerPrefab = Template(reader, entry, "controller");
        tile.UITilePrefab = Template(reader, entry, "tray");
        const toml::node* hexes = TomlReader::Node(entry, "hexes");
        const toml::array* cells = hexes ? hexes->as_array() : nullptr;
        // A shape without hexes is reported but stays in the catalogue under its name, so tile
        // lists that name it can still be matched to a record.
        if (!cells || cells->empty()) {
            reader.Error(hexes ? hexes->source() : entry.source(),
                         "tile shape " + Quoted(*name) +
                             " needs its hexes: \"hexes\" lists each hex's cube offset [x, y, z], in hex order");
            return;
        }
        for (const toml::node& cell : *cells) {
            if (auto offset = Offset(reader, cell)) {
                if (std::find(tile.hexOffsets.begin(), tile.hexOffsets.end(), *offset) != tile.hexOffsets.end())
                    reader.Error(cell, "two hexes of the shape share this offset");
                // A repeated offset is added too, so the hexes keep the order of the file and
                // hexCount agrees with the offsets that could be read.
                tile.hexOffsets.push_back(*offset);
            }
        }
        tile.hexCount = static_cast<std::int32_t>(tile.hexOffsets.size());
        // The test runs on the readable offsets alone, so leaving out a bad one in the middle of a
        // shape can bring this error as well.
        if (!Connected(tile.hexOffsets))
            reader.Error(*hexes, "the hexes of tile shape " + Quoted(*name) + " do not all touch");
    }

    std::optional<glm::ivec3> Offset(TomlReader& reader, const toml::node& node) {
        const toml::array* triple = node.as_array();
        // From here valid means three whole numbers so far. A wrong length or a wrong item ends
        // the loop and leads to the one message below, while a number out of range has its own
        // message and returns at once.
        bool valid = triple && triple->size() == 3;
        glm::ivec3 offset{0};
        for (std::size_t i = 0; valid && i < 3; ++i) {
            const toml::node& item = *triple->get(i);
            valid = item.is_integer();
            if (!valid) break;
            const std::int64_t number = item.as_integer()->get();
            // The limit is tested on the 64-bit number before it is narrowed to int, so a huge
            // value cannot wrap round into the allowed range.
            if (number < -kShapeReach || number > kShapeReach) {
                reader.Error(item, "a hex offset's numbers lie from " + std::to_string(-kShapeReach) + " to " +
                                       std::to_string(kShapeReach) + ", not " + std::to_string(number));
                return std::nullopt;
            }
            offset[static_cast<int>(i)] = static_cast<int>(number);
        }
        if (!valid) {
            reader.Error(node, "a hex offset is three whole numbers [x, y, z]");
            return std::nullopt;
        }
        // In cube coordinates the three numbers of a hex cancel out: [1, -1, 0] is a neighbour of
        // the origin, while [1, 0, 0] names no hex.
        if (offset.x + offset.y + offset.z != 0) {
            reader.Error(node, "the cube offset [x, y, z] must add up to 0");
            return std::nullopt;
        }
        return offset;
    }

    static bool Connected(const std::vector<glm::ivec3>& cells) {
        // No cells count as connected, so a shape whose offsets were all refused does not get a
        // second error for not touching.
        if (cells.empty()) return true;
        std::vector<bool> reached(cells.size(), false);
        // A flood fill from the first cell: cells wait here to have their neighbours looked up. A
        // cell is marked as it is added, so it is added at most once and the loop ends.
        std::vector<std::size_t> pending{0};
        reached[0] = true;
        while (!pending.empty()) {
            glm::ivec3 at = cells[pending.back()];
            pending.pop_back();
            for (std::size_t i = 0; i < cells.size(); ++i) {
                glm::ivec3 d = glm::abs(cells[i] - at);
                // Two hexes touch when their absolute differences add up to 2. From [0, 0, 0] the
                // cell [1, -1, 0] gives 2 and is reached; [2, -2, 0] gives 4 and is reached
                // through the first one.
                if (!reached[i] && d.x + d.y + d.z == 2) {
                    reached[i] = true;
                    pending.push_back(i);
                }
            }
        }
        return std::all_of(reached.begin(), reached.end(), [](bool r) { return r; });
    }

    // ---- weathers.toml ----

    void LoadWeathers() {
        auto reader = Open("weathers.toml");
        if (!reader) return;
        reader->CheckKeys(reader->Root(), {"weather"});
        std::map<std::string, int> seen;
        for (const toml::table* entry : reader->Tables(reader->Root(), "weather", "weather")) {
            reader->CheckKeys(
                *entry, {"name", "description", "icon_on", "icon_off", "hex_off", "hex_on", "volume", "vfx", "clip"});
            auto name = reader->RequiredString(*entry, "name");
            if (!name || !Unique(*reader, *entry, "name", *name, seen, "weather")) continue;
            WeatherData& weather = m_Catalogue->weathers.emplace_back(*name);
            weather.name = *name;
            weather.description = reader->String(*entry, "description");
            weather.weatherOnIcon = reader->String(*entry, "icon_on");
            weather.weatherOffIcon = reader->String(*entry, "icon_off");
            // The pair is tested here and Hex is then called with required set to false, so a
            // missing key gives this one message instead of another for each key. The record is
            // kept with a null pointer for a hex that is absent or unknown.
            bool both = TomlReader::Node(*entry, "hex_off") && TomlReader::Node(*entry, "hex_on");
            if (!both)
                reader->Error(*entry, "weather " + Quoted(*name) +
                                          " needs both \"hex_off\" and \"hex_on\" (the hex type it swaps and the one "
                                          "it swaps in)");
            weather.hexWeatherOff = Hex(*reader, *entry, "hex_off", false, "");
            weather.hexWeatherOn = Hex(*reader, *entry, "hex_on", false, "");
            weather.weatherVolume = reader->String(*entry, "volume");
            weather.weatherVFX = Template(*reader, *entry, "vfx");
            weather.weatherClip = reader->String(*entry, "clip");
        }
    }

    // ---- quests.toml ----

    void LoadQuests() {
        auto reader = Open("quests.toml");
        if (!reader) return;
        reader->CheckKeys(reader->Root(), {"quest"});
        std::map<std::string, int> seen;
        for (const toml::table* entry : reader->Tables(reader->Root(), "quest", "quest"))
            LoadQuest(*reader, *entry, seen);
    }

    void LoadQuest(TomlReader& reader, const toml::table& entry, std::map<std::string, int>& seen) {
        auto name = reader.RequiredString(entry, "name");
        auto kind = reader.RequiredString(entry, "kind");
        // Both texts are read before this test, so an entry lacking both gets two reports. Unique
        // comes last and notes the name, which means that a quest with an unknown kind still takes
        // its name.
        if (!name || !kind || !Unique(reader, entry, "name", *name, seen, "quest")) return;
        std::unique_ptr<QuestData> record;
        if (SameWord(*kind, "placement")) {
            record = Placement(reader, entry, *name);
        } else if (SameWord(*kind, "terraformer") || SameWord(*kind, "transform")) {
            // A transform is a terraformer with extra fields, so one function reads both and the
            // flag picks the class.
            record = Terraformer(reader, entry, *name, SameWord(*kind, "transform"));
        } else if (SameWord(*kind, "pathfinder")) {
            record = Pathfinder(reader, entry, *name);
        } else {
            reader.Error(*TomlReader::Node(entry, "kind"),
                         "\"kind\" must be one of: placement, terraformer, transform, pathfinder");
            return;
        }
        // The fields common to all kinds are set here once; the three functions above fill in just
        // what belongs to their own kind.
        record->recordName = *name;
        record->questName = *name;
        record->questIcon = reader.String(entry, "icon");
        record->questTutorialIcon = reader.String(entry, "tutorial_icon");
        m_Catalogue->questRecords.push_back(std::move(record));
    }

    std::unique_ptr<QuestData> Placement(TomlReader& reader, const toml::table& entry, const std::string& name) {
        // The allowed keys are listed by kind, not in LoadQuest, because a key that suits one kind
        // means nothing to another.
        reader.CheckKeys(entry, {"name", "kind", "icon", "tutorial_icon", "hex", "fill_all"});
        auto quest = std::make_unique<QuestData_Placement>();
        quest->fillAll = reader.Bool(entry, "fill_all", false);
        // Filling the board needs no particular hex type, so the key is required only without
        // fill_all. It may be given either way.
        quest->hexType = Hex(reader, entry, "hex", !quest->fillAll, "placement quest " + Quoted(name));
        return quest;
    }

    std::unique_ptr<QuestData> Terraformer(TomlReader& reader, const toml::table& entry, const std::string& name,
                                           bool transform) {
        std::unique_ptr<QuestData_Terraformer> quest;
        if (transform) {
            reader.CheckKeys(entry, {"name", "kind", "icon", "tutorial_icon", "contiguous", "surrounded", "adjacent",
                                     "in_line", "edge", "vfx", "transformed_contiguous", "transformed_surrounded",
                                     "surrounded_permanently"});
            // Held by its own type until the transform fields are set, since they cannot be
            // reached through the terraformer pointer that takes it over below.
            auto changing = std::make_unique<QuestData_Terraformer_Transform>();
            std::string what = "transform quest " + Quoted(name);
            changing->transformedContiguous = Hex(reader, entry, "transformed_contiguous", true, what);
            changing->transformedSurrounded = Hex(reader, entry, "transformed_surrounded", true, what);
            changing->surroundedTransformsPermanently = reader.Bool(entry, "surrounded_permanently", false);
            quest = std::move(changing);
        } else {
            reader.CheckKeys(entry, {"name", "kind", "icon", "tutorial_icon", "contiguous", "surrounded", "adjacent",
                                     "in_line", "edge", "vfx"});
            quest = std::make_unique<QuestData_Terraformer>();
        }
        quest->contiguousRequired = HexList(reader, entry, "contiguous");
        // Tests for the key alone; names in the list that are unknown have already been reported
        // by HexList.
        if (!TomlReader::Node(entry, "contiguous"))
            reader.Error(entry, "quest " + Quoted(name) + " needs \"contiguous\": the hex types that form the group");
        quest->surroundedRequired = HexList(reader, entry, "surrounded");
        quest->adjacentsRequired = HexList(reader, entry, "adjacent");
        quest->inLine = reader.Bool(entry, "in_line", false);
        // A missing or wrong edge becomes IGNORE, under which the "adjacent" condition is tested
        // and the other two conditions are not.
        quest->edgeType = Enum<EdgeTerraformerTypes>(reader, entry, "edge", EdgeTerraformerTypes::IGNORE,
                                                     {{"IGNORE", EdgeTerraformerTypes::IGNORE},
                                                      {"NONE", EdgeTerraformerTypes::NONE},
                                                      {"MIN_ONE", EdgeTerraformerTypes::MIN_ONE},
                                                      {"MAJORITY", EdgeTerraformerTypes::MAJORITY},
                                                      {"ALL", EdgeTerraformerTypes::ALL}});
        quest->vfx_OnTerraform = Template(reader, entry, "vfx");
        // Must stay after the fields above, because it reads the conditions back from the finished
        // quest.
        SentenceMatchesRule(reader, entry, name, *quest);
        return quest;
    }

    // The quest's sentence names every condition it was given; each is tested
    // only under some edge types, and a sentence must never promise a test
    // that the rule does not make.
    static void SentenceMatchesRule(TomlReader& reader, const toml::table& entry, const std::string& name,
                                    const QuestData_Terraformer& quest) {
        using Edge = EdgeTerraformerTypes;
        const Edge edge = quest.EdgeType();
        struct Condition {
            const char* key;
            const char* words;
            bool named;
            bool tested;
            const char* edges;
        };
        // A row fails when its condition is named but not tested. With edge = "ALL" and a filled
        // "adjacent" list, named is true and tested is false, because that condition needs IGNORE,
        // so it is reported. With in_line = true and edge = "ALL", both are true and the row
        // passes.
        const Condition conditions[] = {
            {"surrounded", "surrounded by", !quest.SurroundedRequired().empty(), edge == Edge::NONE, "\"NONE\""},
            {"adjacent", "adjacent to", !quest.AdjacentsRequired().empty(), edge == Edge::IGNORE, "\"IGNORE\""},
            {"in_line", "in a line", quest.InLine(),
             edge == Edge::MIN_ONE || edge == Edge::MAJORITY || edge == Edge::ALL,
             "\"MIN_ONE\", \"MAJORITY\" or \"ALL\""},
        };
        const toml::node* edgeNode = TomlReader::Node(entry, "edge");
        // The message quotes the edge as it is spelled in the file, letter case included, so it
        // can be found there by a search.
        const std::string authoredEdge =
            edgeNode && edgeNode->is_string() ? Quoted(**edgeNode->as_string()) : "\"IGNORE\" (the default)";
        for (const Condition& condition : conditions) {
            if (!condition.named || condition.tested) continue;
            // The error points at the condition that has no effect rather than at the edge, and
            // one quest can get several of them.
            const toml::node* where = TomlReader::Node(entry, condition.key);
            reader.Error(where ? where->source() : entry.source(),
                         "quest " + Quoted(name) + " says \"" + condition.words +
                             "\", which only edge = " + condition.edges + " tests; its edge is " + authoredEdge);
        }
    }

    std::unique_ptr<QuestData> Pathfinder(TomlReader& reader, const toml::table& entry, const std::string& name) {
        reader.CheckKeys(entry, {"name", "kind", "icon", "tutorial_icon", "hex", "start_name", "end_name"});
        auto quest = std::make_unique<QuestData_Pathfinder>();
        quest->hexType = Hex(reader, entry, "hex", true, "pathfinder quest " + Quoted(name));
        // Tested here and not in LoadHex, because a hex type needs caps and pawns just when a
        // quest makes paths of it. An unknown hex leaves the pointer null and has been reported
        // already.
        if (quest->hexType &&
            (quest->hexType->pathfinderHexCapPrefabs.empty() || quest->hexType->pathfinderPawnPrefabs.empty()))
            reader.Error(
                *TomlReader::Node(entry, "hex"),
                "hex type " + Quoted(quest->hexType->hexName) +
                    " makes paths, so it needs at least one of \"pathfinder_caps\" and of \"pathfinder_pawns\"");
        quest->startName = reader.String(entry, "start_name");
        quest->endName = reader.String(entry, "end_name");
        return quest;
    }

    // ---- joints.toml, scenes.toml, cameras.toml ----

    void LoadJoints() {
        auto reader = Open("joints.toml");
        if (!reader) return;
        reader->CheckKeys(reader->Root(), {"joints", "hex"});
        std::map<std::string, int> seen;
        for (const toml::table* entry : reader->Tables(reader->Root(), "joints", "joint set")) {
            reader->CheckKeys(*entry, {"name", "amount", "runs", "standalone", "one_to_one", "one_to_one_flipped",
                                       "one_to_two", "one_to_two_flipped", "one_to_three"});
            auto name = reader->RequiredString(*entry, "name");
            if (!name || !Unique(*reader, *entry, "name", *name, seen, "joint set")) continue;
            HexJointDatabase& joints = m_Catalogue->jointDatabases.emplace_back(*name);
            // One run template per run length, and a run is at most six joints long.
            joints.jointsAmount = reader->Integer(*entry, "amount", 1, 6).value_or(6);
            joints.jointPrefabs = TemplateList(*reader, *entry, "runs");
            joints.standaloneJointPrefab = Template(*reader, *entry, "standalone");
            joints.oneToOneWayJointPrefab = Template(*reader, *entry, "one_to_one");
            joints.oneToOneWayJointPrefab_Flipped = Template(*reader, *entry, "one_to_one_flipped");
            joints.oneToTwoWayJointPrefab = Template(*reader, *entry, "one_to_two");
            joints.oneToTwoWayJointPrefab_Flipped = Template(*reader, *entry, "one_to_two_flipped");
            joints.oneToThreeWayJointPrefab = Template(*reader, *entry, "one_to_three");
            // The length is taken before CheckJointPrefabs runs, so the message gives the number
            // written in the file whatever that call does to the list.
            std::size_t listed = joints.jointPrefabs.size();
            if (joints.CheckJointPrefabs()) {
                const toml::node* runs = TomlReader::Node(*entry, "runs");
                reader->Error(runs ? runs->source() : entry->source(),
                              "joint set " + Quoted(*name) + " lists " + std::to_string(listed) +
                                  " run templates but needs exactly " + std::to_string(joints.jointsAmount) +
                                  " (one per run length)");
            }
        }
        // Read after the joint sets of the same file, because these entries name them and keep
        // pointers to them. No set is added after this point.
        for (const toml::table* entry : reader->Tables(reader->Root(), "hex", "hex type's joints"))
            LoadJointSetting(*reader, *entry);
    }

    // Which hex type shows joints, from which sets, toward which neighbours.
    void LoadJointSetting(TomlReader& reader, const toml::table& entry) {
        reader.CheckKeys(entry, {"name", "sets", "joins", "automatic"});
        const HexagonData* hex = Hex(reader, entry, "name", true, "a hex type's joints");
        if (!hex) return;
        // Repeats are found through the catalogue instead of a seen map, as the entry is
        // identified by the hex type it points at.
        if (m_Catalogue->JointSettingOf(*hex)) {
            reader.Error(*TomlReader::Node(entry, "name"),
                         "the joints of " + Quoted(hex->HexName()) + " are given twice");
            return;
        }
        // Added before "sets" is read, so a hex type with missing or unknown sets still has a
        // setting, with its list of sets empty or shorter.
        HexJointSetting& setting = m_Catalogue->jointSettings.emplace_back();
        setting.hex = hex;
        setting.jointables = HexList(reader, entry, "joins");
        setting.automatic = reader.Bool(entry, "automatic", false);
        const toml::node* sets = TomlReader::Node(entry, "sets");
        const toml::array* names = sets ? sets->as_array() : nullptr;
        if (!names || names->empty()) {
            reader.Error(sets ? *sets : static_cast<const toml::node&>(entry),
                         "the joints of " + Quoted(hex->HexName()) + " need \"sets\" (names of joint sets)");
            return;
        }
        for (const toml::node& item : *names) {
            // An item that is not a string and a name that is not found both give null and share
            // one error; the name is added to the text just when there is one.
            const HexJointDatabase* set =
                item.is_string() ? m_Catalogue->FindJointDatabase(item.as_string()->get()) : nullptr;
            if (set) {
                setting.databases.push_back(set);
            } else {
                reader.Error(item, "unknown joint set" +
                                       (item.is_string() ? " " + Quoted(item.as_string()->get()) : std::string()));
            }
        }
    }

    void LoadScenes() {
        auto reader = Open("scenes.toml");
        if (!reader) return;
        reader->CheckKeys(reader->Root(), {"scene"});
        std::map<std::string, int> seen;
        for (const toml::table* entry : reader->Tables(reader->Root(), "scene", "scene")) {
            reader->CheckKeys(*entry, {"name", "scene", "scene_name"});
            auto name = reader->RequiredString(*entry, "name");
            if (!name || !Unique(*reader, *entry, "name", *name, seen, "scene")) continue;
            SceneData& scene = m_Catalogue->scenes.emplace_back(*name);
            // A scene record that gives no "scene" uses its own name, as a level does.
            scene.sceneInfo.scene = reader->String(*entry, "scene", *name);
            scene.sceneInfo.sceneName = reader->String(*entry, "scene_name");
        }
    }

    // The game starts in the menu scene and returns there after every level.
    void CheckMenuScene() {
        // Runs even when there is no scenes.toml, as the game needs this record in either case.
        // With no entry to point at, the problem is placed at 1:1 of that file.
        if (m_Catalogue->FindScene(MenuScene::RecordName)) return;
        m_Problems.push_back({Display("scenes.toml"), 1, 1,
                              "the content has no \"" + std::string(MenuScene::RecordName) +
                                  "\" scene record, so the game has no menu: add [[scene]] name = \"" +
                                  MenuScene::RecordName + "\" to scenes.toml"});
    }

    void LoadCameras() {
        auto reader = Open("cameras.toml");
        if (!reader) return;
        reader->CheckKeys(reader->Root(), {"camera"});
        std::map<std::string, int> seen;
        for (const toml::table* entry : reader->Tables(reader->Root(), "camera", "camera")) {
            reader->CheckKeys(*entry, {"name", "position", "rotation", "orthographic"});
            auto name = reader->RequiredString(*entry, "name");
            if (!name || !Unique(*reader, *entry, "name", *name, seen, "camera")) continue;
            CameraData& camera = m_Catalogue->cameras.emplace_back(*name);
            // A missing or unreadable position or rotation becomes zero. The rotation is written
            // in the file as Euler angles and stored as a quaternion.
            camera.cameraPos = reader->Vector3(*entry, "position").value_or(glm::vec3(0.0f));
            camera.cameraRot =
                engine::Transform::EulerToQuaternion(reader->Vector3(*entry, "rotation").value_or(glm::vec3(0.0f)));
            camera.isOrtographic = reader->Bool(*entry, "orthographic", false);
        }
    }

    // ---- worlds ----

    void LoadWorlds() {
        auto reader = Open("worlds.toml");
        if (!reader) return;
        const toml::table& root = reader->Root();
        reader->CheckKeys(root, {"worlds"});
        const toml::node* list = TomlReader::Node(root, "worlds");
        const toml::array* files = list ? list->as_array() : nullptr;
        if (!files || files->empty()) {
            reader->Error(list ? list->source() : root.source(),
                          "\"worlds\" must list the world files in play order, e.g. [\"worlds/world0.toml\"]");
            return;
        }
        std::set<std::string> seen;
        for (const toml::node& file : *files) {
            // One bad path or one file listed twice is skipped and the rest are still read, so a
            // single run reports the problems of the remaining worlds.
            auto path = ContentPath(*reader, file);
            if (!path) continue;
            if (!seen.insert(*path).second) {
                reader->Error(file, "world file " + Quoted(*path) + " is listed twice");
                continue;
            }
            LoadWorld(*path);
        }
        // Done after the last world is in place, so the addresses stay good, and in the order of
        // the list, which is the play order.
        for (const WorldData& world : m_Catalogue->worlds) m_Catalogue->worldDatabase.worlds.push_back(&world);
    }

    void LoadWorld(const std::string& file) {
        auto reader = Open(file);
        if (!reader) return;
        const toml::table& root = reader->Root();
        reader->CheckKeys(root, {"name", "description", "new_hexes", "background_color", "balloon", "sky", "terrain",
                                 "vfx", "clip", "audio_curve", "map_background", "path", "levels"});
        // The record takes the file's name without folder and extension: "worlds/world0.toml"
        // becomes "world0". The name shown for the world is a separate field and may be missing.
        WorldData& world = m_Catalogue->worlds.emplace_back(std::filesystem::path(file).stem().string());
        world.worldName = reader->String(root, "name");
        world.worldDescription = reader->String(root, "description");
        if (const toml::node* hexes = TomlReader::Node(root, "new_hexes"); hexes && hexes->is_array()) {
            // The world keeps names here rather than pointers, so HexList is not used; an unknown
            // type is reported by Hex and left out.
            for (const toml::node& hex : *hexes->as_array())
                if (const HexagonData* type = Hex(*reader, hex)) world.worldNewHex.push_back(type->hexName);
        } else if (hexes) {
            reader->Error(*hexes, "\"new_hexes\" must be an array of hex types");
        }
        world.levelColorBackground = Colour(*reader, root, "background_color");
        world.img_Balloon = reader->String(root, "balloon");
        world.img_Sky = reader->String(root, "sky");
        world.img_Terrain = reader->String(root, "terrain");
        world.vfx = Template(*reader, root, "vfx");
        world.worldClip = reader->String(root, "clip");
        world.audioCurve = reader->String(root, "audio_curve");
        world.worldImageBackground = reader->String(root, "map_background");
        world.path = reader->String(root, "path");

        const toml::node* list = TomlReader::Node(root, "levels");
        const toml::array* levels = list ? list->as_array() : nullptr;
        if (!levels) {
            reader->Error(list ? list->source() : root.source(), "\"levels\" must list the world's level files");
        } else {
            for (const toml::node& level : *levels) {
                auto path = ContentPath(*reader, level);
                // A level that fails still takes up its slot as null, so the ones after it keep
                // their index: if the second of the list is broken, the third is still at index 2.
                // Code that walks the levels has to test for null.
                world.levels.push_back(path ? LoadLevel(*reader, level, *path) : nullptr);
            }
        }
        // Counted before CheckLevelCount, so the message tells how many the file lists even if
        // that call changes the vector.
        std::size_t listed = world.levels.size();
        if (world.CheckLevelCount())
            reader->Error(list ? list->source() : root.source(),
                          "a world holds exactly " + std::to_string(WorldData::levelsCount) +
                              " levels; this one lists " + std::to_string(listed));
    }

    engine::Color Colour(TomlReader& reader, const toml::table& table, std::string_view key) {
        const toml::node* node = TomlReader::Node(table, key);
        // White serves both for a missing key, in silence, and for a badly written colour, after a
        // report.
        if (!node) return engine::Color::White();
        std::string text = node->is_string() ? node->as_string()->get() : std::string();
        // The length is tested first, so text[0] and begin() + 1 are valid. With the digits
        // checked as well, std::stoi below cannot throw.
        bool valid = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                     std::all_of(text.begin() + 1, text.end(),
                                 [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
        if (!valid) {
            reader.Error(*node, Quoted(key) + " must be a colour written \"#RRGGBB\" or \"#RRGGBBAA\"");
            return engine::Color::White();
        }
        // Reads two hex digits from a position. "#3366CC" gives 51, 102 and 204 from positions 1,
        // 3 and 5, with alpha 255; the nine-character form takes alpha from position 7.
        auto byte = [&](std::size_t at) { return std::stoi(text.substr(at, 2), nullptr, 16); };
        return engine::Color::FromBytes(byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : 255);
    }

    // ---- levels ----

    const LevelData* LoadLevel(TomlReader& worldReader, const toml::node& mention, const std::string& file) {
        std::string stem = std::filesystem::path(file).stem().string();
        // The file name without its folder is the level's record name, so files of the same name
        // in two folders clash too. It is noted before the file is read, so a level that fails to
        // load still blocks a second mention. The error goes to the world file, where the mention
        // stands.
        if (!m_LevelNames.insert(stem).second) {
            worldReader.Error(mention, "level " + Quoted(stem) + " is listed twice (a level belongs to one world)");
            return nullptr;
        }
        // The level is read with a problem list of its own, which is then appended, so its
        // problems stand after those already found in the world file.
        LevelLoadResult read = ContentLoader::LoadLevel(*m_Catalogue, m_Folder, file);
        m_Problems.insert(m_Problems.end(), std::make_move_iterator(read.problems.begin()),
                          std::make_move_iterator(read.problems.end()));
        if (!read.level) return nullptr;
        // The level is moved into the catalogue first, because its address there is the key under
        // which the board is found. Both lists go on growing with later levels, so they must not
        // move their elements.
        LevelData& level = m_Catalogue->levels.emplace_back(std::move(*read.level));
        if (read.board) m_Catalogue->boardOfLevel[&level] = &m_Catalogue->boards.emplace_back(std::move(*read.board));
        return &level;
    }

    // ---- rails.toml ----

    void LoadRails() {
        auto reader = Open("rails.toml");
        if (!reader) return;
        reader->CheckKeys(reader->Root(), {"rail"});
        for (const toml::table* entry : reader->Tables(reader->Root(), "rail", "rail"))
            LoadRailSetting(*reader, *entry);
    }

    // Which hex type carries a rail, whether it starts a track and what waits there.
    void LoadRailSetting(TomlReader& reader, const toml::table& entry) {
        reader.CheckKeys(entry, {"name", "start", "cart", "unjoined"});
        const HexagonData* hex = Hex(reader, entry, "name", true, "a rail");
        if (!hex) return;
        // As with joints, a repeat is recognised by the hex type, and the first entry is the one
        // kept.
        if (m_Catalogue->RailSettingOf(*hex)) {
            reader.Error(*TomlReader::Node(entry, "name"), "the rail of " + Quoted(hex->HexName()) + " is given twice");
            return;
        }
        HexRailSetting& setting = m_Catalogue->railSettings.emplace_back();
        setting.hex = hex;
        setting.start = reader.Bool(entry, "start", false);
        setting.unjoined = Hex(reader, entry, "unjoined", true, "the rail of " + Quoted(hex->HexName()));
        setting.cart = Template(reader, entry, "cart");
        // Null for a hex type without joint settings, which is allowed. The answer depends on
        // joints.toml having been read before the rails.
        const HexJointSetting* joints = m_Catalogue->JointSettingOf(*hex);
        // The replacement must not join the rail: if the hex type joins B and "unjoined" is B, or
        // is the hex type itself, the error is raised. An unknown or missing "unjoined" is null
        // and has been reported, so the test below skips it.
        bool joined = setting.unjoined == hex ||
                      (joints && std::find(joints->jointables.begin(), joints->jointables.end(), setting.unjoined) !=
                                     joints->jointables.end());
        if (setting.unjoined && joined)
            reader.Error(*TomlReader::Node(entry, "unjoined"), "the rail of " + Quoted(hex->HexName()) + " joins " +
                                                                   Quoted(setting.unjoined->HexName()) +
                                                                   ", so it cannot take a joint away");
    }

    // ---- templates ----

    void CheckTemplates() {
        // With no registry there is nothing to compare with, so the names pass unchecked and no
        // problem is added.
        if (!m_Options.templates) return;
        for (const ContentProblem& use : m_TemplateUses) {
            if (m_Options.templates->Has(use.message)) continue;
            // The use is copied for its file, line and column, and its message, which held the
            // bare name, is replaced by the text to show. A name used in three places gives three
            // problems.
            ContentProblem problem = use;
            problem.message = "unknown template " + Quoted(use.message);
            m_Problems.push_back(problem);
        }
    }

    ContentLoader::Options m_Options;
    std::unique_ptr<Catalogue> m_Catalogue;
    // Where each template name was given (the message holds the name).
    std::vector<ContentProblem> m_TemplateUses;
    // Shared by the worlds, so a level listed in two of them is found as well as one listed twice
    // in the same world.
    std::set<std::string> m_LevelNames;
};

} // namespace

ContentLoadResult ContentLoader::Load(const std::filesystem::path& dataFolder, const Options& options) {
    // A fresh object for each load, so no names or problems carry over from one folder to the
    // next.
    return Loading(dataFolder, options).Run();
}

LevelLoadResult ContentLoader::LoadLevel(const Catalogue& records, const std::filesystem::path& dataFolder,
                                         const std::string& file) {
    // Also usable on its own with a filled catalogue. The records are only read: the level and its
    // board are returned to the caller, who decides whether to store them.
    return LevelReading(dataFolder, records).Run(file);
}

} // namespace quillmere
