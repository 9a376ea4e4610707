#pragma once

#include "core/NrbfClassLayout.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quillmere {

// A member's value: a primitive's number, or the id of the object it refers
// to (NullId for none).
struct NrbfValue {
    static constexpr std::int32_t NullId = 0;
    std::int32_t number = 0;
    std::int32_t reference = NullId;
};

struct NrbfClassObject {
    const NrbfClassLayout* layout = nullptr;
    std::vector<NrbfValue> values; // in the layout's member order
};

// An array keeps only its filled slots, so a run of nulls costs nothing.
struct NrbfArrayObject {
    enum class Element { Level, String };
    struct Entry {
        std::int32_t index;
        std::int32_t id;
    };
    Element element = Element::Level;
    std::int32_t length = 0;
    std::vector<Entry> entries;
};

struct NrbfStringObject {
    std::string text;
};

using NrbfObject = std::variant<NrbfClassObject, NrbfArrayObject, NrbfStringObject>;

// The objects of a stream by id, with a mark for each one a record used.
class NrbfObjectTable {
public:
    // False when the id is taken already.
    bool Add(std::int32_t id, NrbfObject object);
    // The object of that id if it is of type T; marks it used.
    template <class T>
    const T* Use(std::int32_t id);
    // The first object no record used, if any.
    std::optional<std::int32_t> FirstUnused() const;

    std::int32_t rootId = 0;

private:
    struct Slot {
        NrbfObject object;
        bool used = false;
    };
    std::map<std::int32_t, Slot> m_Slots;
};

template <class T>
const T* NrbfObjectTable::Use(std::int32_t id) {
    const auto found = m_Slots.find(id);
    if (found == m_Slots.end()) return nullptr;
    found->second.used = true;
    return std::get_if<T>(&found->second.object);
}

} // namespace quillmere
