#pragma once

#include "core/NrbfClassLayout.h"
#include "core/NrbfRecordType.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quillmere {

// Builds a stream of the binary object serializer's records: numbers are
// little-endian, strings are UTF-8 with a 7-bit-encoded length in front.
class NrbfWriter {
public:
    void Byte(std::uint8_t value) { m_Bytes.push_back(value); }
    void Record(NrbfRecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Int32(std::int32_t value);
    void Boolean(bool value) { Byte(value ? 1 : 0); }
    void String(std::string_view value);

    void Header(std::int32_t rootId);
    void Library(std::int32_t id, std::string_view name);
    // A class record with its metadata (member names and types); the member
    // values follow it.
    void Class(std::int32_t id, const NrbfClassLayout& layout, std::int32_t libraryId);
    // A class record that reuses the metadata of the object `metadataId`.
    void ClassWithId(std::int32_t id, std::int32_t metadataId);
    void MemberReference(std::int32_t id);
    // A run of null entries in its shortest form.
    void Nulls(std::int32_t count);
    void StringObject(std::int32_t id, std::string_view value);
    void ClassArray(std::int32_t id, std::int32_t length, std::string_view className, std::int32_t libraryId);
    void StringArray(std::int32_t id, std::int32_t length);
    void End() { Record(NrbfRecordType::MessageEnd); }

    const std::vector<std::uint8_t>& Bytes() const { return m_Bytes; }
    std::vector<std::uint8_t> Take() { return std::move(m_Bytes); }

private:
    std::vector<std::uint8_t> m_Bytes;
};

} // namespace quillmere
