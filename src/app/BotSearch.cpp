/*
 * Searches a level in repeated beam passes, each twice as wide as the last, until a crown is
 * found, the budget is spent or the width would pass 65536. Every pass starts again from the same
 * level, but the best finished run and the count of tried placements carry over. Placements are
 * made on copies, so the start is left unchanged.
 */
#include "app/BotSearch.h"

#include <algorithm>
#include <unordered_set>

#include "app/BotEstimate.h"

namespace quillmere {

double BotSearch::Score(const LevelModel& finished) {
    // A crown adds 100 and each rank 10: crowned at rank 2, a run scores 120 plus its filled
    // share.
    return (finished.Crown() ? 100.0 : 0.0) + 10.0 * finished.Rank() + finished.Board().OccupiedGridPercentage();
}

BotSearch::Found BotSearch::Run(const LevelModel& start, Budget budget) {
    const auto began = std::chrono::steady_clock::now();
    m_Placements = budget.placements;
    m_Deadline = began + budget.time;
    m_Tried = 0;
    m_OutOfTime = false;
    Found best{{}, start, 0, 0.0, false};
    bool any = false;
    for (std::size_t width = 1; width <= (1u << 16); width *= 2) {
        const bool finished = Beam(start, width, best, any);
        if (!finished || (any && best.level.Crown())) break;
    }
    // No run finished within the budget, so the start itself is ended and returned with no steps.
    if (!any) {
        best.level = start;
        best.level.End();
    }
    best.tried = m_Tried;
    best.outOfTime = m_OutOfTime;
    best.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return best;
}

bool BotSearch::BudgetLeft() {
    // The count is checked before the clock, so a search that used up its placements is not marked
    // as out of time.
    if (m_Tried >= m_Placements) return false;
    m_OutOfTime = std::chrono::steady_clock::now() >= m_Deadline;
    return !m_OutOfTime;
}

bool BotSearch::Beam(const LevelModel& start, std::size_t width, Found& best, bool& any) {
    auto keep = [&](const Node& node) {
        if (!any || Score(node.level) > Score(best.level)) {
            best.steps = node.steps;
            best.level = node.level;
            any = true;
        }
    };
    std::vector<Node> beam{{start, {}, 0.0}};
    // The best `width` children, as a heap whose front is the least of them.
    auto worse = [](const Node& a, const Node& b) { return a.value > b.value; };
    while (!beam.empty()) {
        std::vector<Node> next;
        std::unordered_set<std::size_t> seen;
        for (const Node& node : beam) {
            const std::vector<PlacementMove> moves = node.level.Moves(m_Turns);
            if (moves.empty() || node.level.Placements() >= m_Cap) {
                Node ended = node;
                ended.level.End();
                keep(ended);
                continue;
            }
            for (const PlacementMove& move : moves) {
                if (!BudgetLeft()) return false;
                LevelModel after = node.level;
                after.Place(move);
                ++m_Tried;
                if (after.IsOver()) {
                    Node ended{std::move(after), node.steps, 0.0};
                    ended.steps.push_back({false, move});
                    keep(ended);
                    if (ended.level.Crown()) return true;
                    continue;
                }
                // Different orders of moves can reach the same level; only the first at each depth
                // is kept.
                if (!seen.insert(after.Hash()).second) continue;
                const double value = m_Estimate.Value(after);
                // A full beam takes a child only if it beats the least one kept. At width 2 with
                // values 5 and 3, another 3 is dropped and a 4 replaces the 3.
                if (next.size() >= width && value <= next.front().value) continue;
                Node child{std::move(after), node.steps, value};
                child.steps.push_back({false, move});
                if (next.size() >= width) {
                    std::pop_heap(next.begin(), next.end(), worse);
                    next.back() = std::move(child);
                } else {
                    next.push_back(std::move(child));
                }
                std::push_heap(next.begin(), next.end(), worse);
            }
        }
        // A heap is only partly ordered. Sorting makes the next depth expand the best levels
        // first, which counts when the budget ends midway.
        std::sort(next.begin(), next.end(), [](const Node& a, const Node& b) { return a.value > b.value; });
        beam = std::move(next);
    }
    return true;
}

} // namespace quillmere
