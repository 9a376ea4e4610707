/*
 * Picks the content folder by testing candidates in turn for a regular index file.
 */
#include "content/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace quillmere {

bool DataFolder::HoldsContent(const std::filesystem::path& folder) {
    std::error_code error;
    // With an error_code, a missing or unreadable path gives false instead of an exception.
    return std::filesystem::is_regular_file(folder / "worlds.toml", error);
}

std::filesystem::path DataFolder::Default() {
    // A launcher may name the folder (scripts/play names the checkout's own).
    if (const char* named = std::getenv("QUILLMERE_DATA"); named && HoldsContent(named)) return named;
    if (HoldsContent("data")) return "data";
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // Two parents up: /usr/bin/game leads to /usr/share/quillmere/data.
        std::filesystem::path installed = program.parent_path().parent_path() / "share" / "quillmere" / "data";
        if (HoldsContent(installed)) return installed;
    }
    // Returned untested, so a caller can still get a folder without content.
    return "data";
}

} // namespace quillmere
