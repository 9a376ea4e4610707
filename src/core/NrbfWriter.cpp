/*
 * Appends records to one byte buffer, each as a record-type byte followed by its fields in a fixed
 * order. Int32 and String encode the fields, and the record methods are built from them. Order and
 * ids are not checked here, so the caller has to write the header first, follow a class or array
 * record with its values, and close with the end record.
 */
#include "core/NrbfWriter.h"

namespace quillmere {

namespace {

constexpr std::uint8_t SingleArray = 0;
constexpr std::int32_t NoHeaders = -1;
constexpr std::int32_t MajorVersion = 1;
constexpr std::int32_t MinorVersion = 0;

} // namespace

void NrbfWriter::Int32(std::int32_t value) {
    // Shifting the unsigned copy keeps the byte order independent of the host: 258 gives 02 01 00
    // 00, and -1 gives four FF bytes.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(bits >> shift));
}

void NrbfWriter::String(std::string_view value) {
    auto length = static_cast<std::uint32_t>(value.size());
    // Seven bits go out per byte, lowest first, with the high bit meaning that more follow. A
    // length of 300 gives AC, then 02; an empty string gives a single 0.
    while (length >= 0x80) {
        Byte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    m_Bytes.insert(m_Bytes.end(), value.begin(), value.end());
}

void NrbfWriter::Header(std::int32_t rootId) {
    Record(NrbfRecordType::SerializedStreamHeader);
    Int32(rootId);
    Int32(NoHeaders);
    Int32(MajorVersion);
    Int32(MinorVersion);
}

void NrbfWriter::Library(std::int32_t id, std::string_view name) {
    Record(NrbfRecordType::BinaryLibrary);
    Int32(id);
    String(name);
}

void NrbfWriter::Class(std::int32_t id, const NrbfClassLayout& layout, std::int32_t libraryId) {
    Record(layout.system ? NrbfRecordType::SystemClassWithMembersAndTypes : NrbfRecordType::ClassWithMembersAndTypes);
    Int32(id);
    String(layout.name);
    Int32(static_cast<std::int32_t>(layout.members.size()));
    // Names, type bytes and type details are three separate runs, each in layout order. The member
    // values must follow in that same order, since nothing repeats the names beside them.
    for (const NrbfMember& member : layout.members) String(member.name);
    for (const NrbfMember& member : layout.members) Byte(static_cast<std::uint8_t>(member.type));
    for (const NrbfMember& member : layout.members) {
        switch (member.type) {
        case NrbfBinaryType::Primitive:
            Byte(static_cast<std::uint8_t>(member.primitive));
            break;
        case NrbfBinaryType::SystemClass:
            String(member.className);
            break;
        case NrbfBinaryType::Class:
            String(member.className);
            Int32(libraryId);
            break;
        // These two types are fully described by their type byte, so they add nothing to this run.
        case NrbfBinaryType::String:
        case NrbfBinaryType::StringArray:
            break;
        }
    }
    if (!layout.system) Int32(libraryId);
}

void NrbfWriter::ClassWithId(std::int32_t id, std::int32_t metadataId) {
    Record(NrbfRecordType::ClassWithId);
    Int32(id);
    Int32(metadataId);
}

void NrbfWriter::MemberReference(std::int32_t id) {
    Record(NrbfRecordType::MemberReference);
    Int32(id);
}

void NrbfWriter::Nulls(std::int32_t count) {
    // A run of zero or less writes nothing. One null takes one byte, 2 to 255 take two because the
    // count fits a byte, and 256 or more take five.
    if (count <= 0) return;
    if (count == 1) {
        Record(NrbfRecordType::ObjectNull);
    } else if (count < 256) {
        Record(NrbfRecordType::ObjectNullMultiple256);
        Byte(static_cast<std::uint8_t>(count));
    } else {
        Record(NrbfRecordType::ObjectNullMultiple);
        Int32(count);
    }
}

void NrbfWriter::StringObject(std::int32_t id, std::string_view value) {
    Record(NrbfRecordType::BinaryObjectString);
    Int32(id);
    String(value);
}

void NrbfWriter::ClassArray(std::int32_t id, std::int32_t length, std::string_view className, std::int32_t libraryId) {
    Record(NrbfRecordType::BinaryArray);
    Int32(id);
    Byte(SingleArray);
    Int32(1); // rank
    Int32(length);
    Byte(static_cast<std::uint8_t>(NrbfBinaryType::Class));
    String(className);
    Int32(libraryId);
}

void NrbfWriter::StringArray(std::int32_t id, std::int32_t length) {
    Record(NrbfRecordType::ArraySingleString);
    Int32(id);
    Int32(length);
}

} // namespace quillmere
