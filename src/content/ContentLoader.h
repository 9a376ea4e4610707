#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/Catalogue.h"
#include "content/ContentProblem.h"

namespace engine {
class TemplateRegistry;
}

namespace quillmere {

struct ContentLoadResult {
    std::unique_ptr<Catalogue> catalogue;
    std::vector<ContentProblem> problems;

    bool Ok() const { return problems.empty(); }
};

// One level file read against the records it names. The level is absent when
// the file is not TOML at all; otherwise it is built as far as it can be.
struct LevelLoadResult {
    std::optional<LevelData> level;
    std::optional<LevelBoard> board;
    std::vector<ContentProblem> problems;
};

// Loads the content records from a data folder:
//
//     hexes.toml      the hex types, and the piece template hexes stand on
//     tiles.toml      the tile shapes, each with its hexes as cell offsets
//     weathers.toml   the weathers (optional)
//     quests.toml     the quest records, named so levels can refer to them
//     joints.toml     the joint piece sets (optional)
//     scenes.toml     the menu and loading scene records (optional)
//     cameras.toml    the camera set-ups (optional)
//     worlds.toml     the worlds in play order, each a file of its own that
//                     lists its seven level files
//
// Paths inside the files are relative to the data folder and stay inside it.
// Every mistake is reported with its file, line and column; the records are
// built as far as they can be, and the authoring checks repair what they
// repair (logging their messages). With a template registry, every template
// name must be registered in it.
class ContentLoader {
public:
    struct Options {
        const engine::TemplateRegistry* templates = nullptr;
    };

    static ContentLoadResult Load(const std::filesystem::path& dataFolder, const Options& options);
    static ContentLoadResult Load(const std::filesystem::path& dataFolder) { return Load(dataFolder, Options{}); }

    // Reads one level file of the data folder and the tile list it names, as
    // the loader reads every level of a world: against the hex types,
    // quests and weathers of `records`, and the levels already in it, whose
    // scene names the level must not reuse. `records` is left as it is.
    static LevelLoadResult LoadLevel(const Catalogue& records, const std::filesystem::path& dataFolder,
                                     const std::string& file);
};

} // namespace quillmere
