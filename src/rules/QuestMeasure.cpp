/*
 * Turns a board and a quest rule into a progress value. Placement and the path's ends come from
 * the board's index lists, while the path itself and the group tests are left to BoardRules.
 * Terraformer walks the groups and lets MeasureGroup work on one shared progress until a group
 * completes the quest.
 */
#include "rules/QuestMeasure.h"

#include <algorithm>
#include <cstdint>

#include "rules/BoardRules.h"

namespace quillmere {

namespace {

float Ratio(std::size_t count, int size) {
    return static_cast<float>(count) / static_cast<float>(size);
}

} // namespace

float QuestMeasure::Placement(const BoardModel& board, const QuestRule& quest) {
    if (quest.fillAll) return board.OccupiedGridPercentage();
    const std::vector<int>* list = board.Indexed(quest.type);
    return list ? Ratio(list->size(), quest.size) : 0.0f;
}

void QuestMeasure::PathEnds(const BoardModel& board, const QuestRule& quest, int& start, int& end) {
    start = end = -1;
    const std::vector<int>* list = board.Indexed(quest.type);
    if (!list) return;
    for (int cell : *list) {
        if (board.Mark(cell) == PathfinderTypes::Start)
            start = cell;
        else if (board.Mark(cell) == PathfinderTypes::End)
            end = cell;
        // Stopping here fixes which cells count: marks listed as Start a, Start b, End c give b
        // and c, and later ones are not read.
        if (start >= 0 && end >= 0) return;
    }
}

float QuestMeasure::Path(const BoardModel& board, const QuestRule& quest, std::vector<int>* path) {
    int start = -1, end = -1;
    PathEnds(board, quest, start, end);
    // The search reads the end's type at every step, so both ends need a hex.
    if (start < 0 || end < 0 || !board.TypeAt(start) || !board.TypeAt(end)) return 0.0f;
    std::vector<int> found = BoardRules::Path(board, start, end);
    // A search result without the end cell counts as no path, and `path` then keeps its old
    // content.
    if (std::find(found.begin(), found.end(), end) == found.end()) return 0.0f;
    if (path) *path = std::move(found);
    return 1.0f;
}

float QuestMeasure::Terraformer(const BoardModel& board, const QuestRule& quest, std::vector<int>& completing) {
    float progress = 0.0f;
    ForEachGroup(board, quest, [&](std::vector<int>& group) {
        if (!MeasureGroup(board, quest, group, progress)) return false;
        // The group may be moved away only because returning true ends the walk; after false,
        // ForEachGroup still needs its cells to remove them from the candidates.
        completing = std::move(group);
        return true;
    });
    return progress;
}

bool QuestMeasure::MeasureGroup(const BoardModel& board, const QuestRule& quest, const std::vector<int>& group,
                                float& progress) {
    const std::size_t n = group.size();
    const bool bigEnough = static_cast<std::int64_t>(n) >= quest.size;
    switch (quest.edge) {
    case EdgeTerraformerTypes::IGNORE:
        if (!quest.adjacents.empty()) {
            // Touching hexes may count past the size; the measure keeps that value.
            const int touching = BoardRules::AdjacentCount(board, group, quest.adjacents);
            // Six touching hexes for a size of 4 give 1.5, yet the group itself must also reach
            // the size to complete the quest.
            progress = std::max(progress, Ratio(static_cast<std::size_t>(touching), quest.size));
            return bigEnough && progress >= 1.0f;
        }
        break;
    case EdgeTerraformerTypes::NONE:
        if (!bigEnough) {
            // This rule knows no partial progress: the value stays 0 until a group completes the
            // quest.
            progress = 0.0f;
            return false;
        }
        if (!BoardRules::Surrounded(board, group, quest.surrounded) || BoardRules::OnEdge(board, group)) return false;
        progress = 1.0f;
        return true;
    case EdgeTerraformerTypes::MIN_ONE:
    case EdgeTerraformerTypes::MAJORITY:
    case EdgeTerraformerTypes::ALL:
        if (!BoardRules::EdgeHolds(quest.edge, board, group) ||
            (quest.inLine && !BoardRules::IsLine(board, group, quest.contiguous)))
            return false;
        break;
    }
    if (!bigEnough) {
        // The best group so far counts: 3 hexes for a size of 5 give 0.6, and a later group of 2
        // leaves that standing.
        progress = std::max(progress, Ratio(n, quest.size));
        return false;
    }
    progress = 1.0f;
    return true;
}

} // namespace quillmere
