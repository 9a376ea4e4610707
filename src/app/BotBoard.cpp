/*
 * Flattens the game's board into arrays that the bot can copy and change. Read numbers the cells
 * by X and then Y, and that number indexes the layout's arrays and the cells alike. Copies share
 * the constant layout but own their cells and taken count, so Lay on one copy leaves the others as
 * they were, and Fill and CountOf answer for that copy alone.
 */
#include "app/BotBoard.h"

#include <algorithm>

#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "board/Hexagon.h"
#include "core/HexagonData.h"

namespace quillmere {

BotBoard BotBoard::Read(const GridManager& grid) {
    auto layout = std::make_shared<Layout>();
    std::vector<const GridSlot*> slots;
    for (const auto& [coords, slot] : grid.Grid()) slots.push_back(slot);
    // The board's own map has no order; the walk order keeps the bot's choices reproducible.
    std::sort(slots.begin(), slots.end(), [](const GridSlot* a, const GridSlot* b) {
        if (a->coords.X != b->coords.X) return a->coords.X < b->coords.X;
        return a->coords.Y < b->coords.Y;
    });
    BotBoard board;
    const std::vector<GridSlot*>& free = grid.AvailableSlots();
    for (const GridSlot* slot : slots) {
        layout->index[slot->coords] = static_cast<int>(layout->coords.size());
        layout->coords.push_back(slot->coords);
        layout->obstacle.push_back(slot->IsObstable());
        layout->pathfinder.push_back(slot->PathfinderType());
        if (!slot->IsObstable()) ++layout->playable;
        Cell cell;
        cell.type = slot->Hex() ? slot->Hex()->Data() : nullptr;
        cell.available = slot->IsAvailable();
        cell.replaceable = slot->IsReplaceable();
        cell.free = std::find(free.begin(), free.end(), slot) != free.end();
        // Obstacles are left out here just as they are in playable, so the taken cells can't
        // outnumber the playable ones in Fill.
        if (!slot->IsObstable() && !cell.free) ++board.m_Taken;
        board.m_Cells.push_back(cell);
    }
    // This pass needs the finished index: a neighbour may come later in the walk, and looking it
    // up in the first pass would record it as -1.
    for (const Coordinates& coords : layout->coords) {
        std::array<int, 6> around{};
        bool edge = false;
        const auto neighbours = coords.Neighbours();
        for (std::size_t d = 0; d < neighbours.size(); ++d) {
            auto found = layout->index.find(neighbours[d]);
            around[d] = found == layout->index.end() ? -1 : found->second;
            if (around[d] < 0 || layout->obstacle[static_cast<std::size_t>(around[d])]) edge = true;
        }
        layout->neighbours.push_back(around);
        layout->edge.push_back(edge);
    }
    board.m_Layout = std::move(layout);
    return board;
}

int BotBoard::IndexOf(const Coordinates& coords) const {
    auto found = m_Layout->index.find(coords);
    return found == m_Layout->index.end() ? -1 : found->second;
}

void BotBoard::Lay(const std::vector<std::pair<int, const HexagonData*>>& hexes) {
    for (const auto& [index, type] : hexes) {
        Cell& cell = m_Cells[static_cast<std::size_t>(index)];
        // Tested before free is cleared below, so covering an already laid hex adds nothing. With
        // 20 playable cells and 5 taken, three hexes of which one covers a laid hex make 7 taken,
        // and Fill gives 0.35.
        if (cell.free) ++m_Taken;
        cell.type = type;
        // A laid hex of a type that may be covered can take a tile again.
        cell.replaceable = type && type->IsReplaceable();
        cell.available = cell.replaceable;
        cell.free = false;
    }
}

float BotBoard::Fill() const {
    return m_Layout->playable == 0 ? 0.0f : static_cast<float>(m_Taken) / static_cast<float>(m_Layout->playable);
}

// Types are compared by address; null counts the cells that hold no type.
int BotBoard::CountOf(const HexagonData* type) const {
    return static_cast<int>(
        std::count_if(m_Cells.begin(), m_Cells.end(), [type](const Cell& c) { return c.type == type; }));
}

} // namespace quillmere
