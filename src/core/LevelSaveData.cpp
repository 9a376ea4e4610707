#include "core/LevelSaveData.h"

namespace quillmere {

LevelSaveData::LevelSaveData(bool isUnlocked, std::int32_t rank, bool platinum)
    : SaveData(isUnlocked), platinum(platinum), rank(rank) {}

bool LevelSaveData::ShouldUpdateData(std::int32_t newRank, bool newPlatinum) const {
    // A rank no level can have (a damaged or hand-made file) must not keep a
    // real result, such as the crown, from being stored.
    const std::int32_t stored = ClampRank(rank);
    return stored < newRank || (stored == newRank && newPlatinum);
}

void LevelSaveData::UpdateData(std::int32_t newRank, bool newPlatinum) {
    rank = newRank;
    platinum = newPlatinum;
}

} // namespace quillmere
