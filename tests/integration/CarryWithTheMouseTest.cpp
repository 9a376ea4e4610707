// A shipped level played with a mouse: the picked tile is carried under the
// pointer, and letting go over a cell lays the tile on that very cell.
#include <gtest/gtest.h>

#include <vector>

#include "MenuWithLevels.h"
#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "board/Hexagon.h"
#include "core/EventsManager.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "rules/Coordinates.h"
#include "tiles/TileController.h"
#include "tiles/TileManager.h"
#include "tiles/TilePlacement.h"

namespace quillmere {
namespace {

class CarryWithTheMouseTest : public testing::MenuWithLevels {
protected:
    void SetUp() override {
        MenuWithLevels::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(EnterLevel(0)); // one meadow hex at a time
        runtime->StepFrames(60);
        grid = GridManager::Instance();
        camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
    }

    engine::Input& Pointer() { return runtime->Get<engine::Input>(); }
    glm::vec2 OnScreen(const Coordinates& at) {
        GridSlot* cell = grid->SlotAt(at);
        EXPECT_NE(cell, nullptr) << at.ToString();
        const glm::vec3 point = camera->WorldToScreenPoint(cell ? cell->GetTransform().Position() : glm::vec3(0.0f));
        return {point.x, point.y};
    }
    void MouseDown(glm::vec2 at) {
        Pointer().FeedMousePosition(at);
        Pointer().FeedMouseButton(0, true);
        Pointer().FeedTouch(0, engine::TouchPhase::Began, at);
    }
    void MouseTo(glm::vec2 at) {
        Pointer().FeedMousePosition(at);
        Pointer().FeedTouch(0, engine::TouchPhase::Moved, at);
    }
    void MouseUp(glm::vec2 at) {
        Pointer().FeedMousePosition(at);
        Pointer().FeedTouch(0, engine::TouchPhase::Ended, at);
        Pointer().FeedMouseButton(0, false);
    }
    // Presses over the tray, picks the offered tile as a long press there does,
    // and moves the pointer on in even steps, a frame each.
    TileController* PickAndCarryTo(const std::vector<glm::vec2>& path) {
        const glm::vec2 tray{540.0f, 150.0f};
        MouseDown(tray);
        runtime->StepFrames(2);
        TilePlacement& driver = *TilePlacement::Instance();
        driver.OnTileSelected(*TileManager::Instance()->activeTiles.at(0));
        EXPECT_TRUE(driver.MouseCarried());
        glm::vec2 from = tray;
        for (glm::vec2 to : path) {
            for (int step = 1; step <= 10; ++step) {
                MouseTo(from + (to - from) * (static_cast<float>(step) / 10.0f));
                runtime->StepFrames(1);
            }
            from = to;
        }
        return driver.CurrentTile();
    }
    // The cell holding the placed tile's hex.
    Coordinates LaidOn(TileController& tile) {
        for (const auto& [coords, cell] : grid->Grid())
            if (cell->Hex() == tile.Hexes().front()) return coords;
        return Coordinates{99, 99, -198};
    }

    GridManager* grid = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(CarryWithTheMouseTest, TheTileLandsOnTheCellUnderThePointer) {
    // The first level's hexagon of cells: its nearest row's left end, the
    // middle row's right and left ends, the far row's middle, and the centre.
    const std::vector<Coordinates> cells{{0, 0, 0}, {4, -2, -2}, {0, 2, -2}, {3, 1, -4}, {2, 0, -2}};
    for (const Coordinates& at : cells) {
        SCOPED_TRACE(at.ToString());
        ASSERT_NE(grid->SlotAt(at), nullptr);
        TileController* tile = PickAndCarryTo({OnScreen(at)});
        ASSERT_NE(tile, nullptr);
        runtime->StepFrames(30);
        EXPECT_EQ(TilePlacement::Instance()->HoveredSlot(), grid->SlotAt(at)) << "the tile glides under the pointer";
        MouseUp(OnScreen(at));
        runtime->StepFrames(2);
        ASSERT_TRUE(tile->isPlaced());
        EXPECT_EQ(LaidOn(*tile), at);
        runtime->StepFrames(30);
    }
}

TEST_F(CarryWithTheMouseTest, ATileLetGoRightAfterThePointerMovedLandsWhereThePointerIsNow) {
    const Coordinates first{0, 0, 0}, second{2, 0, -2};
    TileController* tile = PickAndCarryTo({OnScreen(first)});
    ASSERT_NE(tile, nullptr);
    runtime->StepFrames(30);
    // Moved and let go within one frame, before the tile could glide.
    MouseTo(OnScreen(second));
    MouseUp(OnScreen(second));
    runtime->StepFrames(2);
    ASSERT_TRUE(tile->isPlaced());
    EXPECT_EQ(LaidOn(*tile), second);
    // It finishes its glide there.
    runtime->StepFrames(30);
    EXPECT_LT(glm::distance(tile->GetTransform().Position(), grid->SlotAt(second)->GetTransform().Position()), 0.01f);
}

TEST_F(CarryWithTheMouseTest, LettingGoOffTheBoardGivesTheTileBack) {
    std::size_t free = grid->AvailableSlots().size();
    bool placed = true;
    struct Heard {
        bool* placed;
        void End(bool p) { *placed = p; }
    } heard{&placed};
    EventsManager::EndPlacement.Add(&heard, &Heard::End);
    TileController* tile = PickAndCarryTo({OnScreen({0, 0, 0}), {540.0f, 100.0f}});
    ASSERT_NE(tile, nullptr);
    MouseUp({540.0f, 100.0f});
    runtime->StepFrames(2);
    EXPECT_FALSE(placed);
    EXPECT_EQ(grid->AvailableSlots().size(), free);
    EventsManager::EndPlacement.Remove(&heard, &Heard::End);
}

} // namespace
} // namespace quillmere
