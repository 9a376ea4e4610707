#pragma once

#include <filesystem>
#include <string_view>

namespace quillmere {

// A small data folder for fuzzing the content loader: the shipped hex types,
// tile shapes, quests, weathers and tile lists, and one world of a single level, whose
// level file and tile list each run replaces with the fuzzed text. Kept in
// memory-backed storage where there is one, since every run writes a file.
class ContentFixture {
public:
    ContentFixture();
    ~ContentFixture();
    ContentFixture(const ContentFixture&) = delete;
    ContentFixture& operator=(const ContentFixture&) = delete;

    // Writes the level file (or the tile list) and loads the whole folder.
    void LoadWithLevel(std::string_view levelText) const;
    void LoadWithTileList(std::string_view tileListText) const;

private:
    void Load() const;
    void Write(const std::filesystem::path& name, std::string_view text) const;

    std::filesystem::path m_Folder;
};

} // namespace quillmere
