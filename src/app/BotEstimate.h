#pragma once

#include <vector>

namespace quillmere {

class BotBoard;
class HexagonData;
class LevelData;
class Quest;

// How good a board looks to the bot: how near each open quest seems to its
// end, with a bonus for every quest that would be met, and how much of the
// board is filled, less what is lost by leaving holes no tile can fill. The
// measures are the bot's own rough reading of the quests, meant to rank
// placements against each other; the game's evaluation stays the judge.
class BotEstimate {
public:
    BotEstimate(const LevelData& level, bool hiddenQuestsCount);

    // The quests the level flow has already seen met; they weigh no more.
    void SetMet(const std::vector<bool>& met) { m_Met = met; }
    // Holes smaller than this many cells are counted as lost.
    void SetSmallestTile(int hexes) { m_SmallestTile = hexes; }

    double Value(const BotBoard& board) const;
    // The part of the value that the open quests give.
    double QuestValue(const BotBoard& board) const;

    // A quest's progress as the bot reads it on the board, from 0 to 1.
    static double Progress(const Quest& quest, const BotBoard& board);

private:
    double Weight(const Quest& quest) const;
    double LostCells(const BotBoard& board) const;

    const LevelData& m_Level;
    bool m_HiddenQuestsCount = false;
    std::vector<bool> m_Met;
    int m_SmallestTile = 1;
};

} // namespace quillmere
