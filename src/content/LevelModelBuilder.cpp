/*
 * Translates a level's content records into the rules model without creating scene objects. Build
 * finds the drawn board, collects the quest rules and turns the tile list into a pool for the
 * supply, then joins these with BoardOf's cells and WeatherOf's rule in one LevelModel.
 */
#include "content/LevelModelBuilder.h"

#include "content/Catalogue.h"
#include "content/LevelBoard.h"
#include "core/HexagonData.h"
#include "core/HexagonDatabase.h"
#include "core/LevelData.h"
#include "core/WeatherData.h"
#include "tiles/SupplyPool.h"
#include "tiles/TileListParser.h"

namespace quillmere {

BoardModel LevelModelBuilder::BoardOf(const LevelBoard& board, const HexagonDatabase& types) {
    std::vector<BoardModel::CellStart> cells;
    for (const BoardCell& cell : board.cells)
        cells.push_back({cell.coords, cell.isObstacle, cell.pathfinderType, cell.startingHex});
    std::vector<HexType> replaceable;
    // Null entries of the database are skipped, and only types that report themselves replaceable
    // are passed on.
    for (const HexagonData* type : types.HexDatas())
        if (type && type->IsReplaceable()) replaceable.push_back(type);
    return BoardModel(cells, std::move(replaceable));
}

WeatherRule LevelModelBuilder::WeatherOf(const Weather& weather) {
    WeatherRule rule;
    // Without weather data the rule goes back before present is set. Otherwise the on and off
    // values come from the data record, the countdown from the level's own weather.
    if (!weather.data) return rule;
    rule.present = true;
    rule.off = weather.data->HexWeatherOff();
    rule.on = weather.data->HexWeatherOn();
    rule.countDown = weather.countDown;
    return rule;
}

std::optional<LevelModel> LevelModelBuilder::Build(const Catalogue& catalogue, const LevelData& level,
                                                   std::uint32_t supplySeed) {
    const LevelBoard* board = catalogue.BoardOf(level);
    // This must come before the board is dereferenced for BoardOf below.
    if (!board) return std::nullopt;
    std::vector<QuestRule> quests;
    for (const Quest& quest : level.Quests()) quests.push_back(quest.Rule());
    const std::vector<TilePoolItem> pool =
        TileListParser::Parse(level.LevelTilesCsv(), catalogue.Tiles(), catalogue.Hexes());
    SupplyModel supply = SupplyPool::Model(pool, level.Mode(), level.GetTileTypeSelection(),
                                           static_cast<int>(level.TileSelectionAmount()), supplySeed);
    return LevelModel(BoardOf(*board, catalogue.Hexes()), std::move(quests), level.Mode(), WeatherOf(level.Weather()),
                      std::move(supply));
}

} // namespace quillmere
