/*
 * Forces a world's level list to its fixed length and logs an error when it had to; a repeated
 * call then returns false.
 */
#include "core/WorldData.h"

#include <string>

#include "engine/Log.h"

namespace quillmere {

bool WorldData::CheckLevelCount() {
    if (levels.size() == static_cast<std::size_t>(levelsCount)) return false;
    engine::Log::Error("Level count for " + recordName + " exceeds " + std::to_string(levelsCount));
    levels.resize(static_cast<std::size_t>(levelsCount), nullptr);
    return true;
}

} // namespace quillmere
