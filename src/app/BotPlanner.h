#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/BotMove.h"

namespace engine {
class Random;
}

namespace quillmere {

class BotBoard;
class BotEstimate;
class Tile;

// Chooses the bot's next placement among the offered tiles. `Greedy` takes
// the placement whose board the estimate values most and settles near-ties
// by looking one more placement ahead with the tiles on offer; `Random` takes
// any placement that fits. Ties are broken with the bot's own seeded dice.
class BotPlanner {
public:
    enum class Strategy { Greedy, Random };

    static std::optional<Strategy> StrategyNamed(std::string_view name);

    BotPlanner(Strategy strategy, engine::Random& dice) : m_Strategy(strategy), m_Dice(dice) {}

    // Every placement of the offered tiles that fits, with the turns allowed;
    // placements that lay the same types on the same cells are listed once.
    static std::vector<BotMove> Moves(const BotBoard& board, const std::vector<Tile*>& offer,
                                      const std::vector<int>& turns);

    std::optional<BotMove> Choose(const BotBoard& board, const std::vector<Tile*>& offer, const std::vector<int>& turns,
                                  const BotEstimate& estimate);

    // What the chosen placement was worth, and the board before it, as the estimate saw them.
    double ChosenValue() const { return m_ChosenValue; }
    double BoardValue() const { return m_BoardValue; }

private:
    double LookAhead(const BotBoard& after, const std::vector<Tile*>& offer, const std::vector<int>& turns,
                     const BotEstimate& estimate) const;

    Strategy m_Strategy;
    engine::Random& m_Dice;
    double m_ChosenValue = 0.0;
    double m_BoardValue = 0.0;
};

} // namespace quillmere
