#pragma once

namespace quillmere {

// The base of every save record: whether the world or level it stands for is
// open to play. The player record never sets it.
class SaveData {
public:
    SaveData() = default;
    explicit SaveData(bool unlocked) : isUnlocked(unlocked) {}

    bool operator==(const SaveData&) const = default;

    bool isUnlocked = false;
};

} // namespace quillmere
