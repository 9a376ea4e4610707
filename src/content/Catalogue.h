#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "board/HexJointDatabase.h"
#include "content/HexJointSetting.h"
#include "content/HexRailSetting.h"
#include "content/LevelBoard.h"
#include "core/CameraData.h"
#include "core/HexagonData.h"
#include "core/HexagonDatabase.h"
#include "core/LevelData.h"
#include "core/QuestData.h"
#include "core/SceneData.h"
#include "core/TemplateRef.h"
#include "core/TileData.h"
#include "core/TileDatabase.h"
#include "core/WeatherData.h"
#include "core/WorldData.h"
#include "core/WorldDatabase.h"

namespace quillmere {

// Owns every content record loaded from the data folder, for the whole run.
// Records refer to one another by plain pointers into this catalogue, which
// therefore never moves once filled; everything but the camera set-ups is
// handed out read-only.
class Catalogue {
public:
    Catalogue() = default;
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    const WorldDatabase& Worlds() const { return worldDatabase; }
    const HexagonDatabase& Hexes() const { return hexDatabase; }
    const TileDatabase& Tiles() const { return tileDatabase; }
    const std::deque<WeatherData>& Weathers() const { return weathers; }
    const std::vector<std::unique_ptr<QuestData>>& QuestRecords() const { return questRecords; }
    const std::deque<HexJointDatabase>& JointDatabases() const { return jointDatabases; }
    const std::deque<SceneData>& Scenes() const { return scenes; }
    const std::deque<LevelData>& Levels() const { return levels; }
    // The template of the piece every hex stands on.
    const TemplateRef& HexPieceTemplate() const { return hexPieceTemplate; }

    const HexagonData* FindHex(std::string_view hexName) const;
    const TileData* FindTile(std::string_view tileName) const;
    const WeatherData* FindWeather(std::string_view name) const;
    const QuestData* FindQuest(std::string_view questName) const;
    const SceneData* FindScene(std::string_view recordName) const;
    const HexJointDatabase* FindJointDatabase(std::string_view recordName) const;
    // The joints of a hex type's pieces, or null when they show none.
    const HexJointSetting* JointSettingOf(const HexagonData& hex) const;
    // The rail of a hex type's pieces, or null when they carry none.
    const HexRailSetting* RailSettingOf(const HexagonData& hex) const;
    // Camera set-ups may be written at run time (the projection before a screenshot).
    CameraData* FindCamera(std::string_view recordName);
    // The drawn board of a level of this catalogue, or null.
    const LevelBoard* BoardOf(const LevelData& level) const;

    // Storage, filled by the loader.
    WorldDatabase worldDatabase;
    HexagonDatabase hexDatabase;
    TileDatabase tileDatabase;
    TemplateRef hexPieceTemplate;
    std::deque<HexagonData> hexes;
    std::deque<TileData> tiles;
    std::deque<WeatherData> weathers;
    std::vector<std::unique_ptr<QuestData>> questRecords;
    std::deque<HexJointDatabase> jointDatabases;
    std::deque<HexJointSetting> jointSettings;
    std::deque<HexRailSetting> railSettings;
    std::deque<SceneData> scenes;
    std::deque<CameraData> cameras;
    std::deque<WorldData> worlds;
    std::deque<LevelData> levels;
    std::deque<LevelBoard> boards;
    std::unordered_map<const LevelData*, const LevelBoard*> boardOfLevel;
};

} // namespace quillmere
