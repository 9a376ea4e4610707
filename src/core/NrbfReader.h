#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quillmere {

// Reads the plain values of a serializer stream from bytes that come from
// outside. Every read is checked against the bytes left; the first problem is
// kept with its offset, and from then on reads give zeros and consume nothing,
// so a caller may test Ok() once after a group of reads.
class NrbfReader {
public:
    explicit NrbfReader(std::span<const std::uint8_t> bytes) : m_Bytes(bytes) {}

    std::uint8_t Byte();
    std::int32_t Int32();
    // Only 0 and 1 are booleans; anything else would not be written back the same.
    bool Boolean();
    // A length-prefixed string that must be well-formed UTF-8.
    std::string String();

    std::size_t Offset() const { return m_Offset; }
    std::size_t Remaining() const { return m_Bytes.size() - m_Offset; }
    bool AtEnd() const { return m_Offset == m_Bytes.size(); }

    bool Ok() const { return m_Error.empty(); }
    const std::string& Error() const { return m_Error; }
    // Keeps the first problem only; returns false for use in conditions.
    bool Fail(std::string_view problem);

private:
    bool Need(std::size_t count, std::string_view what);
    std::size_t Length();

    std::span<const std::uint8_t> m_Bytes;
    std::size_t m_Offset = 0;
    std::string m_Error;
};

} // namespace quillmere
