#pragma once

#include "core/LevelSaveData.h"
#include "core/SaveData.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace quillmere {

// The state of one world: one entry per level, in level order. An entry is
// empty until the caller fills it, as in a freshly made record.
class WorldSaveData : public SaveData {
public:
    WorldSaveData() = default;
    WorldSaveData(std::size_t levels, bool isUnlocked);

    // Opens the world and its first level; the other levels stay as they are.
    void UnlockWorld();

    bool operator==(const WorldSaveData&) const = default;

    std::vector<std::optional<LevelSaveData>> levelSaveData;
};

} // namespace quillmere
