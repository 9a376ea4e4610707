/*
 * Builds a playable grid from text and changes its hexes the way a quest test needs. The
 * constructor reads the drawing into a LevelBoard, has LevelScene build it and steps the runtime
 * until the grid is set up. The coordinate form of Place does the real work, and the other two
 * forms turn their input into a coordinate list and call it. Place and Undo finish by updating the
 * grid and then the quests, while SetHexes stops before both.
 */
#include "QuestBoard.h"

#include <gtest/gtest.h>

#include "board/GridManager.h"
#include "board/Hexagon.h"
#include "content/BoardDrawing.h"
#include "content/LevelScene.h"
#include "core/TemplateRef.h"
#include "engine/GameObject.h"
#include "quests/QuestManager.h"

namespace quillmere::testing {

QuestBoard::QuestBoard(engine::Runtime& runtime, std::string_view drawing, const BoardLegend& legend, bool flatCoords)
    : m_Runtime(runtime) {
    // A copy takes the defaults, and try_emplace keeps whatever the caller's legend already says
    // for '.' or '#'.
    BoardLegend full = legend;
    full.try_emplace('.', BoardLegendEntry{});
    full.try_emplace('#', BoardLegendEntry{true, PathfinderTypes::None, nullptr});
    std::vector<ContentProblem> problems;
    LevelBoard board = BoardDrawing::Read(drawing, flatCoords, full, {"test board", 1, 1}, problems);
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front().message);

    m_Grid = LevelScene::BuildBoard(runtime, board, TemplateRef{}).GetComponent<GridManager>();
    // Setup happens during runtime steps, so the board is not ready before this wait; after 60
    // steps without it the test is marked failed.
    EXPECT_TRUE(runtime.StepUntil([this] { return m_Grid->IsSetUp(); }, 60));
}

GridSlot& QuestBoard::At(Coordinates coords) const {
    GridSlot* cell = m_Grid->SlotAt(coords);
    EXPECT_NE(cell, nullptr) << "no cell at " << coords.ToString();
    return *cell;
}

Hexagon& QuestBoard::MakeHex(GridSlot& cell, const HexagonData* type) {
    engine::GameObject& object = cell.GetGameObject().CreateChild("Hex");
    Hexagon& hex = object.AddComponent<Hexagon>();
    hex.SetData(type);
    return hex;
}

std::vector<GridSlot*> QuestBoard::SetHexes(const std::vector<std::pair<Coordinates, const HexagonData*>>& hexes) {
    std::vector<GridSlot*> cells;
    for (const auto& [coords, type] : hexes) {
        GridSlot& cell = At(coords);
        cell.SetHex(&MakeHex(cell, type));
        cells.push_back(&cell);
    }
    return cells;
}

std::vector<GridSlot*> QuestBoard::Place(const std::vector<std::pair<Coordinates, const HexagonData*>>& hexes) {
    std::vector<GridSlot*> cells = SetHexes(hexes);
    m_Grid->UpdateGrid(cells, true, false);
    QuestManager::UpdateQuests(cells, true);
    return cells;
}

std::vector<GridSlot*> QuestBoard::Place(const std::vector<Coordinates>& cells, const HexagonData& type) {
    std::vector<std::pair<Coordinates, const HexagonData*>> hexes;
    for (const Coordinates& coords : cells) hexes.emplace_back(coords, &type);
    return Place(hexes);
}

std::vector<GridSlot*> QuestBoard::Place(std::string_view painting, const std::map<char, const HexagonData*>& paints) {
    BoardLegend legend;
    // Unlike on the board, '#' means nothing here, so a painting can repeat the board's obstacles
    // without touching them.
    legend.emplace('.', BoardLegendEntry{});
    legend.emplace('#', BoardLegendEntry{});
    for (const auto& [symbol, type] : paints)
        legend.emplace(symbol, BoardLegendEntry{false, PathfinderTypes::None, type});
    std::vector<ContentProblem> problems;
    LevelBoard drawn = BoardDrawing::Read(painting, m_Grid->flatCoords, legend, {"test painting", 1, 1}, problems);
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front().message);
    std::vector<std::pair<Coordinates, const HexagonData*>> hexes;
    for (const BoardCell& cell : drawn.cells)
        if (cell.startingHex) hexes.emplace_back(cell.coords, cell.startingHex);
    return Place(hexes);
}

void QuestBoard::Undo(const std::vector<GridSlot*>& cells) {
    // The hexes are destroyed at once, before the two updates, so both see the cells already
    // cleared. Cells with no hex are passed over.
    for (GridSlot* cell : cells)
        if (Hexagon* hex = cell->Hex()) m_Runtime.DestroyImmediate(hex->GetGameObject());
    m_Grid->UpdateGrid(cells, true, true);
    QuestManager::UpdateQuests(cells, false);
}

} // namespace quillmere::testing
