/*
 * Answers questions about a parsed value: how to name its type in a message, which member has a
 * key, and which integer a number's text stands for.
 */
#include "core/JsonValue.h"

#include <charconv>

namespace quillmere {

const char* JsonValue::TypeName() const {
    switch (type) {
    case Type::Null:
        return "null";
    case Type::Boolean:
        return "a boolean";
    case Type::Number:
        return "a number";
    case Type::String:
        return "a string";
    case Type::Array:
        return "an array";
    case Type::Object:
        return "an object";
    }
    return "a value";
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    // The pointer returned is good only while `members` stays unchanged.
    for (const Member& member : members) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

std::optional<std::int64_t> JsonValue::Integer() const {
    // "2.0" and "1e3" are refused although they are whole; 9223372036854775808, one past the
    // 64-bit maximum, fails in from_chars.
    if (type != Type::Number || text.find_first_of(".eE") != std::string::npos) return std::nullopt;
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

} // namespace quillmere
