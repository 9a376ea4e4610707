#pragma once

#include <cstdint>
#include <optional>

#include "rules/LevelModel.h"

namespace quillmere {

class Catalogue;
class HexagonDatabase;
class LevelData;
struct LevelBoard;
struct Weather;

// Builds a level's rules model from its content records alone: the drawn
// board, the quests, the weather and the tile list read by the game's reader.
class LevelModelBuilder {
public:
    LevelModelBuilder() = delete;

    static BoardModel BoardOf(const LevelBoard& board, const HexagonDatabase& types);
    static WeatherRule WeatherOf(const Weather& weather);
    // The level before its start (call Start), with the supply's dice seeded
    // so; none when the level has no drawn board.
    static std::optional<LevelModel> Build(const Catalogue& catalogue, const LevelData& level,
                                           std::uint32_t supplySeed);
};

} // namespace quillmere
