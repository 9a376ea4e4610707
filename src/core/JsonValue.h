#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

// One value of a JSON document, with the line and column where it began so
// that messages can point at it. Numbers keep their text.
class JsonValue {
public:
    enum class Type { Null, Boolean, Number, String, Array, Object };
    struct Member;

    const char* TypeName() const;
    // The member of that key in an object, if any.
    const JsonValue* Find(std::string_view key) const;
    // A number written without fraction or exponent, when it fits.
    std::optional<std::int64_t> Integer() const;

    Type type = Type::Null;
    bool boolean = false;
    std::string text; // a string's value or a number's digits
    std::vector<JsonValue> items;
    std::vector<Member> members; // in document order, keys unique
    int line = 1;
    int column = 1;
};

struct JsonValue::Member {
    std::string key;
    JsonValue value;
};

} // namespace quillmere
