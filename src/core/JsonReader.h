#pragma once

#include "core/JsonValue.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillmere {

// A strict reader of one JSON document (RFC 8259): UTF-8 text, no comments,
// no trailing commas, no duplicate keys, nothing after the value. Errors say
// "line L, column C: what is wrong".
class JsonReader {
public:
    static constexpr int MaxDepth = 64;

    static std::optional<JsonValue> Parse(std::string_view text, std::string& error);

private:
    explicit JsonReader(std::string_view text) : m_Text(text) {}

    bool ReadValue(JsonValue& value, int depth);
    bool ReadObject(JsonValue& value, int depth);
    bool ReadArray(JsonValue& value, int depth);
    bool ReadString(std::string& text);
    bool ReadEscape(std::string& text);
    bool ReadHex(std::uint32_t& code);
    bool ReadCharacter(std::string& text);
    bool ReadNumber(JsonValue& value);
    bool ReadDigits();
    bool ReadWord(std::string_view word);
    void SkipSpace();
    bool Take(char expected);
    bool AtEnd() const { return m_Position >= m_Text.size(); }
    char Peek() const { return AtEnd() ? '\0' : m_Text[m_Position]; }
    void Advance(std::size_t count = 1);
    bool Fail(std::string problem);
    std::string Here() const;

    std::string_view m_Text;
    std::size_t m_Position = 0;
    int m_Line = 1;
    int m_Column = 1;
    std::string m_Error;
};

} // namespace quillmere
