#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/BotPlanner.h"
#include "app/BotResult.h"
#include "rules/LevelModel.h"

namespace engine {
class Runtime;
}

namespace quillmere {

class Catalogue;
class GridSlot;
class LevelData;

// Plays one level headless. The level is chosen in the menu scene's level
// flow as a player would; the bot then plans its whole run on the rules'
// model of the level (seeded like the game's own tile supply) and plays the
// moves through the game's own services: for every placement it turns the
// tray's tile with the rotate control, puts the finger on the cell, picks the
// tile and lifts the finger once the tile fits; it presses undo only when the
// tray would offer it, and the complete-level button when a level would never
// end. The game's rank, crown and board must then equal the model's, or the
// result says what differed. The saves go wherever the game's folders point
// (the --home folder).
class BotPlayer {
public:
    static constexpr std::chrono::milliseconds kDefaultBudget{2000};

    BotPlayer(const Catalogue& catalogue, std::filesystem::path contentFolder);

    BotResult Play(int world, int level, std::uint32_t seed, BotPlanner::Strategy strategy,
                   std::chrono::milliseconds budget = kDefaultBudget);
    // Plays the moves through the game and reports as the bot does; a
    // picture of the last frame is not taken here (the replay command does).
    BotResult Replay(int world, int level, std::uint32_t seed, const std::vector<BotStep>& moves);

private:
    template <class Run>
    BotResult InLevel(int world, int level, std::uint32_t seed, Run&& run);
    bool Enter(engine::Runtime& runtime, int world, int level);
    std::optional<LevelModel> ModelOf(const LevelData& level) const;
    std::vector<BotStep> Plan(LevelModel& model, const LevelData& level, BotPlanner::Strategy strategy,
                              std::uint32_t seed, std::chrono::milliseconds budget) const;
    // The moves through the game's services; false at the first that the game would not take.
    bool PlayThrough(engine::Runtime& runtime, const LevelData& level, const std::vector<BotStep>& moves,
                     BotResult& result);
    bool Place(engine::Runtime& runtime, const PlacementMove& move, bool mayTurn);
    // What differs between the game's board and result and the model's, or nothing.
    std::string Compare(const LevelModel& model, const BotResult& result) const;

    void OnTilePlaced(const std::vector<GridSlot*>& cells);
    void OnLevelCompleted();

    const Catalogue& m_Catalogue;
    std::filesystem::path m_ContentFolder;
    int m_Placed = 0;
    bool m_Ended = false;
};

} // namespace quillmere
