/*
 * Loads a TOML file into memory and hands out typed values, adding each mistake to the caller's
 * problem list with its position. Parse must succeed before the getters have anything to read: it
 * keeps the raw text for RawLine and the parsed tree in the root table. The getters share one
 * pattern: find the node, treat absence as the getter defines it, then report a wrong type and
 * fall back. Reading goes on after a mistake, so a caller judges success by the problem list. That
 * list is held by reference and must outlive the reader.
 */
#include "content/TomlReader.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>

#include "content/DeepKeyScan.h"

namespace quillmere {

namespace {

std::string TypeName(const toml::node& node) {
    switch (node.type()) {
    case toml::node_type::table:
        return "a table";
    case toml::node_type::array:
        return "an array";
    case toml::node_type::string:
        return "a string";
    case toml::node_type::integer:
        return "an integer";
    case toml::node_type::floating_point:
        return "a number";
    case toml::node_type::boolean:
        return "true or false";
    // The types left over in practice are TOML's date, time and date-time.
    default:
        return "a date or time";
    }
}

std::string Quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

} // namespace

TomlReader::TomlReader(std::filesystem::path file, std::string displayName, std::vector<ContentProblem>& problems)
    : m_File(std::move(file)), m_DisplayName(std::move(displayName)), m_Problems(problems) {}

bool TomlReader::Parse() {
    // Cleared first so that a reason left by an earlier call is not reported for this file. If
    // opening sets none, the message goes out without one.
    errno = 0;
    // Binary mode keeps the bytes as written, carriage returns included; RawLine strips those
    // itself.
    std::ifstream in(m_File, std::ios::binary);
    if (!in) {
        const int reason = errno;
        m_Problems.push_back(
            {m_DisplayName, 1, 1, "cannot read the file" + (reason ? ": " + std::string(std::strerror(reason)) : "")});
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    m_Text = text.str();
    // The scan runs on the raw text before the parser sees it, so a key with too many dotted parts
    // is refused before any nested tables are built for it.
    if (const std::optional<std::pair<int, int>> deep = DeepKeyScan(m_Text).Find()) {
        m_Problems.push_back(
            {m_DisplayName, deep->first, deep->second,
             "a key of more than " + std::to_string(DeepKeyScan::MaxParts) + " dotted parts nests too deep"});
        return false;
    }
    try {
        m_Root = toml::parse(m_Text, m_DisplayName);
    } catch (const toml::parse_error& error) {
        // The root table stays empty after a syntax error, but the text is already stored, so
        // RawLine still works.
        Error(error.source(), "not valid TOML: " + std::string(error.description()));
        return false;
    }
    return true;
}

std::string_view TomlReader::RawLine(int line) const {
    std::string_view text = m_Text;
    for (int current = 1; current < line; ++current) {
        std::size_t next = text.find('\n');
        if (next == std::string_view::npos) return {};
        text.remove_prefix(next + 1);
    }
    std::string_view row = text.substr(0, text.find('\n'));
    if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
    return row;
}

ContentProblem TomlReader::At(const toml::source_region& where, std::string message) const {
    // Lines and columns count from 1, while a node without a source position carries 0, so both
    // are raised to at least 1.
    return {m_DisplayName, std::max(1, static_cast<int>(where.begin.line)),
            std::max(1, static_cast<int>(where.begin.column)), std::move(message)};
}

void TomlReader::Error(const toml::source_region& where, std::string message) {
    m_Problems.push_back(At(where, std::move(message)));
}

void TomlReader::CheckKeys(const toml::table& table, std::initializer_list<std::string_view> allowed) {
    // Only this table's own keys are compared, exactly and with letter case; nested tables need
    // their own call. The error points at the key, not at its value.
    for (const auto& [key, node] : table) {
        bool known = false;
        for (std::string_view name : allowed) known = known || key.str() == name;
        if (known) continue;
        std::string expected;
        for (std::string_view name : allowed) expected += (expected.empty() ? "" : ", ") + std::string(name);
        Error(key.source(), "unknown key " + Quoted(key.str()) + " (expected one of: " + expected + ")");
    }
}

const toml::node* TomlReader::Node(const toml::table& table, std::string_view key) {
    return table.get(key);
}

void TomlReader::WrongType(const toml::node& node, std::string_view key, std::string_view expected) {
    Error(node, Quoted(key) + " must be " + std::string(expected) + ", not " + TypeName(node));
}

std::optional<std::string> TomlReader::RequiredString(const toml::table& table, std::string_view key) {
    const toml::node* node = Node(table, key);
    if (!node) {
        // The missing key has no place of its own, so the error points at the table that should
        // hold it.
        Error(table, "missing " + Quoted(key) + " (expected a string)");
        return std::nullopt;
    }
    if (!node->is_string()) {
        WrongType(*node, key, "a string");
        return std::nullopt;
    }
    return node->as_string()->get();
}

std::string TomlReader::String(const toml::table& table, std::string_view key, std::string fallback) {
    const toml::node* node = Node(table, key);
    if (!node) return fallback;
    if (!node->is_string()) {
        WrongType(*node, key, "a string");
        return fallback;
    }
    return node->as_string()->get();
}

bool TomlReader::Bool(const toml::table& table, std::string_view key, bool fallback) {
    const toml::node* node = Node(table, key);
    if (!node) return fallback;
    if (!node->is_boolean()) {
        WrongType(*node, key, "true or false");
        return fallback;
    }
    return node->as_boolean()->get();
}

// Integers are accepted too, so a file may write 2 for 2.0. A 64-bit integer is always within a
// float's range but may be rounded: 16777217 becomes 16777216.
std::optional<float> TomlReader::FloatOf(const toml::node& node) {
    if (node.is_integer()) return static_cast<float>(node.as_integer()->get());
    if (!node.is_floating_point()) return std::nullopt;
    const double value = node.as_floating_point()->get();
    // The size is tested while the value is still a double, because converting one beyond the
    // float range is undefined behaviour.
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(value);
}

float TomlReader::Float(const toml::table& table, std::string_view key, float fallback) {
    const toml::node* node = Node(table, key);
    if (!node) return fallback;
    // The type is tested apart from FloatOf, which returns nothing for both a wrong type and an
    // unusable value, so that each gets its own message.
    if (!node->is_integer() && !node->is_floating_point()) {
        WrongType(*node, key, "a number");
        return fallback;
    }
    std::optional<float> value = FloatOf(*node);
    if (!value) {
        Error(*node, Quoted(key) + " must be a finite number (not nan or inf, and at most about 3.4e38)");
        return fallback;
    }
    return *value;
}

// Absent and wrongly typed both return nothing, but only the wrong type is reported. A number such
// as 3.0 is a wrong type here.
std::optional<std::int64_t> TomlReader::Integer(const toml::table& table, std::string_view key) {
    const toml::node* node = Node(table, key);
    if (!node) return std::nullopt;
    if (!node->is_integer()) {
        WrongType(*node, key, "an integer");
        return std::nullopt;
    }
    return node->as_integer()->get();
}

std::optional<std::int32_t> TomlReader::Integer(const toml::table& table, std::string_view key, std::int32_t low,
                                                std::int32_t high) {
    std::optional<std::int64_t> value = Integer(table, key);
    if (!value) return std::nullopt;
    // Both ends are allowed. The comparison is made in 64 bits, so with a range of 0 to 10 the
    // value 4294967297 is reported rather than cut to 1.
    if (*value < low || *value > high) {
        Error(*Node(table, key), Quoted(key) + " must be a whole number from " + std::to_string(low) + " to " +
                                     std::to_string(high) + ", not " + std::to_string(*value));
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
}

std::vector<std::string> TomlReader::StringArray(const toml::table& table, std::string_view key) {
    std::vector<std::string> values;
    const toml::node* node = Node(table, key);
    if (!node) return values;
    if (!node->is_array()) {
        WrongType(*node, key, "an array of strings");
        return values;
    }
    // A wrong entry is reported and left out, so the result can be shorter than the array and
    // positions in it need not match the file.
    for (const toml::node& item : *node->as_array()) {
        if (item.is_string()) {
            values.push_back(item.as_string()->get());
        } else {
            Error(item, "entries of " + Quoted(key) + " must be strings, not " + TypeName(item));
        }
    }
    return values;
}

std::optional<glm::vec3> TomlReader::Vector3(const toml::table& table, std::string_view key) {
    const toml::node* node = Node(table, key);
    if (!node) return std::nullopt;
    const toml::array* array = node->as_array();
    bool valid = array && array->size() == 3;
    glm::vec3 result{0.0f};
    // Stops at the first entry that fails. A node that is not an array, or has another length,
    // skips the loop and ends in the same single error, which points at the whole value.
    for (std::size_t i = 0; valid && i < 3; ++i) {
        std::optional<float> value = FloatOf(*array->get(i));
        valid = value.has_value();
        if (valid) result[static_cast<int>(i)] = *value;
    }
    if (!valid) {
        Error(*node, Quoted(key) + " must be an array of three finite numbers");
        return std::nullopt;
    }
    return result;
}

// Returns pointers into the parsed tree, not copies, so they must not be used after the reader is
// destroyed or parses again.
std::vector<const toml::table*> TomlReader::Tables(const toml::table& table, std::string_view key,
                                                   std::string_view what) {
    std::vector<const toml::table*> tables;
    const toml::node* node = Node(table, key);
    if (!node) return tables;
    const toml::array* array = node->as_array();
    if (!array) {
        WrongType(*node, key,
                  "an array of tables (write each " + std::string(what) + " as [[" + std::string(key) + "]])");
        return tables;
    }
    for (const toml::node& item : *array) {
        // Entries that are not tables are reported and skipped; the rest keep their file order.
        if (const toml::table* entry = item.as_table()) {
            tables.push_back(entry);
        } else {
            Error(item, "each " + std::string(what) + " must be a table, not " + TypeName(item));
        }
    }
    return tables;
}

} // namespace quillmere
