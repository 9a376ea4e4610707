#include "app/BotPlanner.h"

#include <algorithm>
#include <set>

#include "app/BotBoard.h"
#include "app/BotEstimate.h"
#include "core/TileData.h"
#include "engine/Random.h"
#include "tiles/ShapeFit.h"
#include "tiles/Tile.h"

namespace quillmere {

namespace {

// Placements within this much of the best one are looked at one step further.
constexpr double kNearTie = 0.05;
constexpr std::size_t kMostLookedAhead = 4;
// What a placement one step ahead adds to the value of the first.
constexpr double kAheadShare = 0.3;

std::optional<BotMove> Fit(const BotBoard& board, const Tile& tile, int pivot, int turns) {
    BotMove move;
    move.tile = &tile;
    move.pivot = board.Shape().coords[static_cast<std::size_t>(pivot)];
    move.turns = turns;
    const auto& offsets = tile.TileData().HexOffsets();
    const auto& types = tile.HexagonDatas();
    for (std::size_t k = 0; k < offsets.size(); ++k) {
        const Coordinates at = move.pivot + ShapeFit::Turn({offsets[k].x, offsets[k].y, offsets[k].z}, turns);
        const int cell = board.IndexOf(at);
        if (cell < 0 || !board.At(cell).available) return std::nullopt;
        move.hexes.emplace_back(cell, k < types.size() ? types[k] : nullptr);
    }
    return move;
}

BotBoard After(const BotBoard& board, const BotMove& move) {
    BotBoard after = board;
    after.Lay(move.hexes);
    return after;
}

} // namespace

std::optional<BotPlanner::Strategy> BotPlanner::StrategyNamed(std::string_view name) {
    if (name == "greedy") return Strategy::Greedy;
    if (name == "random") return Strategy::Random;
    return std::nullopt;
}

std::vector<BotMove> BotPlanner::Moves(const BotBoard& board, const std::vector<Tile*>& offer,
                                       const std::vector<int>& turns) {
    std::vector<BotMove> moves;
    std::set<std::vector<std::pair<int, const HexagonData*>>> seen;
    std::set<const Tile*> tried;
    for (const Tile* tile : offer) {
        if (!tile || !tried.insert(tile).second) continue;
        for (int pivot = 0; pivot < board.Size(); ++pivot) {
            if (!board.At(pivot).available) continue;
            for (int turn : turns) {
                std::optional<BotMove> move = Fit(board, *tile, pivot, turn);
                if (!move) continue;
                auto key = move->hexes;
                std::sort(key.begin(), key.end());
                if (seen.insert(std::move(key)).second) moves.push_back(std::move(*move));
            }
        }
    }
    return moves;
}

double BotPlanner::LookAhead(const BotBoard& after, const std::vector<Tile*>& offer, const std::vector<int>& turns,
                             const BotEstimate& estimate) const {
    double best = estimate.Value(after);
    for (const BotMove& next : Moves(after, offer, turns)) best = std::max(best, estimate.Value(After(after, next)));
    return best;
}

std::optional<BotMove> BotPlanner::Choose(const BotBoard& board, const std::vector<Tile*>& offer,
                                          const std::vector<int>& turns, const BotEstimate& estimate) {
    std::vector<BotMove> moves = Moves(board, offer, turns);
    if (moves.empty()) return std::nullopt;
    m_BoardValue = estimate.Value(board);
    if (m_Strategy == Strategy::Random) {
        BotMove& move = moves[static_cast<std::size_t>(m_Dice.Range(0, static_cast<int>(moves.size())))];
        m_ChosenValue = estimate.Value(After(board, move));
        return std::move(move);
    }
    std::vector<std::pair<double, std::size_t>> ranked;
    for (std::size_t i = 0; i < moves.size(); ++i) ranked.emplace_back(estimate.Value(After(board, moves[i])), i);
    // Equal values in a shuffled order, so the dice settle ties.
    for (std::size_t i = ranked.size(); i > 1; --i)
        std::swap(ranked[i - 1], ranked[static_cast<std::size_t>(m_Dice.Range(0, static_cast<int>(i)))]);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::size_t chosen = ranked.front().second;
    m_ChosenValue = ranked.front().first;
    double bestTotal = -1e300;
    for (std::size_t i = 0; i < ranked.size() && i < kMostLookedAhead; ++i) {
        if (ranked[i].first < ranked.front().first - kNearTie) break;
        const BotMove& move = moves[ranked[i].second];
        const double ahead = LookAhead(After(board, move), offer, turns, estimate);
        const double total = ranked[i].first + kAheadShare * std::max(0.0, ahead - ranked[i].first);
        if (total > bestTotal) {
            bestTotal = total;
            chosen = ranked[i].second;
            m_ChosenValue = ranked[i].first;
        }
    }
    return std::move(moves[chosen]);
}

} // namespace quillmere
