/*
 * Reads a stream record by record and puts each object into the table under its id, without
 * following references. Parse checks the header, then passes records to ReadTopRecord until the
 * end mark; members and array elements go through ReadReference, which can lead back into
 * ReadClass for an object written in place. Libraries and class metadata must come before the
 * records that cite them, while object references may point ahead. Problems are kept in m_Reader,
 * and the bool results just stop the work early.
 */
#include "core/NrbfStreamParser.h"

#include <algorithm>
#include <utility>

namespace quillmere {

namespace {

using Type = NrbfRecordType;

constexpr std::int32_t NoHeaders = -1;
constexpr std::uint8_t SingleArray = 0;

std::string Quoted(std::string_view text) {
    return std::string("\"").append(text).append("\"");
}

std::string Number(std::int64_t value) {
    return std::to_string(value);
}

} // namespace

NrbfStreamParser::NrbfStreamParser(std::span<const std::uint8_t> bytes, const std::string& libraryName,
                                   std::int32_t maxLevels, int maxDepth)
    : m_Reader(bytes), m_LibraryName(libraryName), m_MaxLevels(maxLevels), m_MaxDepth(maxDepth) {}

bool NrbfStreamParser::Parse(NrbfObjectTable& table) {
    // Store adds objects through this pointer, so it must be set before the first record is read.
    m_Table = &table;
    if (!ReadHeader(table)) return false;
    // The end mark is the one way out without an error. A stream that stops short of it fails in
    // Byte on the next turn.
    while (m_Reader.Ok()) {
        // Any byte may be cast, since the enum has a fixed underlying type; unknown codes reach
        // the default case of ReadTopRecord.
        const auto type = static_cast<Type>(m_Reader.Byte());
        if (!m_Reader.Ok()) break;
        if (type == Type::MessageEnd) {
            if (!m_Reader.AtEnd()) m_Reader.Fail("bytes follow the end of the stream");
            break;
        }
        // The result can be dropped because a failure stays in m_Reader, which the loop tests.
        ReadTopRecord(type);
    }
    return m_Reader.Ok();
}

bool NrbfStreamParser::ReadHeader(NrbfObjectTable& table) {
    // A missing byte reads as 0, which is also the header's code, so a cut-off file gets past this
    // test and is stopped by the Ok test further down.
    if (m_Reader.Byte() != static_cast<std::uint8_t>(Type::SerializedStreamHeader) && m_Reader.Ok()) {
        return m_Reader.Fail("the file does not begin with a serialization header");
    }
    // The root id is just noted here. Whether such an object exists, and of what class, is settled
    // by the builder.
    table.rootId = ReadId("the root id");
    const std::int32_t headerId = m_Reader.Int32();
    const std::int32_t major = m_Reader.Int32();
    const std::int32_t minor = m_Reader.Int32();
    if (!m_Reader.Ok()) return false;
    if (headerId != NoHeaders) return m_Reader.Fail("the stream carries headers");
    if (major != 1 || minor != 0) return m_Reader.Fail("format version " + Number(major) + "." + Number(minor));
    return true;
}

bool NrbfStreamParser::ReadTopRecord(Type type) {
    // ReadClass and ReadString report the id, and ReadClass the class, for callers that read in
    // place. At the top level nobody needs them.
    std::int32_t id = NrbfValue::NullId;
    const NrbfClassLayout* layout = nullptr;
    switch (type) {
    case Type::BinaryLibrary:
        return ReadLibrary();
    case Type::ClassWithId:
    case Type::ClassWithMembersAndTypes:
    case Type::SystemClassWithMembersAndTypes:
        return ReadClass(type, 0, id, layout);
    case Type::BinaryArray:
        return ReadBinaryArray();
    case Type::ArraySingleString:
        return ReadStringArray();
    case Type::BinaryObjectString:
        return ReadString(id);
    // Nulls and member references end here too: they can fill a member or an array slot but cannot
    // stand alone.
    default:
        return m_Reader.Fail("record type " + Number(static_cast<int>(type)) + " is not one a save file holds");
    }
}

bool NrbfStreamParser::ReadLibrary() {
    const std::int32_t id = ReadId("a library id");
    const std::string name = m_Reader.String();
    if (!m_Reader.Ok()) return false;
    if (name != m_LibraryName) {
        return m_Reader.Fail("library " + Quoted(name) + " is not the game's library " + Quoted(m_LibraryName));
    }
    // Every accepted library has the same name, so the set of ids is all that later checks need.
    // The name may be declared again under another id.
    if (!m_Libraries.insert(id).second) return m_Reader.Fail("library id " + Number(id) + " is used twice");
    return true;
}

// Reads one object with its members and stores it. The id and layout are handed back so that
// ReadInlineClass can check what it got.
bool NrbfStreamParser::ReadClass(Type type, int depth, std::int32_t& id, const NrbfClassLayout*& layout) {
    // Depth counts classes written inside others: a player at the top is 0 and a list in place of
    // its member is 1.
    if (depth > m_MaxDepth) return m_Reader.Fail("records nest too deep");
    id = ReadId("an object id");
    const Metadata* metadata = nullptr;
    if (type == Type::ClassWithId) {
        const std::int32_t metadataId = ReadId("a metadata id");
        if (!m_Reader.Ok()) return false;
        const auto found = m_Metadata.find(metadataId);
        if (found == m_Metadata.end()) {
            return m_Reader.Fail("object " + Number(id) + " uses the class of object " + Number(metadataId) +
                                 ", which has not come before it");
        }
        // This pointer is used while ReadValue below may add metadata for an object in place, so
        // m_Metadata has to keep its elements at fixed addresses.
        metadata = &found->second;
    } else {
        Metadata read;
        if (!ReadMetadata(type, read)) return false;
        // The metadata is kept under the object's own id, which is how later ClassWithId records
        // name it.
        const auto [stored, added] = m_Metadata.emplace(id, std::move(read));
        if (!added) return m_Reader.Fail("object id " + Number(id) + " is used twice");
        metadata = &stored->second;
    }
    layout = metadata->layout;
    NrbfClassObject object{layout, std::vector<NrbfValue>(layout->members.size())};
    // Values arrive in the stream's member order and are put in layout order. If a level's
    // metadata names rank, isUnlocked, platinum, the order is 1, 2, 0 and the first value goes to
    // values[1].
    for (const std::size_t index : metadata->order) {
        if (!ReadValue(layout->members[index], depth, object.values[index])) return false;
    }
    // The object is added last, so one with a failed member does not reach the table.
    return Store(id, std::move(object));
}

// The stream keeps this by column: first the names, then a type code for each, then the extra type
// details, then the library id. The later loops therefore follow the order the names came in.
bool NrbfStreamParser::ReadMetadata(Type type, Metadata& metadata) {
    const bool system = type == Type::SystemClassWithMembersAndTypes;
    const std::string name = m_Reader.String();
    if (!m_Reader.Ok()) return false;
    metadata.layout = NrbfClassLayout::Find(name, system);
    if (!metadata.layout) return m_Reader.Fail("class " + Quoted(name) + " is not one a save file holds");
    const NrbfClassLayout& layout = *metadata.layout;

    const std::int32_t count = m_Reader.Int32();
    if (!m_Reader.Ok()) return false;
    // The right count, known names and no repeats together make the order a full rearrangement of
    // the layout's members, so no value is left unread. The test also bounds the loops below.
    if (count != static_cast<std::int32_t>(layout.members.size())) {
        return m_Reader.Fail("class " + Quoted(name) + " has " + Number(count) + " members, not " +
                             Number(static_cast<std::int64_t>(layout.members.size())));
    }
    for (std::int32_t member = 0; member < count; ++member) {
        const std::string memberName = m_Reader.String();
        if (!m_Reader.Ok()) return false;
        const auto index = layout.IndexOf(memberName);
        if (!index) return m_Reader.Fail("class " + Quoted(name) + " has no member " + Quoted(memberName));
        if (std::find(metadata.order.begin(), metadata.order.end(), *index) != metadata.order.end()) {
            return m_Reader.Fail("class " + Quoted(name) + " names member " + Quoted(memberName) + " twice");
        }
        metadata.order.push_back(*index);
    }
    for (const std::size_t index : metadata.order) {
        const NrbfMember& member = layout.members[index];
        const std::uint8_t binaryType = m_Reader.Byte();
        if (m_Reader.Ok() && binaryType != static_cast<std::uint8_t>(member.type)) {
            return m_Reader.Fail("member " + Quoted(member.name) + " of class " + Quoted(name) + " has type " +
                                 Number(binaryType) + ", not " + Number(static_cast<int>(member.type)));
        }
    }
    // The details differ in size by type. For a world with members in layout order they are a
    // class name and library id for levelSaveData, then one byte for isUnlocked.
    for (const std::size_t index : metadata.order) {
        if (!ReadTypeInfo(layout.members[index])) return false;
    }
    // Platform classes carry no library id, and reading one here would eat the first member's
    // value.
    if (!system) return CheckLibrary(m_Reader.Int32(), name);
    return m_Reader.Ok();
}

bool NrbfStreamParser::ReadTypeInfo(const NrbfMember& member) {
    switch (member.type) {
    case NrbfBinaryType::Primitive: {
        const std::uint8_t primitive = m_Reader.Byte();
        if (m_Reader.Ok() && primitive != static_cast<std::uint8_t>(member.primitive)) {
            return m_Reader.Fail("member " + Quoted(member.name) + " has primitive type " + Number(primitive));
        }
        return m_Reader.Ok();
    }
    case NrbfBinaryType::SystemClass:
    case NrbfBinaryType::Class: {
        const std::string className = m_Reader.String();
        if (m_Reader.Ok() && className != member.className) {
            return m_Reader.Fail("member " + Quoted(member.name) + " has class " + Quoted(className));
        }
        if (member.type == NrbfBinaryType::Class) return CheckLibrary(m_Reader.Int32(), className);
        return m_Reader.Ok();
    }
    case NrbfBinaryType::String:
    // These two types have no details in the stream, so nothing is read for them.
    case NrbfBinaryType::StringArray:
        break;
    }
    return m_Reader.Ok();
}

bool NrbfStreamParser::CheckLibrary(std::int32_t libraryId, std::string_view className) {
    // Testing Ok first lets callers pass a number straight from Int32 without a check of their
    // own.
    if (!m_Reader.Ok()) return false;
    if (!m_Libraries.contains(libraryId)) {
        return m_Reader.Fail("class " + Quoted(className) + " names library " + Number(libraryId) +
                             ", which has not come before it");
    }
    return true;
}

bool NrbfStreamParser::ReadValue(const NrbfMember& member, int depth, NrbfValue& value) {
    switch (member.type) {
    case NrbfBinaryType::Primitive:
        // Booleans are kept as 0 or 1 in the same field as numbers, which is why the builder
        // compares them with 0.
        value.number = member.primitive == NrbfPrimitiveType::Boolean ? m_Reader.Boolean() : m_Reader.Int32();
        return m_Reader.Ok();
    case NrbfBinaryType::Class:
    case NrbfBinaryType::SystemClass:
    case NrbfBinaryType::StringArray: {
        // The type alone tells what may follow, because among the layouts each of these types
        // belongs to a single member: levelSaveData, encounteredQuest and _items. A second member
        // of one of these types would need a finer choice.
        const Expect expect = member.type == NrbfBinaryType::Class         ? Expect::LevelArray
                              : member.type == NrbfBinaryType::SystemClass ? Expect::StringList
                                                                           : Expect::StringArray;
        // A null member leaves the reference at NullId, so the count is not needed here. The
        // builder is what refuses the null.
        std::int32_t nulls = 0;
        return ReadReference(expect, true, depth, value.reference, nulls);
    }
    case NrbfBinaryType::String:
        break;
    }
    return m_Reader.Fail("member " + Quoted(member.name) + " has a type no save class uses");
}

// One member value or array element that is not a primitive: a reference, a
// null (in arrays also a run of nulls) or an object written in place.
bool NrbfStreamParser::ReadReference(Expect expect, bool librariesAllowed, int depth, std::int32_t& id,
                                     std::int32_t& nulls) {
    // Runs of nulls make sense just for array slots; a member is one value and takes a single null
    // at most.
    const bool element = expect == Expect::Level || expect == Expect::String;
    id = NrbfValue::NullId;
    nulls = 0;
    // A library record is the one case that goes round again, since it may come before the value
    // but is not the value. A break in the switch leads to the error below it.
    while (m_Reader.Ok()) {
        const auto type = static_cast<Type>(m_Reader.Byte());
        if (!m_Reader.Ok()) return false;
        switch (type) {
        case Type::BinaryLibrary:
            if (!librariesAllowed) break;
            if (!ReadLibrary()) return false;
            continue;
        case Type::MemberReference:
            // The target is not looked up, as it may come later in the stream.
            id = ReadId("a reference");
            return m_Reader.Ok();
        case Type::ObjectNull:
            nulls = 1;
            return true;
        case Type::ObjectNullMultiple256:
        case Type::ObjectNullMultiple:
            if (!element) break;
            nulls = type == Type::ObjectNullMultiple ? m_Reader.Int32() : m_Reader.Byte();
            // A count of 0 would make ReadElements take the slot as filled with id 0, and a
            // negative one, possible in the 32-bit form, would do the same.
            if (m_Reader.Ok() && nulls < 1) return m_Reader.Fail("a run of " + Number(nulls) + " nulls");
            return m_Reader.Ok();
        case Type::ClassWithId:
        case Type::ClassWithMembersAndTypes:
        case Type::SystemClassWithMembersAndTypes:
            // Levels and string lists may be written in place. The arrays that members refer to
            // may not, and have to be records at the top level.
            if (expect != Expect::Level && expect != Expect::StringList) break;
            return ReadInlineClass(type, expect, depth, id);
        case Type::BinaryObjectString:
            if (expect != Expect::String) break;
            return ReadString(id);
        default:
            break;
        }
        return m_Reader.Fail("record type " + Number(static_cast<int>(type)) + " cannot stand here");
    }
    return false;
}

bool NrbfStreamParser::ReadInlineClass(Type type, Expect expect, int depth, std::int32_t& id) {
    const NrbfClassLayout* layout = nullptr;
    // The class is known once the record has been read, because a ClassWithId record names it
    // through earlier metadata. A wrong class is thus found after the object is stored, and the
    // parse fails then.
    if (!ReadClass(type, depth + 1, id, layout)) return false;
    const auto wanted =
        expect == Expect::Level ? NrbfClassLayout::Kind::LevelSaveData : NrbfClassLayout::Kind::StringList;
    if (layout->kind != wanted) {
        return m_Reader.Fail("object " + Number(id) + " of class " + Quoted(layout->name) + " cannot stand here");
    }
    return true;
}

bool NrbfStreamParser::ReadBinaryArray() {
    const std::int32_t id = ReadId("an array id");
    const std::uint8_t shape = m_Reader.Byte();
    const std::int32_t rank = m_Reader.Int32();
    // The rank is settled before the length is read, because the format gives one length for each
    // dimension.
    if (m_Reader.Ok() && (shape != SingleArray || rank != 1)) {
        return m_Reader.Fail("array " + Number(id) + " is not a simple one-dimensional array");
    }
    NrbfArrayObject array;
    array.length = m_Reader.Int32();
    const std::uint8_t elementType = m_Reader.Byte();
    if (!m_Reader.Ok()) return false;
    if (array.length < 0) return m_Reader.Fail("array " + Number(id) + " has length " + Number(array.length));
    if (elementType == static_cast<std::uint8_t>(NrbfBinaryType::Class)) {
        const std::string className = m_Reader.String();
        // The library id follows the class name in the stream, so it is read and checked before
        // the name is judged.
        if (!CheckLibrary(m_Reader.Int32(), className)) return false;
        if (className != NrbfClassLayout::Of(NrbfClassLayout::Kind::LevelSaveData).name) {
            return m_Reader.Fail("array " + Number(id) + " holds class " + Quoted(className));
        }
        // The limit is tested before any element is read, and it bounds the size of the world that
        // the builder makes from this length.
        if (array.length > m_MaxLevels) {
            return m_Reader.Fail("array " + Number(id) + " holds " + Number(array.length) + " levels");
        }
        array.element = NrbfArrayObject::Element::Level;
    } else if (elementType == static_cast<std::uint8_t>(NrbfBinaryType::String)) {
        array.element = NrbfArrayObject::Element::String;
    } else {
        return m_Reader.Fail("array " + Number(id) + " holds elements of type " + Number(elementType));
    }
    const Expect expect = array.element == NrbfArrayObject::Element::Level ? Expect::Level : Expect::String;
    // The elements must be read before the array is stored, since Store takes the array over.
    return ReadElements(array, expect, true) && Store(id, std::move(array));
}

bool NrbfStreamParser::ReadStringArray() {
    const std::int32_t id = ReadId("an array id");
    NrbfArrayObject array;
    array.element = NrbfArrayObject::Element::String;
    array.length = m_Reader.Int32();
    if (!m_Reader.Ok()) return false;
    if (array.length < 0) return m_Reader.Fail("array " + Number(id) + " has length " + Number(array.length));
    // This record form implies one dimension and string elements, so neither is read. Library
    // records are refused between its elements.
    return ReadElements(array, Expect::String, false) && Store(id, std::move(array));
}

// Fills the entries slot by slot. With length 5, a reference, a run of 3 nulls and a reference
// give entries at 0 and 4, and the index ends at 5.
bool NrbfStreamParser::ReadElements(NrbfArrayObject& array, Expect expect, bool librariesAllowed) {
    std::int32_t index = 0;
    while (index < array.length) {
        std::int32_t id = NrbfValue::NullId;
        std::int32_t nulls = 0;
        // Arrays are read at the top level, so depth starts again at 0 and a level in place gets
        // 1.
        if (!ReadReference(expect, librariesAllowed, 0, id, nulls)) return false;
        // Comparing with the slots left avoids adding the run to the index, which could overflow
        // for a large count.
        if (nulls > array.length - index) {
            return m_Reader.Fail("a run of " + Number(nulls) + " nulls overruns an array of " + Number(array.length));
        }
        if (nulls > 0) {
            index += nulls;
            continue;
        }
        // The index rises with each entry, an order the builder relies on when it checks a list
        // for gaps.
        array.entries.push_back({index++, id});
    }
    return true;
}

bool NrbfStreamParser::ReadString(std::int32_t& id) {
    id = ReadId("a string id");
    std::string text = m_Reader.String();
    return m_Reader.Ok() && Store(id, NrbfStringObject{std::move(text)});
}

std::int32_t NrbfStreamParser::ReadId(std::string_view what) {
    const std::int32_t id = m_Reader.Int32();
    // 0 stands for null in references, so no object, library or metadata may carry it. Negative
    // ids are accepted.
    if (m_Reader.Ok() && id == NrbfValue::NullId) m_Reader.Fail(std::string(what) + " is 0");
    return id;
}

bool NrbfStreamParser::Store(std::int32_t id, NrbfObject object) {
    if (!m_Reader.Ok()) return false;
    // Classes, arrays and strings share one set of ids, so a string with the id of an earlier
    // class fails here.
    if (!m_Table->Add(id, std::move(object))) return m_Reader.Fail("object id " + Number(id) + " is used twice");
    return true;
}

} // namespace quillmere
