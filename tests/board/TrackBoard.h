#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "board/HexLayout.h"
#include "board/Hexagon.h"
#include "core/EventsManager.h"
#include "core/HexagonData.h"
#include "engine/HexPrismCollider.h"
#include "engine/Layers.h"
#include "engine/Runtime.h"

namespace quillmere {

// A pointy-topped board of rows for pawn, rail and cart tests: cells one unit
// apart with colliders on the "GridSlot" layer, and pieces put on them the
// way a placed tile puts them.
class TrackBoard : public ::testing::Test {
protected:
    void SetUp() override {
        EventsManager::ClearAllForTests();
        runtime.Templates().Register("Cap_Test", [](engine::GameObject&) {});
        for (HexagonData* type : {&road, &grass}) type->prefabs = {{TemplateRef{"Cap_Test"}, 1.0f}};
        road.hexName = "Road";
        grass.hexName = "Grass";
    }
    void TearDown() override { EventsManager::ClearAllForTests(); }

    // Rows of the given lengths, each starting alternately above-right and
    // above-left of the row below; the cells of one row are (X + i, Y - i, Z).
    GridManager& MakeRows(const std::vector<int>& lengths) {
        engine::GameObject& board = runtime.CreateObject("Board");
        GridManager& grid = board.AddComponent<GridManager>();
        int layer = engine::Layers::Current().NameToLayer("GridSlot");
        HexLayout layout{false, 1.0f};
        Coordinates first{0, 0, 0};
        for (std::size_t r = 0; r < lengths.size(); ++r) {
            if (r > 0)
                first = (r % 2 == 1) ? Coordinates{first.X + 1, first.Y, first.Z - 1}
                                     : Coordinates{first.X, first.Y + 1, first.Z - 1};
            for (int i = 0; i < lengths[r]; ++i) {
                Coordinates at{first.X + i, first.Y - i, first.Z};
                engine::GameObject& cell = board.CreateChild("GridSlot " + at.ToString());
                cell.GetTransform().SetLocalPosition(layout.ToWorld(at));
                cell.SetLayer(layer);
                cell.AddComponent<GridSlot>();
                cell.AddComponent<engine::HexPrismCollider>().SetCircumradius(layout.CellCircumradius());
            }
        }
        return grid;
    }

    // Runs the first frames until the board has derived its coordinates.
    void BuildBoard() {
        ASSERT_TRUE(
            runtime.StepUntil([] { return GridManager::Instance() && GridManager::Instance()->IsSetUp(); }, 30));
    }

    GridSlot& At(Coordinates at) {
        GridSlot* cell = GridManager::Instance()->SlotAt(at);
        EXPECT_NE(cell, nullptr) << at.ToString();
        return *cell;
    }

    // A piece of the type standing on the cell, as a placed tile leaves it.
    Hexagon& Put(GridSlot& cell, const HexagonData& type) {
        engine::GameObject& piece = cell.GetGameObject().CreateChild("Hex_" + type.HexName());
        Hexagon& hex = piece.AddComponent<Hexagon>();
        hex.data = &type;
        cell.SetHex(&hex);
        return hex;
    }

    engine::Runtime runtime;
    HexagonData road{"Road"}, grass{"Grass"};
};

} // namespace quillmere
