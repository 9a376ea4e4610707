#include "core/JsonReader.h"

#include <utility>

namespace quillmere {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void AppendUtf8(std::string& text, std::uint32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string Shown(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) return std::string("\"") + c + "\"";
    constexpr char digits[] = "0123456789ABCDEF";
    return std::string("byte 0x") + digits[byte >> 4] + digits[byte & 0xF];
}

} // namespace

std::optional<JsonValue> JsonReader::Parse(std::string_view text, std::string& error) {
    JsonReader reader(text);
    JsonValue value;
    reader.SkipSpace();
    bool ok = reader.ReadValue(value, 0);
    if (ok) {
        reader.SkipSpace();
        if (!reader.AtEnd()) ok = reader.Fail(Shown(reader.Peek()) + " follows the end of the document");
    }
    if (!ok) {
        error = std::move(reader.m_Error);
        return std::nullopt;
    }
    return value;
}

bool JsonReader::ReadValue(JsonValue& value, int depth) {
    if (depth > MaxDepth) return Fail("values nest deeper than " + std::to_string(MaxDepth));
    value.line = m_Line;
    value.column = m_Column;
    if (AtEnd()) return Fail("the document ends where a value should be");
    const char c = Peek();
    switch (c) {
    case '{':
        return ReadObject(value, depth);
    case '[':
        return ReadArray(value, depth);
    case '"':
        value.type = JsonValue::Type::String;
        return ReadString(value.text);
    case 't':
    case 'f':
        value.type = JsonValue::Type::Boolean;
        value.boolean = c == 't';
        return ReadWord(value.boolean ? "true" : "false");
    case 'n':
        value.type = JsonValue::Type::Null;
        return ReadWord("null");
    default:
        if (c == '-' || IsDigit(c)) return ReadNumber(value);
        return Fail(Shown(c) + " cannot begin a value");
    }
}

bool JsonReader::ReadObject(JsonValue& value, int depth) {
    value.type = JsonValue::Type::Object;
    Advance();
    SkipSpace();
    if (Take('}')) return true;
    while (true) {
        if (Peek() != '"') return Fail("expected a member name in quotes");
        const std::string where = Here();
        JsonValue::Member member;
        if (!ReadString(member.key)) return false;
        if (value.Find(member.key)) {
            m_Error = where + ": the member \"" + member.key + "\" appears twice";
            return false;
        }
        SkipSpace();
        if (!Take(':')) return Fail("expected \":\" after a member name");
        SkipSpace();
        if (!ReadValue(member.value, depth + 1)) return false;
        value.members.push_back(std::move(member));
        SkipSpace();
        if (Take('}')) return true;
        if (!Take(',')) return Fail("expected \",\" or \"}\" in an object");
        SkipSpace();
    }
}

bool JsonReader::ReadArray(JsonValue& value, int depth) {
    value.type = JsonValue::Type::Array;
    Advance();
    SkipSpace();
    if (Take(']')) return true;
    while (true) {
        JsonValue item;
        if (!ReadValue(item, depth + 1)) return false;
        value.items.push_back(std::move(item));
        SkipSpace();
        if (Take(']')) return true;
        if (!Take(',')) return Fail("expected \",\" or \"]\" in an array");
        SkipSpace();
    }
}

bool JsonReader::ReadString(std::string& text) {
    Advance(); // the opening quote
    while (true) {
        if (AtEnd()) return Fail("the document ends inside a string");
        const char c = Peek();
        if (c == '"') {
            Advance();
            return true;
        }
        if (c == '\\') {
            if (!ReadEscape(text)) return false;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            return Fail("a control character (" + Shown(c) + ") must be escaped in a string");
        } else if (!ReadCharacter(text)) {
            return false;
        }
    }
}

