#include "core/JsonReader.h"

#include "core/JsonTreeBuilder.h"

#include <utility>

namespace quillmere {

std::optional<JsonValue> JsonReader::Parse(std::string_view text, std::string& error) {
    JsonTreeBuilder builder(text, MaxDepth);
    bool ok = false;
    // The library skips a byte order mark, which JSON text must not have.
    if (text.starts_with("\xEF\xBB\xBF")) {
        ok = builder.Fail(0, "byte 0xEF cannot begin a value");
    } else {
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder) && builder.CheckEnd();
    }
    if (!ok) {
        error = std::move(builder.Error());
        return std::nullopt;
    }
    return std::move(builder.Root());
}

} // namespace quillmere
