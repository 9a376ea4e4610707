#pragma once

#include <filesystem>

namespace quillmere {

// Where the game's content lives when no folder is given: the folder named by
// the QUILLMERE_DATA environment variable when it holds the content, else
// "data" in the current folder when it does (running from a source checkout),
// else the installed "share/quillmere/data" beside the program's own folder.
class DataFolder {
public:
    static std::filesystem::path Default();
    // True when the folder holds a content index (worlds.toml).
    static bool HoldsContent(const std::filesystem::path& folder);
};

} // namespace quillmere
