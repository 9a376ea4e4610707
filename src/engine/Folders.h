#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Where the game keeps its files: the XDG base directories with a
// "quillmere" folder in each, unless a home folder is given (the --home
// option or the QUILLMERE_HOME environment variable), in which case data,
// config and cache are its "data", "config" and "cache" subfolders. Tests set
// a home so they never touch a real one. Pictures the player keeps go to a
// "Quillmere" folder in the XDG pictures directory, or "pictures" of the home.
class Folders {
public:
    static std::filesystem::path Data();
    static std::filesystem::path Config();
    static std::filesystem::path Cache();
    // The player's own pictures: XDG_PICTURES_DIR (from the environment or
    // user-dirs.dirs), else ~/Pictures, with a "Quillmere" folder in it.
    static std::filesystem::path Pictures();

    // An explicit home wins over QUILLMERE_HOME; an empty optional goes back
    // to the environment.
    static void SetHome(std::optional<std::filesystem::path> home);
    static std::optional<std::filesystem::path> Home();

    // Creates the folder (and its parents) when missing; false on failure.
    static bool Ensure(const std::filesystem::path& folder);
};

} // namespace engine
