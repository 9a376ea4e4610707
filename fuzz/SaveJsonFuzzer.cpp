// Feeds arbitrary text to the reader of `save write`'s JSON. Whatever it
// accepts must read back as the same record from the JSON it writes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/SaveRecordJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto first = quillmere::SaveRecordJson::Parse({reinterpret_cast<const char*>(data), size}, error);
    if (!first) return 0;
    const std::string written = quillmere::SaveRecordJson::Write(*first);
    const auto second = quillmere::SaveRecordJson::Parse(written, error);
    if (!second) std::abort();
    // A record holding NaN never equals itself; what it writes still must.
    if (!(*first == *second) && quillmere::SaveRecordJson::Write(*second) != written) std::abort();
    return 0;
}
