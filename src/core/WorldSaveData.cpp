#include "core/WorldSaveData.h"

namespace quillmere {

WorldSaveData::WorldSaveData(std::size_t levels, bool isUnlocked) : SaveData(isUnlocked), levelSaveData(levels) {}

void WorldSaveData::UnlockWorld() {
    isUnlocked = true;
    // A world without levels, or whose first entry was never filled, has no
    // level to open.
    if (!levelSaveData.empty() && levelSaveData.front()) levelSaveData.front()->isUnlocked = true;
}

} // namespace quillmere
