#pragma once

#include <string>

#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "board/HexLayout.h"
#include "engine/Runtime.h"

namespace quillmere::testing {

// A board of empty cells in a row, (0, 0, 0), (1, -1, 0) and so on, stepped
// until it has been set up (which raises GridSetup); null when it never was.
inline GridManager* RowOfCells(engine::Runtime& runtime, int cells, float frameSeconds) {
    engine::GameObject& board = runtime.CreateObject("Board");
    board.AddComponent<GridManager>();
    const HexLayout layout{false, 1.0f};
    for (int i = 0; i < cells; ++i) {
        engine::GameObject& cell = board.CreateChild("GridSlot " + std::to_string(i));
        cell.GetTransform().SetLocalPosition(layout.ToWorld({i, -i, 0}));
        cell.AddComponent<GridSlot>();
    }
    const bool setUp = runtime.StepUntil([] { return GridManager::Instance() && GridManager::Instance()->IsSetUp(); },
                                         30, frameSeconds);
    return setUp ? GridManager::Instance() : nullptr;
}

} // namespace quillmere::testing
