#include "core/JsonWriter.h"

namespace quillmere {

std::string JsonWriter::Write(const nlohmann::ordered_json& value) {
    // Strings come from readers that check their UTF-8; replacing a bad byte
    // only keeps a stray one from throwing.
    const std::string text = value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    // DEL is escaped too, as the game has always written it. It cannot be
    // part of a longer UTF-8 character, so each one is a character of a string.
    std::string written;
    written.reserve(text.size());
    for (const char c : text) {
        if (c == '\x7f') {
            written += "\\u007f";
        } else {
            written += c;
        }
    }
    return written;
}

std::string JsonWriter::Quote(std::string_view text) {
    return Write(std::string(text));
}

} // namespace quillmere
