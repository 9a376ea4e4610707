/*
 * Checks one parsed JSON object against a fixed set of members and then reads them with type
 * checks. Expect has to succeed first, because the readers dereference the lookup result without
 * testing it. A failed check stores a message with its position in m_Error and gives false or
 * null.
 */
#include "core/JsonObjectReader.h"

#include <limits>
#include <utility>

namespace quillmere {

bool JsonObjectReader::Expect(std::initializer_list<std::string_view> keys) {
    if (m_Object.type != JsonValue::Type::Object) {
        return Fail(m_Object, m_What + " must be an object, not " + m_Object.TypeName());
    }
    // Unknown members are reported before missing ones, so a misspelled key is named at its own
    // position.
    for (const JsonValue::Member& member : m_Object.members) {
        bool known = false;
        for (const std::string_view key : keys) known = known || member.key == key;
        if (!known) return Fail(member.value, m_What + " has no member \"" + member.key + "\"");
    }
    for (const std::string_view key : keys) {
        if (!m_Object.Find(key)) return Fail(m_Object, m_What + " lacks the member \"" + std::string(key) + "\"");
    }
    return true;
}

bool JsonObjectReader::Boolean(std::string_view key, bool& value) {
    const JsonValue& member = *m_Object.Find(key);
    if (member.type != JsonValue::Type::Boolean) return Mistyped(member, key, "true or false");
    value = member.boolean;
    return true;
}

bool JsonObjectReader::Int32(std::string_view key, std::int32_t& value) {
    const JsonValue& member = *m_Object.Find(key);
    const auto number = member.Integer();
    // The range is checked before the cast, so 2147483648 is refused rather than wrapped, and
    // value stays untouched.
    if (!number || *number < std::numeric_limits<std::int32_t>::min() ||
        *number > std::numeric_limits<std::int32_t>::max()) {
        return Mistyped(member, key, "a whole number from -2147483648 to 2147483647");
    }
    value = static_cast<std::int32_t>(*number);
    return true;
}

// The result points into the object being read and is valid only as long as that object.
const JsonValue* JsonObjectReader::Array(std::string_view key) {
    const JsonValue& member = *m_Object.Find(key);
    if (member.type != JsonValue::Type::Array) {
        Mistyped(member, key, "an array");
        return nullptr;
    }
    return &member;
}

// Always returns false so that callers can fail in one statement; a later failure replaces the
// earlier message.
bool JsonObjectReader::Fail(const JsonValue& at, std::string problem) {
    m_Error = Where(at) + ": " + std::move(problem);
    return false;
}

std::string JsonObjectReader::Where(const JsonValue& value) {
    return "line " + std::to_string(value.line) + ", column " + std::to_string(value.column);
}

bool JsonObjectReader::Mistyped(const JsonValue& member, std::string_view key, std::string_view wanted) {
    // A number is quoted as written, so 1.5 in a whole-number member ends the message with: not
    // 1.5.
    const std::string found = member.type == JsonValue::Type::Number ? member.text : member.TypeName();
    std::string problem = "\"";
    problem.append(key).append("\" must be ").append(wanted).append(", not ").append(found);
    return Fail(member, std::move(problem));
}

} // namespace quillmere
