/*
 * Gathers the regular files under the root once, then tries the names in order of preference, so
 * that ranking decides before directory order does.
 */
#include "engine/FontFiles.h"

#include <system_error>
#include <vector>

namespace engine {

std::filesystem::path FontFiles::Find(const std::filesystem::path& fontRoot) {
    const char* preferred[] = {"Quicksand-Medium.ttf", "Quicksand-Regular.ttf", "Quicksand-Bold.ttf", "DejaVuSans.ttf"};
    // A missing root sets this instead of throwing, and the result is then an empty path.
    std::error_code error;
    std::vector<std::filesystem::path> found;
    for (auto it = std::filesystem::recursive_directory_iterator(fontRoot, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error)) found.push_back(it->path());
    }
    for (const char* name : preferred)
        for (const auto& path : found)
            if (path.filename() == name) return path;
    return {};
}

} // namespace engine
