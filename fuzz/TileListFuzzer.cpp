// Feeds arbitrary text to the content loader as one level's tile list.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ContentFixture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const quillmere::ContentFixture fixture;
    fixture.LoadWithTileList({reinterpret_cast<const char*>(data), size});
    return 0;
}
