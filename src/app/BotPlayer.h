#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/BotPlanner.h"
#include "app/BotResult.h"

namespace engine {
class Runtime;
}

namespace quillmere {

class Catalogue;
class GridSlot;
class LevelData;
class Quest;
struct Weather;

// Plays one level headless through the game's own services, as a player
// would: the level is chosen in the menu scene's level flow, then for every
// placement the bot reads the offered tiles, turns the tray's tile with the
// rotate control, puts the finger on the cell, picks the tile and lifts the
// finger once the tile fits. It presses undo only when the tray would offer
// it, and the complete-level button when a level would never end. The saves
// go wherever the game's folders point (the --home folder).
class BotPlayer {
public:
    BotPlayer(const Catalogue& catalogue, std::filesystem::path contentFolder);

    BotResult Play(int world, int level, std::uint32_t seed, BotPlanner::Strategy strategy);

private:
    bool Enter(engine::Runtime& runtime, int world, int level);
    void PlayToTheEnd(engine::Runtime& runtime, const LevelData& level, BotPlanner& planner, BotResult& result);
    bool Place(engine::Runtime& runtime, const BotMove& move, bool mayTurn);
    // The tray offers undo after a placement that met no quest and did not change the weather.
    bool UndoOffered(const LevelData& level) const;
    std::vector<bool> MetQuests(const LevelData& level) const;

    void OnTilePlaced(const std::vector<GridSlot*>& cells);
    void OnLevelCompleted();
    void OnWeatherUpdate(const Weather& weather, std::int32_t countdown, bool changed);

    const Catalogue& m_Catalogue;
    std::filesystem::path m_ContentFolder;
    int m_Placed = 0;
    bool m_Ended = false;
    bool m_WeatherChanged = false;
    bool m_LastWasPlacement = false;
    bool m_LastMetAQuest = false;
};

} // namespace quillmere
