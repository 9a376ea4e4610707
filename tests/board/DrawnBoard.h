#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "board/Hexagon.h"
#include "board/SlotSet.h"
#include "content/BoardDrawing.h"
#include "core/EventsManager.h"
#include "core/HexagonData.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "rules/Coordinates.h"

namespace quillmere::testing {

// A headless board drawn as text, pointy-topped: the bottom row's first cell
// is (0, 0, 0), X rises and Y falls along a row, each row up lowers Z by one.
// '.' is an empty cell, '#' an obstacle, 'g', 'w', 'r' and 'f' cells holding
// grass, water, road and forest, 'S' and 'E' the start and end cells of a
// road, both holding road.
class DrawnBoard : public ::testing::Test {
protected:
    DrawnBoard() {
        EventsManager::ClearAllForTests();
        for (auto [type, name] : {std::pair{&grass, "Grass"}, {&water, "Water"}, {&road, "Road"}, {&forest, "Forest"}})
            type->hexName = name;
    }
    ~DrawnBoard() override { EventsManager::ClearAllForTests(); }

    GridManager& Build(std::string_view drawing) {
        BoardLegend legend{{'.', {}},
                           {'#', {true, PathfinderTypes::None, nullptr}},
                           {'g', {false, PathfinderTypes::None, &grass}},
                           {'w', {false, PathfinderTypes::None, &water}},
                           {'r', {false, PathfinderTypes::None, &road}},
                           {'f', {false, PathfinderTypes::None, &forest}},
                           {'S', {false, PathfinderTypes::Start, &road}},
                           {'E', {false, PathfinderTypes::End, &road}}};
        std::vector<ContentProblem> problems;
        LevelBoard board = BoardDrawing::Read(drawing, false, legend, {"test board", 1, 1}, problems);
        EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front().ToString());
        engine::GameObject& root = runtime.CreateObject("Board");
        grid = &root.AddComponent<GridManager>();
        for (const BoardCell& drawn : board.cells) {
            engine::GameObject& object = root.CreateChild("Cell " + drawn.coords.ToString());
            object.GetTransform().SetLocalPosition(drawn.position);
            GridSlot& cell = object.AddComponent<GridSlot>();
            cell.isObstacle = drawn.isObstacle;
            cell.pathfinderType = drawn.pathfinderType;
            if (drawn.startingHex) NewHex(cell, *drawn.startingHex);
        }
        EXPECT_TRUE(runtime.StepUntil([this] { return grid->IsSetUp(); }, 60));
        return *grid;
    }

    GridSlot& At(Coordinates coords) const {
        GridSlot* cell = grid->SlotAt(coords);
        EXPECT_NE(cell, nullptr) << "no cell at " << coords.ToString();
        return *cell;
    }

    // A hex piece of the type as a child of the cell (not yet set on it):
    // the piece template dressed for the type when one is given, else a bare piece.
    Hexagon& NewHex(GridSlot& cell, const HexagonData& type) {
        if (const engine::Template* piece = runtime.Templates().Find(pieceTemplate)) {
            Hexagon& hex = *runtime.Instantiate(*piece, &cell.GetTransform()).GetComponent<Hexagon>();
            std::vector<int> spawnedHexsIndex;
            hex.Init(&type, spawnedHexsIndex);
            return hex;
        }
        Hexagon& hex = cell.GetGameObject().CreateChild("Hex " + type.HexName()).AddComponent<Hexagon>();
        hex.SetData(&type);
        return hex;
    }

    // Puts a hex of the type on the cell.
    Hexagon& Put(Coordinates coords, const HexagonData& type) {
        GridSlot& cell = At(coords);
        Hexagon& hex = NewHex(cell, type);
        cell.SetHex(&hex);
        return hex;
    }

    static std::vector<std::string> Names(const std::vector<GridSlot*>& cells) {
        std::vector<std::string> names;
        for (const GridSlot* cell : cells) names.push_back(cell->coords.ToString());
        return names;
    }
    static std::vector<std::string> Names(const SlotSet& cells) { return Names(cells.Cells()); }

    engine::Runtime runtime;
    // The template that dresses the hexes, when registered.
    std::string pieceTemplate;
    GridManager* grid = nullptr;
    HexagonData grass, water, road, forest;
};

} // namespace quillmere::testing
