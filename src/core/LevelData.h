#pragma once

#include <string>
#include <vector>

#include "core/Quest.h"
#include "core/SceneData.h"
#include "core/TileAvailable.h"
#include "core/Weather.h"
#include "rules/GameModes.h"
#include "rules/TileSelectionType.h"

namespace quillmere {

// One level: its scene (which holds the board), how tiles are offered, its
// tile list text, its quests in display order and its weather.
class LevelData : public SceneData {
public:
    using SceneData::SceneData;

    GameModes Mode() const { return mode; }
    bool IsUndoDisabled() const { return undoDisabled; }
    bool IsRotationDisabled() const { return rotationDisabled; }
    TileAvailable TileSelectionAmount() const { return tileSelectionAmount; }
    TileSelectionType GetTileTypeSelection() const { return tileSelectionType; }
    const std::string& LevelTilesCsv() const { return levelTilesCsv; }
    const std::vector<Quest>& Quests() const { return quests; }
    const quillmere::Weather& Weather() const { return weather; }
    const std::vector<std::string>& TutorialHints() const { return tutorialHints; }

    GameModes mode = GameModes::DefaultCSV;
    bool undoDisabled = false;
    bool rotationDisabled = false;
    TileAvailable tileSelectionAmount = TileAvailable::THREE;
    TileSelectionType tileSelectionType = TileSelectionType::DEFAULT;
    std::string levelTilesCsv;
    std::vector<Quest> quests;
    quillmere::Weather weather;
    // The actions the hints of a tutorial level wait for, in the order shown.
    std::vector<std::string> tutorialHints;
};

} // namespace quillmere
