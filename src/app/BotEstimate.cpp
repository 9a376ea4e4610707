#include "app/BotEstimate.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <limits>

#include "rules/BoardRules.h"
#include "rules/LevelModel.h"

namespace quillmere {

namespace {

// A met quest is worth this much more than one that is only nearly met.
constexpr double kMetBonus = 1.5;
constexpr double kFillWeight = 0.6;
constexpr double kLostCellWeight = 0.08;
// Hidden quests that do not count still steer a little: their terraforms change the board.
constexpr double kHiddenWeight = 0.1;

// The connected groups of the types on the board, each as the rules' region search finds it.
std::vector<std::vector<int>> Groups(const BoardModel& board, const std::vector<HexType>& types) {
    std::vector<std::vector<int>> groups;
    std::vector<bool> seen(static_cast<std::size_t>(board.Size()), false);
    for (int start = 0; start < board.Size(); ++start) {
        if (seen[static_cast<std::size_t>(start)] || !BoardRules::IsOneOf(board.TypeAt(start), types)) continue;
        std::vector<int> group;
        BoardRules::Region(board, start, types, group);
        for (int cell : group) seen[static_cast<std::size_t>(cell)] = true;
        groups.push_back(std::move(group));
    }
    return groups;
}

// Share of the cells around the group (on the board, outside it) that hold one of the types.
double SurroundedShare(const BoardModel& board, const std::vector<int>& group, const std::vector<HexType>& types) {
    int around = 0, held = 0;
    for (int cell : group) {
        for (int next : board.Neighbours(cell)) {
            if (next < 0 || std::find(group.begin(), group.end(), next) != group.end()) continue;
            ++around;
            if (BoardRules::IsOneOf(board.TypeAt(next), types)) ++held;
        }
    }
    return around == 0 ? 1.0 : static_cast<double>(held) / around;
}

// A hint for a terraformer the rules do not yet credit: the best group's size,
// and for a surrounded group how much of its rim is closed.
double TerraformerHint(const QuestRule& quest, const BoardModel& board) {
    const double size = std::max(1, quest.size);
    double best = 0.0;
    for (const std::vector<int>& group : Groups(board, quest.contiguous)) {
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
    }
    return best;
}

// How many cells are still to be laid on the cheapest path of the type from
// the start cell to the end cell that never turns by more than 60 degrees.
int CellsToLay(const QuestRule& quest, const BoardModel& board, int start, int end) {
    const int unreachable = std::numeric_limits<int>::max();
    std::vector<int> cost(static_cast<std::size_t>(board.Size()) * 6, unreachable);
    std::deque<std::pair<int, int>> open; // (cell, direction it was entered by)
    auto enter = [&](int cell, int direction, int base) {
        int step = 0;
        if (board.TypeAt(cell) == quest.type && !board.IsReplaceable(cell))
            step = 0;
        else if (board.IsAvailable(cell))
            step = 1;
        else
            return;
        int& known = cost[static_cast<std::size_t>(cell) * 6 + static_cast<std::size_t>(direction)];
        if (base + step >= known) return;
        known = base + step;
        if (step == 0)
            open.emplace_front(cell, direction);
        else
            open.emplace_back(cell, direction);
    };
    for (int d = 0; d < 6; ++d) {
        const int next = board.Neighbours(start)[static_cast<std::size_t>(d)];
        if (next >= 0 && next != start) enter(next, d, 0);
    }
    int best = unreachable;
    while (!open.empty()) {
        auto [cell, direction] = open.front();
        open.pop_front();
        const int here = cost[static_cast<std::size_t>(cell) * 6 + static_cast<std::size_t>(direction)];
        if (cell == end) {
            best = std::min(best, here);
            continue;
        }
        for (int turn = -1; turn <= 1; ++turn) {
            const int d = (direction + turn + 6) % 6;
            const int next = board.Neighbours(cell)[static_cast<std::size_t>(d)];
            if (next >= 0 && next != start) enter(next, d, here);
        }
    }
    return best;
}

double PathHint(const QuestRule& quest, const BoardModel& board) {
    int start = -1, end = -1;
    for (int cell = 0; cell < board.Size(); ++cell) {
        if (board.Mark(cell) == PathfinderTypes::Start && board.TypeAt(cell) == quest.type) start = cell;
        if (board.Mark(cell) == PathfinderTypes::End) end = cell;
    }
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
