// Feeds arbitrary text to the reader of the timed touch and key scripts that
// `screenshot --script` plays. It either reads steps in time order or says
// where the text is wrong.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/sdl/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::sdl::InputScript script;
    std::string error;
    const bool read = script.Parse({reinterpret_cast<const char*>(data), size}, "fuzz.txt", error);
    if (read != error.empty()) std::abort();
    return 0;
}
