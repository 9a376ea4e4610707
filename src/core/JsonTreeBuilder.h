#pragma once

#include "core/JsonValue.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

// Builds a JsonValue from the events of nlohmann-json's parser, which checks
// the syntax. The library's own tree keeps neither where a value began nor a
// key given twice, so this one notes both: it refuses a repeated key and
// values nested deeper than asked. Errors say "line L, column C: what is
// wrong", columns counting characters.
//
// The lower-case member functions are the parser's SAX interface.
class JsonTreeBuilder {
public:
    using Json = nlohmann::json;

    JsonTreeBuilder(std::string_view text, int maxDepth) : m_Text(text), m_MaxDepth(maxDepth) {}

    bool null();
    bool boolean(bool value);
    bool number_integer(Json::number_integer_t value);
    bool number_unsigned(Json::number_unsigned_t value);
    bool number_float(Json::number_float_t value, const Json::string_t& text);
    bool string(Json::string_t& value);
    bool binary(Json::binary_t& value);
    bool start_object(std::size_t size);
    bool key(Json::string_t& key);
    bool end_object();
    bool start_array(std::size_t size);
    bool end_array();
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& problem);

    // After the parser accepted the text: fails when anything but space
    // follows the value (the parser takes a NUL byte for the end).
    bool CheckEnd();
    bool Fail(std::size_t offset, std::string problem);

    JsonValue& Root() { return m_Root; }
    std::string& Error() { return m_Error; }

private:
    // The next value's token, found in the text: between two events there
    // is only space, ":" and ",".
    JsonValue* BeginValue(JsonValue::Type type);
    std::size_t NextToken() const { return Skip(m_End, " \t\n\r:,"); }
    std::size_t Skip(std::size_t offset, std::string_view skipped) const;
    std::size_t TokenEnd(std::size_t start) const;
    bool Close();
    bool FailAfterEnd();
    void MoveTo(std::size_t offset);

    std::string_view m_Text;
    int m_MaxDepth;
    JsonValue m_Root;
    std::vector<JsonValue*> m_Open; // the arrays and objects not closed yet
    bool m_Done = false;            // the top value is complete
    std::size_t m_Start = 0;        // where the last token began
    std::size_t m_End = 0;          // just after it
    std::size_t m_Offset = 0;       // where m_Line and m_Column are
    int m_Line = 1;
    int m_Column = 1;
    std::string m_Error;
};

} // namespace quillmere
