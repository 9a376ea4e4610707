/*
 * Turns a filled object table into one save record, starting at the root id and choosing the path
 * by the root's class. UseClass and UseArray resolve each reference and mark its target, Value and
 * Reference read members by name, and the Build methods put the parts together. Marks left by this
 * walk let Build reject a table with objects that nothing reached, so each lookup has to go
 * through the table's Use.
 */
#include "core/NrbfRecordBuilder.h"

#include "core/NrbfRecordDecoder.h"

#include <utility>

namespace quillmere {

std::optional<SaveRecord> NrbfRecordBuilder::Build() {
    const std::int32_t rootId = m_Table.rootId;
    // Use also marks the root; without the mark FirstUnused would report the root itself.
    const auto* root = m_Table.Use<NrbfClassObject>(rootId);
    if (!root) {
        Fail("the root object " + std::to_string(rootId) + " is not a save record");
        return std::nullopt;
    }
    std::optional<SaveRecord> record;
    switch (root->layout->kind) {
    case Kind::SaveData:
        record = SaveData(Value(*root, "isUnlocked") != 0);
        break;
    case Kind::WorldSaveData:
        if (auto world = BuildWorld(*root)) record = std::move(*world);
        break;
    case Kind::LevelSaveData:
        record = BuildLevel(*root);
        break;
    case Kind::PlayerSaveData:
        if (auto player = BuildPlayer(*root)) record = std::move(*player);
        break;
    case Kind::StringList:
        Fail("the root object is a list, not a save record");
        break;
    }
    // Unused objects count as a problem just for a finished record. After a failure the walk
    // stopped early, so leftovers are expected and the error is already set.
    if (record) {
        if (const auto unused = m_Table.FirstUnused()) {
            Fail("object " + std::to_string(*unused) + " is not part of the record");
            return std::nullopt;
        }
    }
    return record;
}

std::optional<WorldSaveData> NrbfRecordBuilder::BuildWorld(const NrbfClassObject& world) {
    const auto* levels = UseArray(Reference(world, "levelSaveData"), NrbfArrayObject::Element::Level, "levelSaveData");
    if (!levels) return std::nullopt;
    WorldSaveData record(static_cast<std::size_t>(levels->length), Value(world, "isUnlocked") != 0);
    // Null slots have no entry and are left as constructed. The parser keeps each index below the
    // array's length, so the assignment stays in range.
    for (const NrbfArrayObject::Entry& entry : levels->entries) {
        const auto* level = UseClass(entry.id, Kind::LevelSaveData, "a level entry");
        if (!level) return std::nullopt;
        record.levelSaveData[static_cast<std::size_t>(entry.index)] = BuildLevel(*level);
    }
    return record;
}

// A level has primitive members alone, so there is nothing to resolve and this step cannot fail.
LevelSaveData NrbfRecordBuilder::BuildLevel(const NrbfClassObject& level) const {
    return LevelSaveData(Value(level, "isUnlocked") != 0, Value(level, "rank"), Value(level, "platinum") != 0);
}

std::optional<PlayerSaveData> NrbfRecordBuilder::BuildPlayer(const NrbfClassObject& player) {
    const auto* list = UseClass(Reference(player, "encounteredQuest"), Kind::StringList, "encounteredQuest");
    if (!list) return std::nullopt;
    auto names = BuildList(*list);
    if (!names) return std::nullopt;
    PlayerSaveData record(std::move(*names));
    record.isUnlocked = Value(player, "isUnlocked") != 0;
    return record;
}

// The list's storage holds its items first and nulls after them.
std::optional<StringList> NrbfRecordBuilder::BuildList(const NrbfClassObject& list) {
    const auto* items = UseArray(Reference(list, "_items"), NrbfArrayObject::Element::String, "_items");
    if (!items) return std::nullopt;
    const std::int32_t size = Value(list, "_size");
    // This test comes first so that the cast to an unsigned size below cannot turn a negative
    // count into a huge one.
    if (size < 0 || size > items->length) {
        Fail("the list holds " + std::to_string(size) + " items in storage for " + std::to_string(items->length));
        return std::nullopt;
    }
    // Entries come in rising index order without repeats, so the right count and the right last
    // index prove there are no gaps. With size 3, entries at 0, 1 and 3 fail because 3 is not 2.
    if (items->entries.size() != static_cast<std::size_t>(size) ||
        (size > 0 && items->entries.back().index != size - 1)) {
        Fail("the list's items are not its first " + std::to_string(size) + " slots");
        return std::nullopt;
    }
    std::vector<std::string> names;
    names.reserve(items->entries.size());
    for (const NrbfArrayObject::Entry& entry : items->entries) {
        const auto* text = m_Table.Use<NrbfStringObject>(entry.id);
        if (!text) {
            Fail("list item " + std::to_string(entry.index) + " is not a string");
            return std::nullopt;
        }
        // The sum grows before the copy is made, so a long string that many slots refer to is
        // stopped by the limit before it is copied too often.
        m_TextBytes += text->text.size();
        if (m_TextBytes > NrbfRecordDecoder::MaxTextBytes) {
            Fail("the list's names are too long together");
            return std::nullopt;
        }
        names.push_back(text->text);
    }
    // The storage length and version go into the list too, because the encoder writes a capacity
    // and a version for it.
    return StringList(std::move(names), items->length, Value(list, "_version"));
}

// Null when the id is null, unknown, of another object type or of another class. The error is set
// in each case, so callers just return.
const NrbfClassObject* NrbfRecordBuilder::UseClass(std::int32_t id, Kind kind, std::string_view place) {
    const auto* object = id == NrbfValue::NullId ? nullptr : m_Table.Use<NrbfClassObject>(id);
    if (!object || object->layout->kind != kind) {
        Fail(std::string(place) + (id == NrbfValue::NullId
                                       ? " is null"
                                       : " does not lead to a " + std::string(NrbfClassLayout::Of(kind).name)));
        return nullptr;
    }
    return object;
}

// The element kind is checked as well as the object type, since level arrays and string arrays
// share one type.
const NrbfArrayObject* NrbfRecordBuilder::UseArray(std::int32_t id, NrbfArrayObject::Element element,
                                                   std::string_view place) {
    const auto* array = id == NrbfValue::NullId ? nullptr : m_Table.Use<NrbfArrayObject>(id);
    if (!array || array->element != element) {
        Fail(std::string(place) + (id == NrbfValue::NullId ? " is null" : " does not lead to an array of its kind"));
        return nullptr;
    }
    return array;
}

// The member must belong to the object's layout, because the index is used without a test. Callers
// settle the class first: "rank" on a level is index 1, so this reads values[1].
std::int32_t NrbfRecordBuilder::Value(const NrbfClassObject& object, std::string_view member) const {
    return object.values[*object.layout->IndexOf(member)].number;
}

std::int32_t NrbfRecordBuilder::Reference(const NrbfClassObject& object, std::string_view member) const {
    return object.values[*object.layout->IndexOf(member)].reference;
}

bool NrbfRecordBuilder::Fail(std::string problem) {
    if (m_Error.empty()) m_Error = std::move(problem);
    return false;
}

} // namespace quillmere
