#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "app/BotPlanner.h"
#include "app/BotResult.h"
#include "app/BotSearch.h"
#include "rules/LevelModel.h"

namespace engine {
class Runtime;
}

namespace quillmere {

class BotStage;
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
    // A search's placements, a few seconds' worth on a desktop machine (four
    // to eight where it was chosen, under load); the minute is only a limit
    // for a machine far slower than that.
    static constexpr BotSearch::Budget kDefaultBudget{1000000, std::chrono::minutes(1)};

    BotPlayer(const Catalogue& catalogue, std::filesystem::path contentFolder);

    // Plans a run on the level's model, which it leaves as the run ends.
    using Planner = std::function<std::vector<BotStep>(LevelModel& model, const LevelData& level)>;

    BotResult Play(int world, int level, std::uint32_t seed, BotPlanner::Strategy strategy,
                   BotSearch::Budget budget = kDefaultBudget);
    BotResult PlayWith(int world, int level, std::uint32_t seed, const Planner& plan);
    // Plays the moves through the game and reports as the bot does; a move a
    // player could not make there (an undo the tray would not offer, say)
    // ends the run with the reason.
    BotResult Replay(int world, int level, std::uint32_t seed, const std::vector<BotStep>& moves);
    // The same on a stage of the caller's (a window, say).
    BotResult Replay(int world, int level, std::uint32_t seed, const std::vector<BotStep>& moves, BotStage& stage);
    // A whole run planned on the model alone, which is left as the run ends;
    // `outOfTime`, when given, tells whether a search stopped at its time limit.
    static std::vector<BotStep> Plan(LevelModel& model, const LevelData& level, BotPlanner::Strategy strategy,
                                     std::uint32_t seed, BotSearch::Budget budget, bool* outOfTime = nullptr);

private:
    template <class Run>
    BotResult InLevel(int world, int level, std::uint32_t seed, BotStage& stage, Run&& run);
    bool Enter(engine::Runtime& runtime, int world, int level);
    std::optional<LevelModel> ModelOf(const LevelData& level) const;
    // The moves through the game's services, each also made on the model,
    // whose quests, offer, rank and end must then equal the game's; false at
    // the first move that the game would not take or after which they part.
    bool PlayThrough(engine::Runtime& runtime, const LevelData& level, const std::vector<BotStep>& moves,
                     LevelModel& model, BotResult& result);
    // What differs between the game in play and the model, or nothing.
    std::string CompareInPlay(const LevelModel& model, const LevelData& level) const;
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
