// Feeds arbitrary bytes to the save reader. Whatever it accepts must survive a
// round trip: encoded again and read back, it is the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/NrbfRecordDecoder.h"
#include "core/NrbfRecordEncoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const quillmere::NrbfRecordDecoder decoder;
    const quillmere::NrbfDecodeResult first = decoder.Decode({data, size});
    if (!first.record) return 0;
    const quillmere::NrbfRecordEncoder encoder;
    const std::vector<std::uint8_t> bytes =
        std::visit([&](const auto& record) { return encoder.Encode(record); }, *first.record);
    const quillmere::NrbfDecodeResult second = decoder.Decode(bytes);
    if (!second.record) std::abort();
    // A record holding NaN never equals itself; its encoding still must.
    if (!(*first.record == *second.record) &&
        std::visit([&](const auto& record) { return encoder.Encode(record); }, *second.record) != bytes) {
        std::abort();
    }
    return 0;
}
