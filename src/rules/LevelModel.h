#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "rules/BoardModel.h"
#include "rules/Coordinates.h"
#include "rules/GameModes.h"
#include "rules/QuestRule.h"
#include "rules/SupplyModel.h"

namespace quillmere {

// A level's weather as the rules read it; `present` is false for a level without one.
struct WeatherRule {
    bool present = false;
    HexType off = nullptr;
    HexType on = nullptr;
    int countDown = 0;
    friend bool operator==(const WeatherRule&, const WeatherRule&) = default;
};

// One placement: the offered tile in a slot, its pivot on a cell, turned by
// steps of 60 degrees.
struct PlacementMove {
    int slot = 0;
    Coordinates pivot;
    int turns = 0;
    friend bool operator==(const PlacementMove&, const PlacementMove&) = default;
};

// A level in play as a plain value: the board, the quests with the progress
// the level flow keeps and the rank, the weather countdown and the tile
// supply. Placing, undoing and ending run the game's rules in the game's
// order (board, quests, weather, then the next draw), so a copy can be played
// forward to try a move out, and two copies compare equal when the game
// would be in the same state.
class LevelModel {
public:
    LevelModel() = default;
    LevelModel(BoardModel board, std::vector<QuestRule> quests, GameModes mode, WeatherRule weather,
               SupplyModel supply);

    // The level's start: the weather, the first draw, the rank (hidden quests
    // of a tutorial count from the start) and the first evaluation.
    void Start();

    // The cells the move's hexes land on, in the order of the tile's hexes;
    // empty when it does not fit (or the slot is empty, or the level is over).
    std::vector<int> CellsOf(const PlacementMove& move) const;
    bool CanPlace(const PlacementMove& move) const { return !CellsOf(move).empty(); }
    // Every move that fits, for the turns given, slot by slot.
    std::vector<PlacementMove> Moves(const std::vector<int>& turns) const;
    // False, changing nothing, when the move does not fit.
    bool Place(const PlacementMove& move);
    // Takes the last placed tile back; false when there is none.
    bool Undo();
    bool CanUndo() const { return m_CanUndo; }
    // Whether the tray offers undo now: after a placement, as the level's
    // rules say for what that placement did; never after an undo or the end.
    bool UndoOffered(bool undoDisabled) const;
    bool LastPlacementMetQuest() const { return m_LastMetQuest; }
    // The complete-level button.
    void End();

    bool IsOver() const { return m_Over; }
    int Rank() const { return m_Rank; }
    int HiddenCounted() const { return m_Hidden; }
    // Decided when the level ends: a full board and a rank above 2.
    bool Crown() const { return m_Crown; }
    // A met visible quest (or a tutorial of hidden quests only) opens the next level.
    bool OpensNext() const;
    // The progress the level flow keeps for the quest (1 or more: met).
    float Progress(int quest) const { return m_Progress[static_cast<std::size_t>(quest)]; }
    bool AllQuestsCompleted() const;
    int Placements() const { return m_Placements; }

    const BoardModel& Board() const { return m_Board; }
    const SupplyModel& Supply() const { return m_Supply; }
    const std::vector<QuestRule>& Quests() const { return *m_Quests; }
    bool WeatherActive() const { return m_WeatherActive; }
    int WeatherCountdown() const { return m_Countdown; }

    std::size_t Hash() const;
    friend bool operator==(const LevelModel& a, const LevelModel& b);

private:
    SupplyContext Context() const;
    void Apply(const std::vector<SupplyModel::Event>& events);
    void UpdateQuests(const std::vector<int>& cells, bool added);
    void Evaluate();
    void EvaluateOne(std::size_t quest);
    void TerraformGroup(const QuestRule& quest, const std::vector<int>& group);
    void TransformAround(int centre, const QuestRule& quest);
    void Report(std::size_t quest, float progress);
    void StepWeather();

    BoardModel m_Board;
    std::shared_ptr<const std::vector<QuestRule>> m_Quests = std::make_shared<const std::vector<QuestRule>>();
    std::vector<float> m_Progress;
    GameModes m_Mode = GameModes::DefaultCSV;
    WeatherRule m_Weather;
    SupplyModel m_Supply;
    int m_Rank = 0;
    int m_Hidden = 0;
    bool m_Crown = false;
    bool m_Over = false;
    bool m_WeatherActive = false;
    int m_Countdown = 0;
    std::vector<int> m_LastCells;
    // A hex the last tile covered: its cell, type and marks, and whether the
    // cell was among the available ones then.
    struct Covered {
        int cell = -1;
        HexType type = nullptr;
        std::vector<TerraformMark> marks;
        bool listedAvailable = false;
        friend bool operator==(const Covered&, const Covered&) = default;
    };
    std::vector<Covered> m_LastCovered;
    // Where the quest index listed a covered hex, and the placement that covered it.
    struct CoveredListing {
        int cell = -1;
        BoardModel::Listing listing;
        int placement = 0;
        friend bool operator==(const CoveredListing&, const CoveredListing&) = default;
    };
    std::vector<CoveredListing> m_CoveredListings;
    bool m_CanUndo = false;
    // What the last placement did that takes the undo offer away.
    bool m_LastMetQuest = false;
    bool m_LastChangedWeather = false;
    int m_Placements = 0;
};

} // namespace quillmere
