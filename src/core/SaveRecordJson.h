#pragma once

#include "core/JsonValue.h"
#include "core/SaveRecord.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillmere {

// A save record as one line of JSON, and back:
//   {"record":"WorldSaveData","isUnlocked":true,"levelSaveData":[{"isUnlocked":true,"rank":3,"platinum":false}]}
//   {"record":"PlayerSaveData","isUnlocked":false,"encounteredQuest":["..."]}
//   {"record":"LevelSaveData","isUnlocked":true,"rank":3,"platinum":false}
//   {"record":"SaveData","isUnlocked":false}
// An empty level entry is null. A player list read from JSON is built by
// adding each name in order to an empty list.
class SaveRecordJson {
public:
    static std::string Write(const SaveRecord& record);

    // Reads the record from JSON text; on failure `error` says where and what.
    static std::optional<SaveRecord> Parse(std::string_view text, std::string& error);
    static std::optional<SaveRecord> Read(const JsonValue& json, std::string& error);
};

} // namespace quillmere
