#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "content/Catalogue.h"

namespace quillmere {

// A small data folder for fuzzing the content loader: the shipped hex types,
// tile shapes, quests, weathers and tile lists, and one world of a single
// level, loaded once. Each run writes the fuzzed text as one more level file
// (or as that level's tile list) and reads that one level against the loaded
// records, as the loader reads every level. Kept in memory-backed storage
// where there is one, since every run writes a file.
class ContentFixture {
public:
    ContentFixture();
    ~ContentFixture();
    ContentFixture(const ContentFixture&) = delete;
    ContentFixture& operator=(const ContentFixture&) = delete;

    // Writes the level file (or its tile list) and reads that level.
    void LoadWithLevel(std::string_view levelText) const;
    void LoadWithTileList(std::string_view tileListText) const;
    // Puts the text in place of one of the folder's record files (a path
    // such as "hexes.toml" or "worlds/world.toml"), reads the whole folder
    // as the game does at start, and puts the file back.
    void LoadWithRecordFile(const std::filesystem::path& name, std::string_view text) const;

private:
    void Load(const std::string& levelFile) const;
    void Write(const std::filesystem::path& name, std::string_view text) const;

    std::filesystem::path m_Folder;
    std::unique_ptr<Catalogue> m_Records;
};

} // namespace quillmere