bool JsonReader::ReadEscape(std::string& text) {
    Advance(); // the backslash
    if (AtEnd()) return Fail("the document ends inside a string");
    const char c = Peek();
    const std::string_view simple = "\"\\/bfnrt";
    const std::string_view meaning = "\"\\/\b\f\n\r\t";
    if (const auto index = simple.find(c); index != std::string_view::npos) {
        text += meaning[index];
        Advance();
        return true;
    }
    if (c != 'u') return Fail(std::string("\\").append(1, c).append(" is not an escape"));
    Advance();
    std::uint32_t code = 0;
    if (!ReadHex(code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return Fail("a low surrogate escape comes without a high one");
    if (code >= 0xD800 && code <= 0xDBFF) {
        if (m_Text.substr(m_Position, 2) != "\\u") return Fail("a high surrogate escape comes without a low one");
        Advance(2);
        std::uint32_t low = 0;
        if (!ReadHex(low)) return false;
        if (low < 0xDC00 || low > 0xDFFF) return Fail("a high surrogate escape comes without a low one");
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(text, code);
    return true;
}

bool JsonReader::ReadHex(std::uint32_t& code) {
    code = 0;
    for (int digit = 0; digit < 4; ++digit) {
        const char c = Peek();
        std::uint32_t value = 0;
        if (IsDigit(c)) {
            value = static_cast<std::uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            value = static_cast<std::uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            value = static_cast<std::uint32_t>(c - 'A' + 10);
        } else {
            return Fail("\\u needs four hexadecimal digits");
        }
        code = code * 16 + value;
        Advance();
    }
    return true;
}

// One character of UTF-8 text, checked to be well-formed.
bool JsonReader::ReadCharacter(std::string& text) {
    const auto lead = static_cast<unsigned char>(Peek());
    std::size_t extra = 0;
    std::uint32_t code = 0;
    std::uint32_t minimum = 0;
    if (lead < 0x80) {
        extra = 0, code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, code = lead & 0x07, minimum = 0x10000;
    } else {
        return Fail("the text is not valid UTF-8");
    }
    if (m_Text.size() - m_Position <= extra) return Fail("the text is not valid UTF-8");
    for (std::size_t next = 1; next <= extra; ++next) {
        const auto byte = static_cast<unsigned char>(m_Text[m_Position + next]);
        if ((byte & 0xC0) != 0x80) return Fail("the text is not valid UTF-8");
        code = (code << 6) | (byte & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return Fail("the text is not valid UTF-8");
    }
    text.append(m_Text.substr(m_Position, extra + 1));
    Advance(extra + 1);
    return true;
}

bool JsonReader::ReadNumber(JsonValue& value) {
    value.type = JsonValue::Type::Number;
    const std::size_t start = m_Position;
    Take('-');
    if (Peek() == '0') {
        Advance();
        if (IsDigit(Peek())) return Fail("a number cannot begin with 0");
    } else if (!ReadDigits()) {
        return Fail("expected a digit");
    }
    if (Take('.') && !ReadDigits()) return Fail("expected a digit after \".\"");
    if (Peek() == 'e' || Peek() == 'E') {
        Advance();
        if (!Take('+')) Take('-');
        if (!ReadDigits()) return Fail("expected a digit in the exponent");
    }
    value.text = std::string(m_Text.substr(start, m_Position - start));
    return true;
}

bool JsonReader::ReadDigits() {
    if (!IsDigit(Peek())) return false;
    while (IsDigit(Peek())) Advance();
    return true;
}

bool JsonReader::ReadWord(std::string_view word) {
    if (m_Text.substr(m_Position, word.size()) != word) return Fail("expected " + std::string(word));
    Advance(word.size());
    return true;
}

void JsonReader::SkipSpace() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) Advance();
}

bool JsonReader::Take(char expected) {
    if (AtEnd() || Peek() != expected) return false;
    Advance();
    return true;
}

// Lines end at "\n"; columns count characters, not bytes.
void JsonReader::Advance(std::size_t count) {
    for (; count > 0 && !AtEnd(); --count) {
        const auto byte = static_cast<unsigned char>(m_Text[m_Position++]);
        if (byte == '\n') {
            ++m_Line;
            m_Column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++m_Column;
        }
    }
}

bool JsonReader::Fail(std::string problem) {
    if (m_Error.empty()) m_Error = Here() + ": " + std::move(problem);
    return false;
}

std::string JsonReader::Here() const {
    return "line " + std::to_string(m_Line) + ", column " + std::to_string(m_Column);
}

} // namespace quillmere
