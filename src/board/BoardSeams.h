#pragma once

#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

namespace quillmere {

class GridSlot;
class HexagonData;

// The board's calls into the services built on top of it (weather, quest
// evaluation, pawns). One set per runtime
// (`Runtime::Get<BoardSeams>()`); a hook left unset does nothing. The pawn
// hook starts out calling the pawn; the level flow connects the weather and
// the quest evaluation when it wakes (`LevelServices::ConnectBoard`).
struct BoardSeams {
    BoardSeams();

    // Initialises the weather for the level, before `GridSetup` is raised.
    std::function<void()> initialiseWeather;
    // Initialises the quest evaluation, after `GridSetup` has been raised.
    std::function<void()> initialiseQuestEvaluation;
    // Measures the quests again after a terraform turned the cells' hexes
    // into others: removed before the change, added after it.
    std::function<void(const std::vector<GridSlot*>& cells, bool isAdded)> updateQuests;
    // Hands a freshly instanced pawn its path (the pawn's `OnPathFound`).
    std::function<void(engine::GameObject& pawn, const HexagonData& type, const std::vector<GridSlot*>& path)>
        pawnPathFound;

    // The current runtime's hooks.
    static BoardSeams& Current();
};

} // namespace quillmere
