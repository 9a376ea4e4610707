#pragma once

#include "core/JsonValue.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quillmere {

// Reads the members of one JSON object that must hold exactly a known set of
// members, each of a known type. Every failure writes "line L, column C:
// what is wrong" to the error given and returns false (or null).
class JsonObjectReader {
public:
    // `what` names the object in messages, as in "a WorldSaveData".
    JsonObjectReader(const JsonValue& object, std::string_view what, std::string& error)
        : m_Object(object), m_What(what), m_Error(error) {}

    // The value is an object with exactly these members; call before reading them.
    bool Expect(std::initializer_list<std::string_view> keys);
    bool Boolean(std::string_view key, bool& value);
    bool Int32(std::string_view key, std::int32_t& value);
    const JsonValue* Array(std::string_view key);

    bool Fail(const JsonValue& at, std::string problem);
    static std::string Where(const JsonValue& value);

private:
    bool Mistyped(const JsonValue& member, std::string_view key, std::string_view wanted);

    const JsonValue& m_Object;
    std::string m_What;
    std::string& m_Error;
};

} // namespace quillmere
