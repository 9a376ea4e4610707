#include "core/LevelSaveData.h"

namespace quillmere {

LevelSaveData::LevelSaveData(bool isUnlocked, std::int32_t rank, bool platinum)
    : SaveData(isUnlocked), platinum(platinum), rank(rank) {}

bool LevelSaveData::ShouldUpdateData(std::int32_t newRank, bool newPlatinum) const {
    return rank < newRank || (rank == newRank && newPlatinum);
}

void LevelSaveData::UpdateData(std::int32_t newRank, bool newPlatinum) {
    rank = newRank;
    platinum = newPlatinum;
}

} // namespace quillmere
