#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "rules/LevelModel.h"

namespace engine {
class Random;
}

namespace quillmere {

class BotEstimate;

// Chooses the bot's next placement among the offered tiles, trying each on a
// copy of the level. `Greedy` takes the placement whose level the estimate
// values most and settles near-ties by looking one more placement ahead with
// the tiles the supply then offers; `Random` takes any placement that fits.
// Ties are broken with the bot's own seeded dice. (`Search` plans a whole
// run: BotSearch.)
class BotPlanner {
public:
    enum class Strategy { Greedy, Random, Search };

    static std::optional<Strategy> StrategyNamed(std::string_view name);

    BotPlanner(Strategy strategy, engine::Random& dice) : m_Strategy(strategy), m_Dice(dice) {}

    std::optional<PlacementMove> Choose(const LevelModel& level, const std::vector<int>& turns,
                                        const BotEstimate& estimate);

    // What the chosen placement was worth, and the level before it, as the estimate saw them.
    double ChosenValue() const { return m_ChosenValue; }
    double BoardValue() const { return m_BoardValue; }

private:
    double LookAhead(const LevelModel& after, const std::vector<int>& turns, const BotEstimate& estimate) const;

    Strategy m_Strategy;
    engine::Random& m_Dice;
    double m_ChosenValue = 0.0;
    double m_BoardValue = 0.0;
};

} // namespace quillmere
