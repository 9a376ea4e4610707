#pragma once

#include "core/NrbfClassLayout.h"
#include "core/SaveRecord.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quillmere {

struct NrbfDecodeResult {
    std::optional<SaveRecord> record;
    std::string error; // what is wrong, with its byte offset, when there is no record
};

// Reads a save record from the bytes of a serializer stream. The bytes come
// from outside, so the reader is strict and bounded: it accepts the save
// record classes of the game's library, the platform's list of strings and the
// records those need, in any order the format allows, and nothing else. Every
// length is checked against the bytes left before anything is allocated, and
// the records nest only as deep as the save classes do.
class NrbfRecordDecoder {
public:
    // A world has a handful of levels; this keeps a short file from asking
    // for a huge array of empty entries.
    static constexpr std::int32_t MaxLevels = 1 << 16;
    // The text of all names together, counting each use of a shared string.
    static constexpr std::size_t MaxTextBytes = std::size_t{16} << 20;
    static constexpr int MaxDepth = 4;

    explicit NrbfRecordDecoder(std::string libraryName = std::string(NrbfClassLayout::DefaultLibrary));

    NrbfDecodeResult Decode(std::span<const std::uint8_t> bytes) const;

private:
    std::string m_LibraryName;
};

} // namespace quillmere
