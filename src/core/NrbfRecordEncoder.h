#pragma once

#include "core/NrbfClassLayout.h"
#include "core/SaveRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quillmere {

// Writes a save record exactly as the platform's binary object serializer
// writes it: the stream header, the game's library, the root object, then the
// objects it refers to in the order they were first met, each object's id
// counted from 1 in that order.
class NrbfRecordEncoder {
public:
    explicit NrbfRecordEncoder(std::string libraryName = std::string(NrbfClassLayout::DefaultLibrary));

    std::vector<std::uint8_t> Encode(const SaveRecord& record) const;
    std::vector<std::uint8_t> Encode(const SaveData& record) const;
    std::vector<std::uint8_t> Encode(const WorldSaveData& record) const;
    std::vector<std::uint8_t> Encode(const LevelSaveData& record) const;
    std::vector<std::uint8_t> Encode(const PlayerSaveData& record) const;

    const std::string& LibraryName() const { return m_LibraryName; }

private:
    std::string m_LibraryName;
};

} // namespace quillmere
