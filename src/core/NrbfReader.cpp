/*
 * Decodes numbers, booleans and strings from a byte span while moving one shared offset forward.
 * Need guards the fixed-size reads and String checks its own length, so the offset cannot pass the
 * end. Fail stores the first problem with the offset of that moment, and Need refuses further
 * reads once an error is set.
 */
#include "core/NrbfReader.h"

namespace quillmere {

namespace {

// Five groups of 7 bits give 35, the fewest groups that cover a 31-bit length.
constexpr int MaxLengthBytes = 5;

bool IsContinuation(std::uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

// Well-formed UTF-8: shortest forms only, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view text) {
    std::size_t index = 0;
    while (index < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[index]);
        std::size_t extra = 0;
        std::uint32_t minimum = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++index;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, minimum = 0x80, code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, minimum = 0x800, code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, minimum = 0x10000, code = lead & 0x07;
        } else {
            return false;
        }
        // The lead byte counts among the bytes left, so a three-byte form with 2 bytes left fails,
        // as 2 <= 2.
        if (text.size() - index <= extra) return false;
        for (std::size_t next = 1; next <= extra; ++next) {
            const auto byte = static_cast<std::uint8_t>(text[index + next]);
            if (!IsContinuation(byte)) return false;
            code = (code << 6) | (byte & 0x3F);
        }
        // The minimum rejects longer spellings: C0 80 decodes to 0, below 0x80.
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        index += extra + 1;
    }
    return true;
}

} // namespace

bool NrbfReader::Fail(std::string_view problem) {
    if (m_Error.empty()) m_Error = "byte " + std::to_string(m_Offset) + ": " + std::string(problem);
    return false;
}

bool NrbfReader::Need(std::size_t count, std::string_view what) {
    if (!Ok()) return false;
    if (count <= Remaining()) return true;
    return Fail(std::string(what) + " runs past the end of the file");
}

std::uint8_t NrbfReader::Byte() {
    if (!Need(1, "a byte")) return 0;
    return m_Bytes[m_Offset++];
}

std::int32_t NrbfReader::Int32() {
    if (!Need(4, "a 32-bit number")) return 0;
    std::uint32_t bits = 0;
    // The lowest byte comes first, so 01 02 00 00 gives 0x0201, or 513.
    for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{m_Bytes[m_Offset++]} << shift;
    return static_cast<std::int32_t>(bits);
}

bool NrbfReader::Boolean() {
    const std::uint8_t value = Byte();
    if (value > 1) Fail("a boolean holds " + std::to_string(value));
    return value == 1;
}

// The 7-bit-encoded length of a string, at most 2^31 - 1, in its shortest form.
std::size_t NrbfReader::Length() {
    std::uint32_t length = 0;
    for (int index = 0; index < MaxLengthBytes; ++index) {
        const std::uint8_t byte = Byte();
        if (!Ok()) return 0;
        // Each byte adds 7 bits, lowest group first: AC 02 gives 44 + (2 << 7) = 300.
        length |= std::uint32_t{byte & 0x7Fu} << (7 * index);
        if ((byte & 0x80) != 0) continue;
        // A last byte of 0 after others adds nothing: 85 00 would be a second spelling of 5.
        if (index > 0 && byte == 0) {
            Fail("a string length is not in its shortest form");
        } else if (index == MaxLengthBytes - 1 && byte > 0x07) {
            // The fifth byte starts at bit 28, so a value above 7 would reach bit 31.
            Fail("a string length is too large");
        }
        return Ok() ? length : 0;
    }
    Fail("a string length is too large");
    return 0;
}

std::string NrbfReader::String() {
    const std::size_t length = Length();
    if (!Ok()) return {};
    if (length > Remaining()) {
        Fail("a string of " + std::to_string(length) + " bytes runs past the end of the file");
        return {};
    }
    std::string text(reinterpret_cast<const char*>(m_Bytes.data() + m_Offset), length);
    if (!IsUtf8(text)) {
        Fail("a string is not valid UTF-8");
        return {};
    }
    // The offset moves after the text has passed, so a UTF-8 error reports where the text begins.
    m_Offset += length;
    return text;
}

} // namespace quillmere
