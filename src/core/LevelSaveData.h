#pragma once

#include "core/SaveData.h"

#include <cstdint>

namespace quillmere {

// The best stored result of one level.
class LevelSaveData : public SaveData {
public:
    LevelSaveData() = default;
    LevelSaveData(bool isUnlocked, std::int32_t rank, bool platinum);

    // A better rank always replaces the stored result; an equal one only adds
    // the crown.
    bool ShouldUpdateData(std::int32_t newRank, bool newPlatinum) const;
    void UpdateData(std::int32_t newRank, bool newPlatinum);

    bool operator==(const LevelSaveData&) const = default;

    bool platinum = false;
    std::int32_t rank = 0;
};

} // namespace quillmere
