#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "content/BoardDrawing.h"
#include "content/LevelModelBuilder.h"
#include "core/HexagonData.h"
#include "core/HexagonDatabase.h"
#include "core/TileData.h"
#include "rules/LevelModel.h"
#include "tiles/SupplyPool.h"
#include "tiles/Tile.h"

namespace quillmere::testing {

// Boards of the rules' model drawn as text, pointy-topped: the bottom row's
// first cell is (0, 0, 0), X rises and Y falls along a row, each row up
// lowers Z by one. '.' is an empty cell, '#' an obstacle, 'g', 'w', 'r', 'f'
// cells holding grass, water, road and forest, 's' snow (which may be
// covered), 'S' and 'E' the start and end cells of a road, both holding road.
class DrawnModel : public ::testing::Test {
protected:
    DrawnModel() {
        for (auto [type, name] :
             {std::pair{&grass, "Grass"}, {&water, "Water"}, {&road, "Road"}, {&forest, "Forest"}, {&snow, "Snow"}}) {
            type->hexName = name;
            types.hexDatas.push_back(type);
        }
        snow.isReplaceable = true;
        single.tileName = "Single";
        single.hexOffsets = {{0, 0, 0}};
        single.hexCount = 1;
        pair.tileName = "Pair";
        pair.hexOffsets = {{0, 0, 0}, {1, -1, 0}};
        pair.hexCount = 2;
    }

    BoardModel Board(std::string_view drawing) {
        BoardLegend legend{{'.', {}},
                           {'#', {true, PathfinderTypes::None, nullptr}},
                           {'g', {false, PathfinderTypes::None, &grass}},
                           {'w', {false, PathfinderTypes::None, &water}},
                           {'r', {false, PathfinderTypes::None, &road}},
                           {'f', {false, PathfinderTypes::None, &forest}},
                           {'s', {false, PathfinderTypes::None, &snow}},
                           {'S', {false, PathfinderTypes::Start, &road}},
                           {'E', {false, PathfinderTypes::End, &road}}};
        std::vector<ContentProblem> problems;
        LevelBoard board = BoardDrawing::Read(drawing, false, legend, {"test board", 1, 1}, problems);
        EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front().ToString());
        return LevelModelBuilder::BoardOf(board, types);
    }

    // A puzzle level over the board: it offers the tiles in order, three at a time.
    LevelModel Level(std::string_view drawing, std::vector<QuestRule> quests, std::vector<Tile*> offer,
                     GameModes mode = GameModes::Puzzle) {
        std::vector<TilePoolItem> pool;
        for (Tile* tile : offer) pool.push_back({std::make_unique<Tile>(tile->TileData(), tile->HexagonDatas()), 1.0f});
        LevelModel level(Board(drawing), std::move(quests), mode, {},
                         SupplyPool::Model(pool, mode, TileSelectionType::REFRESH, 3, 1));
        level.Start();
        return level;
    }

    static QuestRule Placement(HexType type, int size) {
        QuestRule quest;
        quest.kind = QuestRule::Kind::Placement;
        quest.type = type;
        quest.size = size;
        return quest;
    }

    int Cell(const BoardModel& board, Coordinates coords) const {
        const int cell = board.IndexOf(coords);
        EXPECT_GE(cell, 0) << "no cell at " << coords.ToString();
        return cell;
    }

    HexagonData grass, water, road, forest, snow;
    HexagonDatabase types;
    TileData single, pair;
};

} // namespace quillmere::testing
