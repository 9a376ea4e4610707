#pragma once

#include "core/SaveData.h"
#include "core/StringList.h"

#include <optional>

namespace quillmere {

// What the player has met: the name of every visible quest of every finished
// level, without duplicates, in the order first met.
class PlayerSaveData : public SaveData {
public:
    explicit PlayerSaveData(std::optional<StringList> list = std::nullopt);

    bool operator==(const PlayerSaveData&) const = default;

    StringList encounteredQuest;
};

} // namespace quillmere
