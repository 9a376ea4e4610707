#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <toml++/toml.h>

#include "content/ContentProblem.h"

namespace quillmere {

// Reads one TOML content file and its values, reporting every mistake with
// the file, line and column and what was expected. Getters return nothing
// (after reporting) when a value has the wrong type; optional keys that are
// absent return their default silently.
class TomlReader {
public:
    TomlReader(std::filesystem::path file, std::string displayName, std::vector<ContentProblem>& problems);

    // False (reported) when the file cannot be read or is not valid TOML.
    bool Parse();
    const toml::table& Root() const { return m_Root; }
    // One line of the file as written (from 1), without its line break.
    std::string_view RawLine(int line) const;
    const std::string& DisplayName() const { return m_DisplayName; }

    void Error(const toml::source_region& where, std::string message);
    void Error(const toml::node& where, std::string message) { Error(where.source(), std::move(message)); }
    ContentProblem At(const toml::source_region& where, std::string message) const;

    // Reports keys of the table that are not among the allowed ones.
    void CheckKeys(const toml::table& table, std::initializer_list<std::string_view> allowed);

    std::optional<std::string> RequiredString(const toml::table& table, std::string_view key);
    std::string String(const toml::table& table, std::string_view key, std::string fallback = {});
    bool Bool(const toml::table& table, std::string_view key, bool fallback);
    // A number that a float holds: not nan or infinite, nor beyond its range.
    float Float(const toml::table& table, std::string_view key, float fallback);
    std::optional<std::int64_t> Integer(const toml::table& table, std::string_view key);
    // An integer from `low` to `high`; one outside the range is reported with
    // it rather than cut to 32 bits.
    std::optional<std::int32_t> Integer(const toml::table& table, std::string_view key, std::int32_t low,
                                        std::int32_t high);
    std::vector<std::string> StringArray(const toml::table& table, std::string_view key);
    // Three numbers, each one that a float holds.
    std::optional<glm::vec3> Vector3(const toml::table& table, std::string_view key);
    // The float that a number node holds; nothing (unreported) when the node
    // is not a number or its value is nan, infinite or beyond a float.
    static std::optional<float> FloatOf(const toml::node& node);
    // The array of tables under the key (absent: empty). `what` names one entry in messages.
    std::vector<const toml::table*> Tables(const toml::table& table, std::string_view key, std::string_view what);

    // The node of a key, or null.
    static const toml::node* Node(const toml::table& table, std::string_view key);

private:
    void WrongType(const toml::node& node, std::string_view key, std::string_view expected);

    std::filesystem::path m_File;
    std::string m_DisplayName;
    std::vector<ContentProblem>& m_Problems;
    std::string m_Text;
    toml::table m_Root;
};

} // namespace quillmere
