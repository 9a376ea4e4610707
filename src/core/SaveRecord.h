#pragma once

#include "core/LevelSaveData.h"
#include "core/PlayerSaveData.h"
#include "core/SaveData.h"
#include "core/WorldSaveData.h"

#include <string_view>
#include <variant>

namespace quillmere {

// The root object of a save file: one of the record classes.
using SaveRecord = std::variant<SaveData, WorldSaveData, LevelSaveData, PlayerSaveData>;

// The record's class name, as the files and the dumps spell it.
inline std::string_view SaveRecordName(const SaveRecord& record) {
    constexpr std::string_view names[] = {"SaveData", "WorldSaveData", "LevelSaveData", "PlayerSaveData"};
    return names[record.index()];
}

} // namespace quillmere
