#pragma once

#include "core/SaveData.h"

#include <algorithm>
#include <cstdint>

namespace quillmere {

// The best stored result of one level.
class LevelSaveData : public SaveData {
public:
    LevelSaveData() = default;
    LevelSaveData(bool isUnlocked, std::int32_t rank, bool platinum);

    static constexpr std::int32_t MaxRank = 3;
    // A rank read from a file may hold any 32-bit value; where it is counted
    // or shown it is taken as the nearest rank a level can have.
    static std::int32_t ClampRank(std::int32_t rank) { return std::clamp(rank, 0, MaxRank); }

    // A better rank always replaces the stored result; an equal one only adds
    // the crown.
    bool ShouldUpdateData(std::int32_t newRank, bool newPlatinum) const;
    void UpdateData(std::int32_t newRank, bool newPlatinum);

    bool operator==(const LevelSaveData&) const = default;

    bool platinum = false;
    std::int32_t rank = 0;
};

} // namespace quillmere
