#pragma once

#include <algorithm>
#include <vector>

#include "rules/BoardModel.h"
#include "rules/BoardRules.h"
#include "rules/QuestRule.h"

namespace quillmere {

// The quests' measures over a board and its quest index: a progress that
// reaches 1 when the quest is met. The game's quest service and the level
// model both measure through these.
class QuestMeasure {
public:
    QuestMeasure() = delete;

    // The index list's length over the size, or the board's filled share.
    static float Placement(const BoardModel& board, const QuestRule& quest);
    // 1 when the index's start and end cells of the type are joined; the path, start first, goes to `path`.
    static float Path(const BoardModel& board, const QuestRule& quest, std::vector<int>* path = nullptr);
    // The best group's measure under the quest's edge rule; when it completes
    // the quest, `completing` holds that group.
    static float Terraformer(const BoardModel& board, const QuestRule& quest, std::vector<int>& completing);

    // The path quest's start and end cells as its measure takes them from the
    // quest index: read in order until both are seen, the latest of each
    // kind; -1 for one not listed.
    static void PathEnds(const BoardModel& board, const QuestRule& quest, int& start, int& end);
    // The groups a terraformer quest is measured on, in the measure's order:
    // each grown from the first listed hex of its types not yet in a group.
    // `visit(group)` returns true to stop.
    template <class Visit>
    static void ForEachGroup(const BoardModel& board, const QuestRule& quest, Visit&& visit);

private:
    static bool MeasureGroup(const BoardModel& board, const QuestRule& quest, const std::vector<int>& group,
                             float& progress);
};

template <class Visit>
void QuestMeasure::ForEachGroup(const BoardModel& board, const QuestRule& quest, Visit&& visit) {
    std::vector<int> candidates;
    for (HexType type : quest.contiguous)
        if (const std::vector<int>* list = board.Indexed(type))
            candidates.insert(candidates.end(), list->begin(), list->end());
    while (!candidates.empty()) {
        // The first candidate always belongs to its group, so every round takes one away.
        std::vector<int> group;
        BoardRules::Region(board, candidates.front(), quest.contiguous, group);
        if (visit(group)) return;
        for (int cell : group)
            if (auto found = std::find(candidates.begin(), candidates.end(), cell); found != candidates.end())
                candidates.erase(found);
    }
}

} // namespace quillmere
