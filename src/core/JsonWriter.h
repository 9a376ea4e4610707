#pragma once

#include <string>
#include <string_view>

namespace quillmere {

// Writes JSON text.
class JsonWriter {
public:
    // The string in quotes with quotes, backslashes and control characters
    // escaped; other characters are kept as the UTF-8 they are.
    static std::string Quote(std::string_view text);
};

} // namespace quillmere
