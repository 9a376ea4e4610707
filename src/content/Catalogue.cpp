/*
 * Answers lookups in the loaded records. Most of them scan a container in stored order, so the
 * first of two records with the same name wins, and a failed search gives null. The pointers
 * returned lead into the catalogue's own storage and are good for as long as it lives.
 */
#include "content/Catalogue.h"

namespace quillmere {

namespace {

// The return type follows the container: a const catalogue gives pointers to const records, while
// FindCamera, which is not const, gives one that can be written through.
template <class Records, class Name>
auto FindIn(Records& records, std::string_view wanted, Name name) -> decltype(&*records.begin()) {
    for (auto& record : records)
        if (name(record) == wanted) return &record;
    return nullptr;
}

} // namespace

const HexagonData* Catalogue::FindHex(std::string_view hexName) const {
    return FindIn(hexes, hexName, [](const HexagonData& h) -> const std::string& { return h.hexName; });
}

const TileData* Catalogue::FindTile(std::string_view tileName) const {
    return FindIn(tiles, tileName, [](const TileData& t) -> const std::string& { return t.tileName; });
}

const WeatherData* Catalogue::FindWeather(std::string_view name) const {
    return FindIn(weathers, name, [](const WeatherData& w) -> const std::string& { return w.name; });
}

const QuestData* Catalogue::FindQuest(std::string_view questName) const {
    // The records sit behind unique_ptr, so FindIn would return the address of the owning pointer
    // instead of the quest itself.
    for (const auto& record : questRecords)
        if (record->questName == questName) return record.get();
    return nullptr;
}

const SceneData* Catalogue::FindScene(std::string_view recordName) const {
    return FindIn(scenes, recordName, [](const SceneData& s) -> const std::string& { return s.recordName; });
}

const HexJointDatabase* Catalogue::FindJointDatabase(std::string_view recordName) const {
    return FindIn(jointDatabases, recordName,
                  [](const HexJointDatabase& j) -> const std::string& { return j.recordName; });
}

const HexJointSetting* Catalogue::JointSettingOf(const HexagonData& hex) const {
    // Compares addresses, not names: a copy of a hex record finds no setting, even with the same
    // hexName.
    for (const HexJointSetting& setting : jointSettings)
        if (setting.hex == &hex) return &setting;
    return nullptr;
}

const HexRailSetting* Catalogue::RailSettingOf(const HexagonData& hex) const {
    for (const HexRailSetting& setting : railSettings)
        if (setting.hex == &hex) return &setting;
    return nullptr;
}

CameraData* Catalogue::FindCamera(std::string_view recordName) {
    return FindIn(cameras, recordName, [](const CameraData& c) -> const std::string& { return c.recordName; });
}

const LevelBoard* Catalogue::BoardOf(const LevelData& level) const {
    // Boards are keyed by the level's address too, so the level passed in must be the catalogue's
    // own record.
    auto found = boardOfLevel.find(&level);
    return found == boardOfLevel.end() ? nullptr : found->second;
}

} // namespace quillmere
