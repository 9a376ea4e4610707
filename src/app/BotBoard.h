#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "board/Coordinates.h"
#include "board/PathfinderTypes.h"

namespace quillmere {

class GridManager;
class HexagonData;

// The bot's picture of a board: which type stands on each cell and which
// cells can still take a hex. It is read from the real board before every
// decision and then changed freely to try placements out, so the game's own
// board is never touched by a guess.
class BotBoard {
public:
    struct Cell {
        const HexagonData* type = nullptr;
        bool available = false;
        bool replaceable = false;
        // Still counted as free by the board (a starting hex that may be covered is, a laid one is not).
        bool free = false;
    };

    // The fixed part of a board: cells, neighbours and rim, shared by copies.
    struct Layout {
        std::vector<Coordinates> coords;
        std::unordered_map<Coordinates, int> index;
        // The six neighbours of each cell in the board's clockwise order, -1 where there is none.
        std::vector<std::array<int, 6>> neighbours;
        std::vector<bool> obstacle;
        // Fewer than six neighbouring cells, or one of them an obstacle.
        std::vector<bool> edge;
        std::vector<PathfinderTypes> pathfinder;
        int playable = 0;
    };

    static BotBoard Read(const GridManager& grid);

    int Size() const { return static_cast<int>(m_Cells.size()); }
    const Layout& Shape() const { return *m_Layout; }
    const Cell& At(int index) const { return m_Cells[static_cast<std::size_t>(index)]; }
    // The cell's index, -1 off the board.
    int IndexOf(const Coordinates& coords) const;

    // Lays hexes as a placement would: the cells take the types and are no longer available.
    void Lay(const std::vector<std::pair<int, const HexagonData*>>& hexes);
    // Share of the playable cells that the board no longer counts as free, in [0, 1].
    float Fill() const;
    int CountOf(const HexagonData* type) const;

private:
    std::shared_ptr<const Layout> m_Layout;
    std::vector<Cell> m_Cells;
    int m_Taken = 0;
};

} // namespace quillmere
