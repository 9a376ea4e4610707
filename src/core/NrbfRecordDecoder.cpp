/*
 * Decodes in two steps: the parser fills a fresh object table from the bytes, then the builder
 * turns that table into a record. If either step fails, the result has no record and carries that
 * step's error.
 */
#include "core/NrbfRecordDecoder.h"

#include "core/NrbfObjectTable.h"
#include "core/NrbfRecordBuilder.h"
#include "core/NrbfStreamParser.h"

#include <utility>

namespace quillmere {

NrbfRecordDecoder::NrbfRecordDecoder(std::string libraryName) : m_LibraryName(std::move(libraryName)) {}

NrbfDecodeResult NrbfRecordDecoder::Decode(std::span<const std::uint8_t> bytes) const {
    NrbfDecodeResult result;
    // Without this test the parser would report a missing byte instead.
    if (bytes.empty()) {
        result.error = "the file is empty";
        return result;
    }
    NrbfObjectTable table;
    NrbfStreamParser parser(bytes, m_LibraryName, MaxLevels, MaxDepth);
    if (!parser.Parse(table)) {
        result.error = parser.Error();
        return result;
    }
    NrbfRecordBuilder builder(table);
    result.record = builder.Build();
    if (!result.record) result.error = builder.Error();
    return result;
}

} // namespace quillmere
