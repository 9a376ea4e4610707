#include "app/BotResult.h"

namespace quillmere {

namespace {

const char* Bool(bool value) {
    return value ? "true" : "false";
}

} // namespace

std::string BotResult::ToJson() const {
    return "{\"world\":" + std::to_string(world) + ",\"level\":" + std::to_string(level) +
           ",\"seed\":" + std::to_string(seed) + ",\"rank\":" + std::to_string(rank) +
           ",\"platinum\":" + Bool(platinum) + ",\"placements\":" + std::to_string(placements) +
           ",\"undos\":" + std::to_string(undos) + ",\"completed\":" + Bool(completed) +
           (saved ? "" : ",\"saved\":false") + (moves.empty() ? "" : ",\"moves\":" + BotStep::ToJson(moves)) + "}";
}

} // namespace quillmere
