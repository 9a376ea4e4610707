/*
 * Picks a placement by playing each possible one on a copy of the level and valuing the result
 * with the estimate. Choose ranks the moves by that value, then lets LookAhead settle the leading
 * few that lie close together. The dice are shared by reference, so each call moves them on and
 * the order of calls affects later choices.
 */
#include "app/BotPlanner.h"

#include <algorithm>

#include "app/BotEstimate.h"
#include "engine/Random.h"

namespace quillmere {

namespace {

// Placements within this much of the best one are looked at one step further.
constexpr double kNearTie = 0.05;
constexpr std::size_t kMostLookedAhead = 4;
// What a placement one step ahead adds to the value of the first.
constexpr double kAheadShare = 0.3;

LevelModel After(const LevelModel& level, const PlacementMove& move) {
    LevelModel after = level;
    after.Place(move);
    return after;
}

} // namespace

std::optional<BotPlanner::Strategy> BotPlanner::StrategyNamed(std::string_view name) {
    if (name == "greedy") return Strategy::Greedy;
    if (name == "random") return Strategy::Random;
    if (name == "search") return Strategy::Search;
    return std::nullopt;
}

double BotPlanner::LookAhead(const LevelModel& after, const std::vector<int>& turns,
                             const BotEstimate& estimate) const {
    // Starting from the level as it stands means a dead end, or follow-ups that are all worse,
    // costs the first placement nothing.
    double best = estimate.Value(after);
    for (const PlacementMove& next : after.Moves(turns)) best = std::max(best, estimate.Value(After(after, next)));
    return best;
}

std::optional<PlacementMove> BotPlanner::Choose(const LevelModel& level, const std::vector<int>& turns,
                                                const BotEstimate& estimate) {
    std::vector<PlacementMove> moves = level.Moves(turns);
    // Returning here leaves ChosenValue and BoardValue as the previous call set them.
    if (moves.empty()) return std::nullopt;
    m_BoardValue = estimate.Value(level);
    if (m_Strategy == Strategy::Random) {
        const PlacementMove move = moves[static_cast<std::size_t>(m_Dice.Range(0, static_cast<int>(moves.size())))];
        m_ChosenValue = estimate.Value(After(level, move));
        return move;
    }
    std::vector<std::pair<double, std::size_t>> ranked;
    for (std::size_t i = 0; i < moves.size(); ++i) ranked.emplace_back(estimate.Value(After(level, moves[i])), i);
    // Equal values in a shuffled order, so the dice settle ties.
    for (std::size_t i = ranked.size(); i > 1; --i)
        std::swap(ranked[i - 1], ranked[static_cast<std::size_t>(m_Dice.Range(0, static_cast<int>(i)))]);
    // The sort must be stable, or the shuffled order of equal values would be lost.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::size_t chosen = ranked.front().second;
    m_ChosenValue = ranked.front().first;
    double bestTotal = -1e300;
    for (std::size_t i = 0; i < ranked.size() && i < kMostLookedAhead; ++i) {
        // The list is sorted downwards, so no later move can be near enough either.
        if (ranked[i].first < ranked.front().first - kNearTie) break;
        const double ahead = LookAhead(After(level, moves[ranked[i].second]), turns, estimate);
        // For example, 2.00 with 2.50 ahead totals 2.15, while 1.97 with 2.80 ahead totals about
        // 2.22 and wins; ChosenValue then reports 1.97, without the share from ahead.
        const double total = ranked[i].first + kAheadShare * std::max(0.0, ahead - ranked[i].first);
        if (total > bestTotal) {
            bestTotal = total;
            chosen = ranked[i].second;
            m_ChosenValue = ranked[i].first;
        }
    }
    return moves[chosen];
}

} // namespace quillmere
