/*
 * Reads achievement definitions from a TOML file in the data folder, gathering problems as it goes
 * instead of stopping at the first bad entry. A missing name or a bad or repeated id drops the
 * entry, while a bad step count only leaves that field at its default.
 */
#include "content/AchievementsConfig.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "content/TomlReader.h"

namespace quillmere {

namespace {

bool IsIdentifier(const std::string& id) {
    // The unsigned char matters: isalnum is undefined for negative values, which bytes outside
    // ASCII can be.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '_' || c == '-';
    });
}

} // namespace

AchievementsLoadResult AchievementsConfig::Load(const std::filesystem::path& dataFolder) {
    AchievementsLoadResult result;
    TomlReader reader(dataFolder / FileName, (dataFolder / FileName).generic_string(), result.problems);
    if (!reader.Parse()) return result;
    reader.CheckKeys(reader.Root(), {"achievement"});
    std::map<std::string, int> firstLine;
    for (const toml::table* entry : reader.Tables(reader.Root(), "achievement", "achievement")) {
        reader.CheckKeys(*entry, {"id", "name", "description", "steps"});
        std::optional<std::string> id = reader.RequiredString(*entry, "id");
        std::optional<std::string> name = reader.RequiredString(*entry, "name");
        // Both fields are read before this test, so a missing id does not keep the name from being
        // checked.
        if (!id || !name) continue;
        if (!IsIdentifier(*id)) {
            reader.Error(*entry->get("id"), "an achievement id is made of letters, digits, '.', '_' and '-'");
            continue;
        }
        const int line = static_cast<int>(entry->source().begin.line);
        // emplace leaves an existing entry alone, so a third copy of an id is still reported
        // against the line of the first.
        if (auto [first, added] = firstLine.emplace(*id, line); !added) {
            reader.Error(*entry->get("id"), "duplicate achievement id \"" + *id + "\" (first given at line " +
                                                std::to_string(first->second) + ")");
            continue;
        }
        AchievementDefinition& definition = result.definitions.emplace_back();
        definition.id = *id;
        definition.name = *name;
        definition.description = reader.String(*entry, "description");
        if (const toml::node* steps = TomlReader::Node(*entry, "steps")) {
            std::optional<std::int64_t> count = reader.Integer(*entry, "steps");
            // The accepted range fits in 32 bits, so the cast below loses nothing.
            if (count && (*count < 1 || *count > 1'000'000)) {
                reader.Error(*steps, "steps must be between 1 and 1000000");
            } else if (count) {
                definition.totalSteps = static_cast<std::int32_t>(*count);
            }
        }
    }
    return result;
}

AchievementsLoadResult AchievementsConfig::LoadIfPresent(const std::filesystem::path& dataFolder) {
    std::error_code unreadable;
    // A plainly absent file leaves the error code clear and gives an empty result; if the check
    // itself fails, Load still tries the file.
    if (!std::filesystem::exists(dataFolder / FileName, unreadable) && !unreadable) return {};
    return Load(dataFolder);
}

} // namespace quillmere
