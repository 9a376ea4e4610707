/*
 * Turns the parser's events into a JsonValue tree, finding where each token lies by scanning the
 * same text in step with the parser. The start of a value runs BeginValue, which locates the
 * token, picks its slot in the tree and stamps its line and column; scalars then finish with
 * Close, while arrays and objects stay in m_Open until their end event. m_End has to move past
 * every token, or the next search begins in the wrong place. The first event to return false stops
 * the parser and leaves its message in m_Error. A builder serves one text, since nothing resets
 * its state.
 */
#include "core/JsonTreeBuilder.h"

#include <utility>

namespace quillmere {

namespace {

std::string Shown(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Control bytes, DEL and the bytes of longer UTF-8 characters do not print by themselves, so
    // they appear in hex: a newline becomes byte 0x0A.
    if (byte >= 0x20 && byte < 0x7F) return std::string("\"") + c + "\"";
    constexpr char digits[] = "0123456789ABCDEF";
    return std::string("byte 0x") + digits[byte >> 4] + digits[byte & 0xF];
}

// The library's message without its "[json.exception.parse_error.101]" tag
// and its own place, which counts bytes, not characters.
std::string Problem(std::string_view message) {
    if (message.starts_with('[')) {
        if (const auto tag = message.find("] "); tag != std::string_view::npos) message.remove_prefix(tag + 2);
    }
    if (message.starts_with("parse error")) {
        if (const auto place = message.find(": "); place != std::string_view::npos) message.remove_prefix(place + 2);
    }
    return std::string(message);
}

} // namespace

bool JsonTreeBuilder::null() {
    return BeginValue(JsonValue::Type::Null) && Close();
}

bool JsonTreeBuilder::boolean(bool value) {
    JsonValue* json = BeginValue(JsonValue::Type::Boolean);
    if (!json) return false;
    json->boolean = value;
    return Close();
}

// Numbers keep their text, so these three need not read the value.
bool JsonTreeBuilder::number_integer(Json::number_integer_t) {
    return number_float(0, {});
}

bool JsonTreeBuilder::number_unsigned(Json::number_unsigned_t) {
    return number_float(0, {});
}

bool JsonTreeBuilder::number_float(Json::number_float_t, const Json::string_t&) {
    JsonValue* json = BeginValue(JsonValue::Type::Number);
    if (!json) return false;
    // Copied from the source text, so "1.50" keeps its last zero and an integer beyond 64 bits
    // keeps all its digits.
    json->text = std::string(m_Text.substr(m_Start, m_End - m_Start));
    return Close();
}

bool JsonTreeBuilder::string(Json::string_t& value) {
    JsonValue* json = BeginValue(JsonValue::Type::String);
    if (!json) return false;
    json->text = std::move(value);
    return Close();
}

// Only the library's binary formats have these, never JSON text.
bool JsonTreeBuilder::binary(Json::binary_t&) {
    return Fail(NextToken(), "binary data is not JSON");
}

bool JsonTreeBuilder::start_object(std::size_t) {
    JsonValue* json = BeginValue(JsonValue::Type::Object);
    // The pointer stays valid while it is in m_Open: a parent gains no item or member until its
    // open child is closed, so the vector holding the child cannot reallocate.
    if (json) m_Open.push_back(json);
    return json != nullptr;
}

bool JsonTreeBuilder::key(Json::string_t& key) {
    m_Start = NextToken();
    m_End = TokenEnd(m_Start);
    JsonValue& object = *m_Open.back();
    // The key is looked up and quoted before the move below empties it. The new member's value
    // stays null until the next BeginValue fills it.
    if (object.Find(key)) return Fail(m_Start, "the member \"" + key + "\" appears twice");
    object.members.push_back({std::move(key), {}});
    return true;
}

bool JsonTreeBuilder::end_object() {
    m_End = TokenEnd(NextToken());
    // Pop before Close, which takes an empty m_Open to mean that the top value is complete.
    m_Open.pop_back();
    return Close();
}

bool JsonTreeBuilder::start_array(std::size_t) {
    JsonValue* json = BeginValue(JsonValue::Type::Array);
    if (json) m_Open.push_back(json);
    return json != nullptr;
}

bool JsonTreeBuilder::end_array() {
    return end_object();
}

bool JsonTreeBuilder::parse_error(std::size_t position, const std::string&,
                                  const nlohmann::detail::exception& problem) {
    if (m_Done) return FailAfterEnd();
    // The library counts the bytes it read, the last of them the wrong one.
    return Fail(position > 0 ? position - 1 : 0, Problem(problem.what()));
}

bool JsonTreeBuilder::CheckEnd() {
    return Skip(m_End, " \t\n\r") == m_Text.size() || FailAfterEnd();
}

bool JsonTreeBuilder::Fail(std::size_t offset, std::string problem) {
    MoveTo(offset);
    m_Error = "line " + std::to_string(m_Line) + ", column " + std::to_string(m_Column) + ": " + std::move(problem);
    return false;
}

JsonValue* JsonTreeBuilder::BeginValue(JsonValue::Type type) {
    m_Start = NextToken();
    m_End = TokenEnd(m_Start);
    // A value's depth is the number of arrays and objects open around it: with a limit of 64, a
    // value inside 64 arrays passes and one inside 65 fails.
    if (m_Open.size() > static_cast<std::size_t>(m_MaxDepth)) {
        Fail(m_Start, "values nest deeper than " + std::to_string(m_MaxDepth));
        return nullptr;
    }
    JsonValue* json = &m_Root;
    if (!m_Open.empty()) {
        JsonValue& parent = *m_Open.back();
        // An array gets a new item; in an object the value goes to the member that key() has just
        // added.
        json = parent.type == JsonValue::Type::Array ? &parent.items.emplace_back() : &parent.members.back().value;
    }
    MoveTo(m_Start);
    json->type = type;
    json->line = m_Line;
    json->column = m_Column;
    return json;
}

std::size_t JsonTreeBuilder::Skip(std::size_t offset, std::string_view skipped) const {
    while (offset < m_Text.size() && skipped.find(m_Text[offset]) != std::string_view::npos) ++offset;
    return offset;
}

// The parser has checked the token, so its end is easy to find.
std::size_t JsonTreeBuilder::TokenEnd(std::size_t start) const {
    if (start >= m_Text.size()) return start;
    std::size_t end = start + 1;
    switch (m_Text[start]) {
    // A backslash takes the next byte with it, so the escaped quote in "a\"b" does not end the
    // string.
    case '"':
        while (end < m_Text.size() && m_Text[end] != '"') end += m_Text[end] == '\\' ? 2 : 1;
        return end + 1;
    case 't':
    case 'n':
        return start + 4;
    case 'f':
        return start + 5;
    case '-':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
        while (end < m_Text.size() && std::string_view("0123456789+-.eE").find(m_Text[end]) != std::string_view::npos) {
            ++end;
        }
        return end;
    default: // the brackets and braces
        return end;
    }
}

bool JsonTreeBuilder::Close() {
    m_Done = m_Open.empty();
    return true;
}

bool JsonTreeBuilder::FailAfterEnd() {
    const std::size_t offset = Skip(m_End, " \t\n\r");
    const char next = offset < m_Text.size() ? m_Text[offset] : '\0';
    return Fail(offset, Shown(next) + " follows the end of the document");
}

// Lines end at "\n"; columns count characters, not bytes. Values come in the
// order of the text, so the count goes on from the last place.
void JsonTreeBuilder::MoveTo(std::size_t offset) {
    // Going back means counting again from the top; going forward costs only the bytes in between.
    if (offset < m_Offset) m_Offset = 0, m_Line = 1, m_Column = 1;
    for (; m_Offset < offset && m_Offset < m_Text.size(); ++m_Offset) {
        const auto byte = static_cast<unsigned char>(m_Text[m_Offset]);
        if (byte == '\n') {
            ++m_Line;
            m_Column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            // Bytes of the form 10xxxxxx continue a character and add no column, so the two bytes
            // of "é" move it by one.
            ++m_Column;
        }
    }
}

} // namespace quillmere
