// Feeds arbitrary text to the reader of the move lists `replay --moves`
// takes. It either reads a list, which written again reads back the same, or
// says why the text is not one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/BotStep.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::optional<std::vector<quillmere::BotStep>> moves =
        quillmere::BotStep::FromJson({reinterpret_cast<const char*>(data), size}, error);
    if (moves.has_value() == !error.empty()) std::abort();
    if (!moves) return 0;
    const std::optional<std::vector<quillmere::BotStep>> again =
        quillmere::BotStep::FromJson(quillmere::BotStep::ToJson(*moves), error);
    if (!again || *again != *moves) std::abort();
    return 0;
}
