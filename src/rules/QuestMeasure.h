#pragma once

#include <vector>

#include "rules/BoardModel.h"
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

private:
    static bool MeasureGroup(const BoardModel& board, const QuestRule& quest, const std::vector<int>& group,
                             float& progress);
};

} // namespace quillmere
