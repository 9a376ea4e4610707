#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace quillmere {

// Writes JSON text with nlohmann-json: one line, no spaces, members in the
// order they were added, characters kept as the UTF-8 they are.
class JsonWriter {
public:
    static std::string Write(const nlohmann::ordered_json& value);
    // The string in quotes, with quotes, backslashes and control characters escaped.
    static std::string Quote(std::string_view text);
};

} // namespace quillmere
