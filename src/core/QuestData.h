#pragma once

#include <string>

#include "core/ContentRecord.h"

namespace quillmere {

// Base of the quest records. `questName` is also the key under which the
// player's save remembers that the quest has been met. Icons are named sprites.
class QuestData : public ContentRecord {
public:
    using ContentRecord::ContentRecord;

    const std::string& QuestName() const { return questName; }
    const std::string& QuestIcon() const { return questIcon; }
    const std::string& QuestTutorialIcon() const { return questTutorialIcon; }

    std::string questName;
    std::string questIcon;
    std::string questTutorialIcon;
};

} // namespace quillmere
