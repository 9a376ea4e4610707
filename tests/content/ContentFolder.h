/*
 * Gives a test its own content folder on disk and removes it when the object goes out of scope.
 * Construction picks a directory name, creates the directory and writes the default set of files
 * through the same function that tests call later to replace one of them. The defaults refer to
 * each other by name and by relative path, so a change to one text often needs a matching change
 * in another.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

namespace quillmere::testing {

// A small but complete content folder in a temporary directory: three hex
// types, two shapes, four quests (one of them a path), the menu scene, the links and one world of
// seven small levels. Tests
// replace single files to make them wrong.
class ContentFolder {
public:
    ContentFolder() {
        std::random_device seed;
        // The random number keeps folders apart when several exist at once, for example in test
        // programs running in parallel. The root must be set before the first Write, which builds
        // its paths from it.
        m_Root = std::filesystem::temp_directory_path() / ("quillmere-content-" + std::to_string(seed()));
        std::filesystem::create_directories(m_Root);
        for (const auto& [file, text] : DefaultFiles()) Write(file, text);
    }
    ~ContentFolder() {
        // The error_code overload reports a failed removal here instead of throwing out of the
        // destructor, which would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(m_Root, ignored);
    }
    // A copy would share the directory, and whichever object died first would delete it under the
    // other.
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    const std::filesystem::path& Root() const { return m_Root; }

    // Takes a path relative to the root and creates missing parent directories, so a test can also
    // add files in new folders. An existing file is replaced as a whole.
    void Write(const std::string& file, const std::string& text) const {
        std::filesystem::path path = m_Root / file;
        std::filesystem::create_directories(path.parent_path());
        // Binary mode keeps the line ends as written on every platform. The stream is a temporary,
        // so the file is flushed and closed by the end of this statement and can be read at once.
        std::ofstream(path, std::ios::binary) << text;
    }

    // The drawing goes into a TOML literal string, which keeps the leading spaces that shift a row
    // and drops the newline right after the opening quotes. The argument should end with a
    // newline, so that the closing quotes stand on their own line, and must not contain three
    // single quotes in a row.
    static std::string Level(const std::string& cells) {
        return "mode = \"DefaultCSV\"\n"
               "tiles = \"levels/tiles.csv\"\n"
               "quests = [\n"
               "    { quest = \"Meadow\", size = 3 },\n"
               "    { quest = \"Pond\", size = 2 },\n"
               "    { quest = \"Full\" },\n"
               "]\n"
               "\n"
               "[board]\n"
               "cells = '''\n" +
               cells + "'''\n";
    }

    // Builds a fresh map on each call, keyed by path relative to the root, so a test can take a
    // default text and alter it without affecting others. Names must agree across the files: the
    // tile list uses shapes from tiles.toml and hexes from hexes.toml, with as many hexes as the
    // shape has cells, so Single names one and Pair names two.
    static std::map<std::string, std::string> DefaultFiles() {
        std::map<std::string, std::string> files{
            {"hexes.toml", "piece = \"Hex_Piece\"\n"
                           "\n"
                           "[[hex]]\n"
                           "name = \"Grass\"\n"
                           "looks = [{ cap = \"Cap_Grass_0\" }]\n"
                           "\n"
                           "[[hex]]\n"
                           "name = \"Water\"\n"
                           "looks = [{ cap = \"Cap_Water_0\" }]\n"
                           "\n"
                           "[[hex]]\n"
                           "name = \"Road\"\n"
                           "looks = [{ cap = \"Cap_Road_0\" }]\n"
                           "pathfinder_caps = [\"Cap_Road_End_0\"]\n"
                           "pathfinder_pawns = [\"Pawn_Road_0\"]\n"},
            {"tiles.toml", "[[tile]]\n"
                           "name = \"Single\"\n"
                           "controller = \"Tile_Single\"\n"
                           "hexes = [[0, 0, 0]]\n"
                           "\n"
                           "[[tile]]\n"
                           "name = \"Pair\"\n"
                           "controller = \"Tile_Pair\"\n"
                           "hexes = [[0, 0, 0], [1, -1, 0]]\n"},
            {"quests.toml", "[[quest]]\n"
                            "name = \"Meadow\"\n"
                            "kind = \"placement\"\n"
                            "hex = \"Grass\"\n"
                            "\n"
                            "[[quest]]\n"
                            "name = \"Pond\"\n"
                            "kind = \"terraformer\"\n"
                            "contiguous = [\"Water\"]\n"
                            "\n"
                            "[[quest]]\n"
                            "name = \"Full\"\n"
                            "kind = \"placement\"\n"
                            "fill_all = true\n"
                            "\n"
                            "[[quest]]\n"
                            "name = \"Path\"\n"
                            "kind = \"pathfinder\"\n"
                            "hex = \"Road\"\n"},
            {"scenes.toml", "[[scene]]\n"
                            "name = \"Menu\"\n"},
            {"links.toml", "website = \"https://example.org\"\n"
                           "social = \"https://social.example.org\"\n"
                           "postcard = \"https://example.org/postcard\"\n"},
            {"worlds.toml", "worlds = [\"worlds/w.toml\"]\n"},
            {"worlds/w.toml", "name = \"Test World\"\n"
                              "levels = [\n"
                              "    \"levels/l0.toml\",\n"
                              "    \"levels/l1.toml\",\n"
                              "    \"levels/l2.toml\",\n"
                              "    \"levels/l3.toml\",\n"
                              "    \"levels/l4.toml\",\n"
                              "    \"levels/l5.toml\",\n"
                              "    \"levels/l6.toml\",\n"
                              "]\n"},
            {"levels/tiles.csv", "Single,Grass,50\nPair,Grass,Water,100\n"},
        };
        // Each level's board differs from the others by the rocks at the end of its bottom row.
        for (int i = 0; i < 7; ++i) {
            // For i = 2 the bottom row becomes ". . . # #", while i = 0 adds nothing. The open
            // cells stay at five, which equals the sizes 3 and 2 asked for by the Meadow and Pond
            // quests together.
            std::string rocks;
            for (int rock = 0; rock < i; ++rock) rocks += " #";
            // The names l0 to l6 made here have to match the list in worlds/w.toml, so the loop
            // bound and that list change together.
            files["levels/l" + std::to_string(i) + ".toml"] = Level(" . .\n. . ." + rocks + "\n");
        }
        return files;
    }

private:
    std::filesystem::path m_Root;
};

} // namespace quillmere::testing
