#pragma once

#include <filesystem>
#include <vector>

#include "content/ContentProblem.h"
#include "core/AchievementDefinition.h"

namespace quillmere {

struct AchievementsLoadResult {
    std::vector<AchievementDefinition> definitions;
    std::vector<ContentProblem> problems;

    bool Ok() const { return problems.empty(); }
};

// Reads the games service's description of the achievements from
// achievements.toml in a data folder:
//
//     [[achievement]]
//     id = "quillmere.oopsie_daisy"   the identifier the game reports
//     name = "Oopsie Daisy"           what the player reads
//     description = "..."
//     steps = 50                      only for an incremental achievement
//
// Identifiers are unique and made of letters, digits, '.', '_' and '-'.
class AchievementsConfig {
public:
    static constexpr const char* FileName = "achievements.toml";

    static AchievementsLoadResult Load(const std::filesystem::path& dataFolder);
    // The games service's achievements are optional: without the file none
    // are known. One that is there but cannot be read is reported.
    static AchievementsLoadResult LoadIfPresent(const std::filesystem::path& dataFolder);
};

} // namespace quillmere
