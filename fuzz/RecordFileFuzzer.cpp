// Feeds arbitrary text to the content loader as one of the record files read
// at start: the first byte picks the file, the rest is its text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ContentFixture.h"

namespace {

constexpr std::array<std::string_view, 11> Files = {
    "worlds.toml", "worlds/world.toml", "hexes.toml",  "tiles.toml",   "quests.toml",      "weathers.toml",
    "joints.toml", "rails.toml",        "scenes.toml", "cameras.toml", "achievements.toml"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const quillmere::ContentFixture fixture;
    if (size == 0) return 0;
    const std::string_view file = Files[data[0] % Files.size()];
    fixture.LoadWithRecordFile(file, {reinterpret_cast<const char*>(data) + 1, size - 1});
    return 0;
}
