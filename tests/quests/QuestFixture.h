#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "LevelInPlay.h"
#include "QuestBoard.h"
#include "board/BoardSeams.h"
#include "board/GridManager.h"
#include "board/Hexagon.h"
#include "core/EventsManager.h"
#include "core/HexagonData.h"
#include "engine/Runtime.h"
#include "quests/QuestManager.h"
#include "quests/WeatherManager.h"

namespace quillmere::testing {

// A level with quests on a headless board: terrain types painted with one
// letter each (G grass, W water, S sand, F forest, R road), the level in play
// in the level flow, and a silent bus before and after each test.
class QuestFixture : public ::testing::Test {
protected:
    static constexpr std::size_t kMostQuests = 8;

    QuestFixture() {
        EventsManager::ClearAllForTests();
        level = std::make_unique<LevelInPlay>(runtime);
        level->level.quests.reserve(kMostQuests);
        const std::pair<HexagonData*, const char*> names[] = {
            {&grass, "Grass"}, {&water, "Water"}, {&sand, "Sand"}, {&forest, "Forest"}, {&road, "Road"}};
        for (auto [type, name] : names) {
            type->recordName = name;
            type->hexName = name;
        }
        paints = {{'G', &grass}, {'W', &water}, {'S', &sand}, {'F', &forest}, {'R', &road}};
    }
    ~QuestFixture() override {
        board.reset();
        level.reset();
        EventsManager::ClearAllForTests();
    }

    // The quests must be added before the board is built: the evaluation
    // takes them when the board has been set up.
    const Quest& AddQuest(const QuestData& data, std::int32_t size, bool hidden = false) {
        EXPECT_LT(level->level.quests.size(), kMostQuests) << "the quests would move";
        level->level.quests.emplace_back(&data, size, hidden);
        return level->level.quests.back();
    }
    const Quest& QuestAt(std::size_t index) const { return level->level.quests.at(index); }

    // Builds the board; its letters start the cells with hexes of those types.
    QuestBoard& Build(std::string_view drawing, BoardLegend legend = {}) {
        level->Select();
        for (const auto& [symbol, type] : paints)
            legend.try_emplace(symbol, BoardLegendEntry{false, PathfinderTypes::None, type});
        board = std::make_unique<QuestBoard>(runtime, drawing, legend);
        return *board;
    }

    std::vector<GridSlot*> Place(std::string_view painting) { return board->Place(painting, paints); }

    // The last progress reported for the quest (-1 when none was).
    float Last(const Quest& quest) const {
        std::vector<float> seen = level->ReportsFor(quest);
        return seen.empty() ? -1.0f : seen.back();
    }
    std::size_t ReportCount(const Quest& quest) const { return level->ReportsFor(quest).size(); }
    // The cells whose hexes have received a terraform: the groups of the completed quests.
    std::vector<GridSlot*> TerraformedCells() const {
        std::vector<GridSlot*> cells;
        for (const auto& [coords, cell] : board->Grid().Grid())
            if (const Hexagon* hex = cell->Hex(); hex && !hex->Terraforms().empty()) cells.push_back(cell);
        return cells;
    }

    engine::Runtime runtime;
    std::unique_ptr<LevelInPlay> level;
    std::unique_ptr<QuestBoard> board;
    HexagonData grass, water, sand, forest, road;
    std::map<char, const HexagonData*> paints;
};

} // namespace quillmere::testing
