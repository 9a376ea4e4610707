#pragma once

#include "core/JsonValue.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillmere {

// A strict reader of one JSON document (RFC 8259) on nlohmann-json: UTF-8
// text, no comments, no trailing commas, no duplicate keys, nothing after the
// value. Errors say "line L, column C: what is wrong".
class JsonReader {
public:
    static constexpr int MaxDepth = 64;

    static std::optional<JsonValue> Parse(std::string_view text, std::string& error);
};

} // namespace quillmere
