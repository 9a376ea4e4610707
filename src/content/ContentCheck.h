#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "content/ContentProblem.h"

namespace engine {
class TemplateRegistry;
}

namespace quillmere {

class Catalogue;
class LevelData;

// What building one level's board headless showed.
struct LevelCheck {
    int world = 0;
    int level = 0;
    std::string name;
    int cells = 0;
    int obstacles = 0;
    int gridSize = 0;
    int startingHexes = 0;
    std::vector<ContentProblem> problems;
};

// Loads a data folder and builds every level's board headless, as
// `quillmere check` does.
class ContentCheck {
public:
    // Prints the content problems, then one line per level; 0 when nothing is
    // wrong, 1 otherwise. With templates, every template name must be
    // registered there.
    static int Run(const std::filesystem::path& dataFolder, const engine::TemplateRegistry* templates,
                   std::ostream& out);

    // Loads the level's scene in a fresh runtime and steps past the board's set-up.
    static LevelCheck CheckLevel(const Catalogue& catalogue, const LevelData& level, int world, int index);

    // A problem for every level whose board is drawn cell for cell like an
    // earlier level's, at its first cell and naming both files.
    static std::vector<ContentProblem> RepeatedBoards(const Catalogue& catalogue);

    // "world 0 level 3 w0_l3: cells 37, obstacles 2, GridSize 35, starting hexes 1, problems none"
    static std::string Describe(const LevelCheck& check);
};

} // namespace quillmere
