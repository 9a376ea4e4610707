#include "app/BotEstimate.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <limits>

#include "rules/BoardRules.h"
#include "rules/LevelModel.h"
#include "rules/QuestMeasure.h"

namespace quillmere {

namespace {

// A met quest is worth this much more than one that is only nearly met.
constexpr double kMetBonus = 1.5;
constexpr double kFillWeight = 0.6;
constexpr double kLostCellWeight = 0.08;
// Hidden quests that do not count still steer a little: their terraforms change the board.
constexpr double kHiddenWeight = 0.1;

// Share of the cells around the group (on the board, outside it) that hold one of the types.
double SurroundedShare(const BoardModel& board, const std::vector<int>& group, const std::vector<HexType>& types) {
    const std::vector<int> rim = BoardRules::Rim(board, group);
    const auto held =
        std::count_if(rim.begin(), rim.end(), [&](int cell) { return BoardRules::IsOneOf(board.TypeAt(cell), types); });
    return rim.empty() ? 1.0 : static_cast<double>(held) / static_cast<double>(rim.size());
}

// A hint for a terraformer the rules do not yet credit: the best group's size,
// and for a surrounded group how much of its rim is closed.
double TerraformerHint(const QuestRule& quest, const BoardModel& board) {
    const double size = std::max(1, quest.size);
    double best = 0.0;
    QuestMeasure::ForEachGroup(board, quest, [&](const std::vector<int>& group) {
        const double grown = std::min(1.0, static_cast<double>(group.size()) / size);
        double hint = 0.0;
        switch (quest.edge) {
        case EdgeTerraformerTypes::IGNORE:
            hint = quest.adjacents.empty() ? grown : 0.3 * grown;
            break;
        case EdgeTerraformerTypes::NONE:
            if (!BoardRules::OnEdge(board, group))
                hint = 0.45 * grown + 0.45 * grown * SurroundedShare(board, group, quest.surrounded);
            break;
        case EdgeTerraformerTypes::MIN_ONE:
        case EdgeTerraformerTypes::MAJORITY:
        case EdgeTerraformerTypes::ALL:
            if (!quest.inLine || BoardRules::IsLine(board, group, quest.contiguous)) hint = 0.5 * grown;
            break;
        }
        best = std::max(best, std::min(0.95, hint));
        return false;
    });
    return best;
}

// Where the path search keeps a cell reached from a neighbouring one.
std::size_t Reached(const BoardModel& board, int cell, int previous) {
    const auto& around = board.Neighbours(cell);
    const auto side = std::find(around.begin(), around.end(), previous) - around.begin();
    return static_cast<std::size_t>(cell) * 6 + static_cast<std::size_t>(side);
}

// How many cells are still to be laid on the cheapest path of the type from
// the start cell to the end cell, each step one the rules' path may take.
int CellsToLay(const QuestRule& quest, const BoardModel& board, int start, int end) {
    const int unreachable = std::numeric_limits<int>::max();
    std::vector<int> cost(static_cast<std::size_t>(board.Size()) * 6, unreachable);
    std::deque<std::pair<int, int>> open; // (cell, the cell it was reached from)
    auto enter = [&](int cell, int previous, int base) {
        int step = 0;
        if (board.TypeAt(cell) == quest.type && !board.IsReplaceable(cell))
            step = 0;
        else if (board.IsAvailable(cell))
            step = 1;
        else
            return;
        int& known = cost[Reached(board, cell, previous)];
        if (base + step >= known) return;
        known = base + step;
        if (step == 0)
            open.emplace_front(cell, previous);
        else
            open.emplace_back(cell, previous);
    };
    for (int next : board.Neighbours(start))
        if (next >= 0 && BoardRules::PathMayStep(board, -1, next)) enter(next, start, 0);
    int best = unreachable;
    while (!open.empty()) {
        auto [cell, previous] = open.front();
        open.pop_front();
        const int here = cost[Reached(board, cell, previous)];
        if (cell == end) {
            best = std::min(best, here);
            continue;
        }
        for (int next : board.Neighbours(cell))
            if (next >= 0 && BoardRules::PathMayStep(board, previous, next)) enter(next, cell, here);
    }
    return best;
}

double PathHint(const QuestRule& quest, const BoardModel& board) {
    int start = -1, end = -1;
    QuestMeasure::PathEnds(board, quest, start, end);
    // An end cell still to be laid is where the path must reach.
    for (int cell = 0; end < 0 && cell < board.Size(); ++cell)
        if (board.Mark(cell) == PathfinderTypes::End) end = cell;
    if (start < 0 || end < 0) return 0.0;
    const int left = CellsToLay(quest, board, start, end);
    if (left == std::numeric_limits<int>::max()) return 0.0;
    const Coordinates a = board.CoordsOf(start);
    const Coordinates b = board.CoordsOf(end);
    const int distance = (std::abs(a.X - b.X) + std::abs(a.Y - b.Y) + std::abs(a.Z - b.Z)) / 2;
    return std::max(0.0, 0.95 * (1.0 - static_cast<double>(left) / (distance + 1)));
}

} // namespace

double BotEstimate::Progress(const LevelModel& level, int index) {
    const QuestRule& quest = level.Quests()[static_cast<std::size_t>(index)];
    const double measured = level.Progress(index);
    if (measured >= 1.0) return 1.0;
    double hint = 0.0;
    if (quest.kind == QuestRule::Kind::Terraformer) hint = TerraformerHint(quest, level.Board());
    if (quest.kind == QuestRule::Kind::Pathfinder) hint = PathHint(quest, level.Board());
    return std::max(std::max(0.0, measured), hint);
}

double BotEstimate::Weight(const QuestRule& quest) const {
    if (!quest.hidden) return 1.0;
    // In a tutorial a hidden quest counts from the start, whatever the board.
    return m_HiddenQuestsCount ? 0.0 : kHiddenWeight;
}

double BotEstimate::Value(const LevelModel& level) const {
    return kFillWeight * level.Board().OccupiedGridPercentage() - kLostCellWeight * LostCells(level) +
           QuestValue(level);
}

double BotEstimate::QuestValue(const LevelModel& level) const {
    double value = 0.0;
    const auto& quests = level.Quests();
    for (std::size_t i = 0; i < quests.size(); ++i) {
        const double progress = Progress(level, static_cast<int>(i));
        value += Weight(quests[i]) * (progress + (progress >= 1.0 ? kMetBonus : 0.0));
    }
    return value;
}

double BotEstimate::LostCells(const LevelModel& level) const {
    if (m_SmallestTile <= 1) return 0.0;
    const BoardModel& board = level.Board();
    auto open = [&](int cell) { return board.IsAvailable(cell) && !board.IsReplaceable(cell); };
    int lost = 0;
    std::vector<bool> seen(static_cast<std::size_t>(board.Size()), false);
    for (int start = 0; start < board.Size(); ++start) {
        if (seen[static_cast<std::size_t>(start)] || !open(start)) continue;
        std::vector<int> hole{start};
        seen[static_cast<std::size_t>(start)] = true;
        for (std::size_t next = 0; next < hole.size(); ++next) {
            for (int around : board.Neighbours(hole[next])) {
                if (around < 0 || seen[static_cast<std::size_t>(around)] || !open(around)) continue;
                seen[static_cast<std::size_t>(around)] = true;
                hole.push_back(around);
            }
        }
        if (static_cast<int>(hole.size()) < m_SmallestTile) lost += static_cast<int>(hole.size());
    }
    return lost;
}

} // namespace quillmere
