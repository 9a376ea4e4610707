#include "app/BotEstimate.h"

#include <algorithm>
#include <deque>
#include <limits>

#include "app/BotBoard.h"
#include "core/LevelData.h"
#include "quests/Quest.h"
#include "quests/QuestData_Pathfinder.h"
#include "quests/QuestData_Placement.h"
#include "quests/QuestData_Terraformer.h"

namespace quillmere {

namespace {

// A met quest is worth this much more than one that is only nearly met.
constexpr double kMetBonus = 1.5;
constexpr double kFillWeight = 0.6;
constexpr double kLostCellWeight = 0.08;
// Hidden quests that do not count still steer a little: their terraforms change the board.
constexpr double kHiddenWeight = 0.1;

using Types = std::vector<const HexagonData*>;

bool IsOneOf(const HexagonData* type, const Types& types) {
    return type && std::find(types.begin(), types.end(), type) != types.end();
}

// The connected groups of cells whose hexes are of the types.
std::vector<std::vector<int>> Groups(const BotBoard& board, const Types& types) {
    std::vector<std::vector<int>> groups;
    std::vector<bool> seen(static_cast<std::size_t>(board.Size()), false);
    for (int start = 0; start < board.Size(); ++start) {
        if (seen[static_cast<std::size_t>(start)] || !IsOneOf(board.At(start).type, types)) continue;
        std::vector<int> group{start};
        seen[static_cast<std::size_t>(start)] = true;
        for (std::size_t next = 0; next < group.size(); ++next) {
            for (int around : board.Shape().neighbours[static_cast<std::size_t>(group[next])]) {
                if (around < 0 || seen[static_cast<std::size_t>(around)] || !IsOneOf(board.At(around).type, types))
                    continue;
                seen[static_cast<std::size_t>(around)] = true;
                group.push_back(around);
            }
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

bool OnEdge(const BotBoard& board, const std::vector<int>& group) {
    return std::any_of(group.begin(), group.end(),
                       [&](int cell) { return board.Shape().edge[static_cast<std::size_t>(cell)]; });
}

bool IsLine(const BotBoard& board, const std::vector<int>& group, const Types& types) {
    for (int cell : group) {
        int joined = 0;
        for (int around : board.Shape().neighbours[static_cast<std::size_t>(cell)])
            if (around >= 0 && IsOneOf(board.At(around).type, types)) ++joined;
        if (joined >= 3) return false;
    }
    return true;
}

// Share of the cells around the group (on the board, outside it) that hold one of the types.
double SurroundedShare(const BotBoard& board, const std::vector<int>& group, const Types& types) {
    int around = 0, held = 0;
    for (int cell : group) {
        for (int next : board.Shape().neighbours[static_cast<std::size_t>(cell)]) {
            if (next < 0 || std::find(group.begin(), group.end(), next) != group.end()) continue;
            ++around;
            if (IsOneOf(board.At(next).type, types)) ++held;
        }
    }
    return around == 0 ? 1.0 : static_cast<double>(held) / around;
}

double PlacementProgress(const Quest& quest, const QuestData_Placement& placement, const BotBoard& board) {
    if (placement.FillAll()) return board.Fill();
    if (quest.Size() <= 0) return 1.0;
    return std::min(1.0, static_cast<double>(board.CountOf(placement.HexType())) / quest.Size());
}

double TerraformerProgress(const Quest& quest, const QuestData_Terraformer& terraformer, const BotBoard& board) {
    const Types& types = terraformer.ContiguousRequired();
    const double size = std::max(1, quest.Size());
    double best = 0.0;
    for (const std::vector<int>& group : Groups(board, types)) {
        const double n = static_cast<double>(group.size());
        double progress = 0.0;
        switch (terraformer.EdgeType()) {
        case EdgeTerraformerTypes::IGNORE:
            if (terraformer.AdjacentsRequired().empty()) {
                progress = n / size;
            } else {
                int touching = 0;
                for (int cell : group) {
                    for (int around : board.Shape().neighbours[static_cast<std::size_t>(cell)]) {
                        if (around >= 0 && IsOneOf(board.At(around).type, terraformer.AdjacentsRequired())) {
                            ++touching;
                            break;
                        }
                    }
                }
                // The group itself is half the way; the touching hexes are the rest.
                progress = std::max(touching / size, 0.3 * std::min(1.0, n / size));
            }
            break;
        case EdgeTerraformerTypes::NONE: {
            if (OnEdge(board, group)) break;
            const double grown = std::min(1.0, n / size);
            const double share = SurroundedShare(board, group, terraformer.SurroundedRequired());
            progress = grown >= 1.0 && share >= 1.0 ? 1.0 : 0.45 * grown + 0.45 * grown * share;
            break;
        }
        case EdgeTerraformerTypes::MIN_ONE: {
            const bool shaped = !terraformer.InLine() || IsLine(board, group, types);
            if (!shaped) break;
            progress = OnEdge(board, group) ? n / size : 0.5 * std::min(1.0, n / size);
            break;
        }
        case EdgeTerraformerTypes::MAJORITY:
        case EdgeTerraformerTypes::ALL:
            break;
        }
        best = std::max(best, std::min(1.0, progress));
    }
    return best;
}

// How many cells are still to be laid on the cheapest path of the type from
// the start cell to the end cell that never turns by more than 60 degrees.
int CellsToLay(const QuestData_Pathfinder& pathfinder, const BotBoard& board, int start, int end) {
    const int unreachable = std::numeric_limits<int>::max();
    const auto& shape = board.Shape();
    std::vector<int> cost(static_cast<std::size_t>(board.Size()) * 6, unreachable);
    std::deque<std::pair<int, int>> open; // (cell, direction it was entered by)
    auto enter = [&](int cell, int direction, int base, bool front) {
        const BotBoard::Cell& at = board.At(cell);
        int step = 0;
        if (at.type == pathfinder.HexType() && !at.replaceable)
            step = 0;
        else if (at.available)
            step = 1;
        else
            return;
        int& known = cost[static_cast<std::size_t>(cell) * 6 + static_cast<std::size_t>(direction)];
        if (base + step >= known) return;
        known = base + step;
        if (step == 0 && front)
            open.emplace_front(cell, direction);
        else
            open.emplace_back(cell, direction);
    };
    for (int d = 0; d < 6; ++d) {
        int next = shape.neighbours[static_cast<std::size_t>(start)][static_cast<std::size_t>(d)];
        if (next >= 0 && next != start) enter(next, d, 0, true);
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
            int next = shape.neighbours[static_cast<std::size_t>(cell)][static_cast<std::size_t>(d)];
            if (next >= 0 && next != start) enter(next, d, here, true);
        }
    }
    return best;
}

double PathfinderProgress(const QuestData_Pathfinder& pathfinder, const BotBoard& board) {
    int start = -1, end = -1;
    for (int cell = 0; cell < board.Size(); ++cell) {
        const PathfinderTypes mark = board.Shape().pathfinder[static_cast<std::size_t>(cell)];
        if (mark == PathfinderTypes::Start && board.At(cell).type == pathfinder.HexType()) start = cell;
        if (mark == PathfinderTypes::End) end = cell;
    }
    if (start < 0 || end < 0) return 0.0;
    const int left = CellsToLay(pathfinder, board, start, end);
    if (left == std::numeric_limits<int>::max()) return 0.0;
    if (left == 0) return 1.0;
    const Coordinates a = board.Shape().coords[static_cast<std::size_t>(start)];
    const Coordinates b = board.Shape().coords[static_cast<std::size_t>(end)];
    const int distance = (std::abs(a.X - b.X) + std::abs(a.Y - b.Y) + std::abs(a.Z - b.Z)) / 2;
    return std::max(0.0, 0.95 * (1.0 - static_cast<double>(left) / (distance + 1)));
}

} // namespace

BotEstimate::BotEstimate(const LevelData& level, bool hiddenQuestsCount)
    : m_Level(level), m_HiddenQuestsCount(hiddenQuestsCount), m_Met(level.Quests().size(), false) {}

double BotEstimate::Progress(const Quest& quest, const BotBoard& board) {
    if (const QuestData_Placement* placement = quest.PlacementQuestData())
        return PlacementProgress(quest, *placement, board);
    if (const QuestData_Terraformer* terraformer = quest.TerraformerQuestData())
        return TerraformerProgress(quest, *terraformer, board);
    if (const QuestData_Pathfinder* pathfinder = quest.PathfinderQuestData())
        return PathfinderProgress(*pathfinder, board);
    return 0.0;
}

double BotEstimate::Weight(const Quest& quest) const {
    if (!quest.IsHidden()) return 1.0;
    // In a tutorial a hidden quest counts from the start, whatever the board.
    return m_HiddenQuestsCount ? 0.0 : kHiddenWeight;
}

double BotEstimate::Value(const BotBoard& board) const {
    return kFillWeight * board.Fill() - kLostCellWeight * LostCells(board) + QuestValue(board);
}

double BotEstimate::QuestValue(const BotBoard& board) const {
    double value = 0.0;
    const auto& quests = m_Level.Quests();
    for (std::size_t i = 0; i < quests.size(); ++i) {
        if (i < m_Met.size() && m_Met[i]) continue;
        const double progress = Progress(quests[i], board);
        value += Weight(quests[i]) * (progress + (progress >= 1.0 ? kMetBonus : 0.0));
    }
    return value;
}

double BotEstimate::LostCells(const BotBoard& board) const {
    if (m_SmallestTile <= 1) return 0.0;
    int lost = 0;
    std::vector<bool> seen(static_cast<std::size_t>(board.Size()), false);
    for (int start = 0; start < board.Size(); ++start) {
        const BotBoard::Cell& cell = board.At(start);
        if (seen[static_cast<std::size_t>(start)] || !cell.available || cell.replaceable) continue;
        std::vector<int> hole{start};
        seen[static_cast<std::size_t>(start)] = true;
        for (std::size_t next = 0; next < hole.size(); ++next) {
            for (int around : board.Shape().neighbours[static_cast<std::size_t>(hole[next])]) {
                if (around < 0 || seen[static_cast<std::size_t>(around)]) continue;
                const BotBoard::Cell& other = board.At(around);
                if (!other.available || other.replaceable) continue;
                seen[static_cast<std::size_t>(around)] = true;
                hole.push_back(around);
            }
        }
        if (static_cast<int>(hole.size()) < m_SmallestTile) lost += static_cast<int>(hole.size());
    }
    return lost;
}

} // namespace quillmere
