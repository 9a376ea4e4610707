#pragma once

#include <vector>

namespace quillmere {

class LevelModel;
struct QuestRule;

// How good a level in play looks to the bot: the progress of each quest as
// the rules measure it, with a bonus for every quest met, and how much of the
// board is filled, less what is lost by leaving holes no tile can fill. Where
// the rules' measure stays at 0 until a quest is met (a path, a surrounded
// group, a group that must touch the edge) a hint of how near it is steers
// the bot; the rules stay the judge.
class BotEstimate {
public:
    explicit BotEstimate(bool hiddenQuestsCount) : m_HiddenQuestsCount(hiddenQuestsCount) {}

    // Holes smaller than this many cells are counted as lost.
    void SetSmallestTile(int hexes) { m_SmallestTile = hexes; }

    double Value(const LevelModel& level) const;
    // The part of the value that the quests give.
    double QuestValue(const LevelModel& level) const;

    // How near the quest seems, from 0 to 1 (1: met by the rules).
    static double Progress(const LevelModel& level, int quest);

private:
    double Weight(const QuestRule& quest) const;
    double LostCells(const LevelModel& level) const;

    bool m_HiddenQuestsCount = false;
    int m_SmallestTile = 1;
};

} // namespace quillmere
