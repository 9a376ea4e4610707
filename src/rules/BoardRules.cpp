/*
 * Works out where a turned tile lands, which hexes form a region or a path, and whether a group of
 * cells meets an edge, rim or line test. The board is only read and nothing is kept between calls.
 * Shape offsets go through Turn and the pivot to cell indexes, while the searches and group tests
 * walk the board's neighbour lists. A negative index means a place off the board and a null type
 * an empty cell, so the index is tested before the type is looked up.
 */
#include "rules/BoardRules.h"

#include <algorithm>
#include <cmath>

namespace quillmere {

namespace {

bool Contains(const std::vector<int>& cells, int cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// The neighbours holding a hex, in the board's order.
std::vector<int> NotEmptyNeighbours(const BoardModel& board, int cell) {
    std::vector<int> around;
    for (int next : board.Neighbours(cell))
        if (next >= 0 && board.TypeAt(next)) around.push_back(next);
    return around;
}

// Search state for Path. Step adds a cell on the way down and pops it on the way back, so a failed
// search leaves path empty and a successful one leaves the whole chain.
struct PathSearch {
    const BoardModel& board;
    int end;
    HexType type;
    std::vector<int> path;
    // Set when a cell is entered and not cleared on the way back: a dead end is not tried again,
    // even from another side, and the recursion cannot circle.
    std::vector<bool> checked;

    bool Step(int start, int previous) {
        path.push_back(start);
        if (start == end) return true;
        for (int candidate : NotEmptyNeighbours(board, start)) {
            // An empty end cell gives a null type, which lets no candidate through.
            if (!type || board.TypeAt(candidate) != type) continue;
            if (!BoardRules::PathMayStep(board, previous, candidate) || checked[static_cast<std::size_t>(candidate)])
                continue;
            checked[static_cast<std::size_t>(candidate)] = true;
            if (Step(candidate, start)) return true;
        }
        path.pop_back();
        return false;
    }
};

} // namespace

// A null type is refused before the list is searched, so an empty cell matches nothing.
bool BoardRules::IsOneOf(HexType type, const std::vector<HexType>& types) {
    return type && std::find(types.begin(), types.end(), type) != types.end();
}

// One step takes (1, -1, 0) to (0, -1, 1), and the sum of the components stays 0.
Coordinates BoardRules::Turn(Coordinates offset, int turns) {
    // The second modulo brings negative turns into 0 to 5: -1 becomes 5 steps.
    const int steps = ((turns % 6) + 6) % 6;
    for (int i = 0; i < steps; ++i) offset = {-offset.Z, -offset.X, -offset.Y};
    return offset;
}

int BoardRules::TurnsOf(float degrees) {
    // 350 degrees rounds to 6 steps and wraps to 0; -60 gives -1, which becomes 5 below.
    const int turns = static_cast<int>(std::lround(degrees / 60.0f)) % 6;
    return turns < 0 ? turns + 6 : turns;
}

std::vector<int> BoardRules::CellsAt(const BoardModel& board, const std::vector<Coordinates>& offsets,
                                     const Coordinates& pivot, int turns) {
    std::vector<int> cells;
    cells.reserve(offsets.size());
    for (const Coordinates& offset : offsets) {
        const int cell = board.IndexOf(pivot + Turn(offset, turns));
        // One unusable cell drops the whole list, so a caller never gets part of a shape.
        if (cell < 0 || !board.IsAvailable(cell)) return {};
        cells.push_back(cell);
    }
    return cells;
}

// The test of CellsAt without building the list. With no offsets this is true, whereas CellsAt
// returns an empty list, which LevelModel reads as no fit.
bool BoardRules::FitsAt(const BoardModel& board, const std::vector<Coordinates>& offsets, const Coordinates& pivot,
                        int turns) {
    for (const Coordinates& offset : offsets) {
        const int cell = board.IndexOf(pivot + Turn(offset, turns));
        if (cell < 0 || !board.IsAvailable(cell)) return false;
    }
    return true;
}

bool BoardRules::Fits(const BoardModel& board, const std::vector<Coordinates>& offsets,
                      const std::vector<int>& pivots) {
    for (int pivot : pivots)
        for (int turns = 0; turns < 6; ++turns)
            if (FitsAt(board, offsets, board.CoordsOf(pivot), turns)) return true;
    return false;
}

void BoardRules::Region(const BoardModel& board, int start, const std::vector<HexType>& types,
                        std::vector<int>& visited) {
    // Entered before the neighbours are tried; otherwise two adjoining cells would call each other
    // without end.
    visited.push_back(start);
    for (int next : NotEmptyNeighbours(board, start)) {
        // Looked up here, not when listed: a deeper step may have reached it since.
        if (Contains(visited, next)) continue;
        if (IsOneOf(board.TypeAt(next), types)) Region(board, next, types, visited);
    }
}

std::vector<int> BoardRules::Path(const BoardModel& board, int start, int end) {
    PathSearch search{board, end, board.TypeAt(end), {}, std::vector<bool>(static_cast<std::size_t>(board.Size()))};
    // The result can be ignored because a failed search has popped every cell. When start equals
    // end, the path is that one cell, whatever it holds.
    search.Step(start, -1);
    return search.path;
}

// Of the six cells around the current one, the previous cell and the two touching it are refused,
// which leaves straight on and the two 60 degree bends.
bool BoardRules::PathMayStep(const BoardModel& board, int previous, int next) {
    if (board.Mark(next) == PathfinderTypes::Start || next == previous) return false;
    if (previous < 0) return true;
    const auto& around = board.Neighbours(previous);
    return std::find(around.begin(), around.end(), next) == around.end();
}

std::vector<int> BoardRules::TransformedCells(const BoardModel& board, int centre) {
    std::vector<int> cells;
    for (int next : board.Neighbours(centre))
        if (next >= 0 && board.TypeAt(next)) cells.push_back(next);
    // The centre must stay last: LevelModel::TransformAround tells it from its neighbours by
    // position.
    cells.push_back(centre);
    return cells;
}

bool BoardRules::OnEdge(const BoardModel& board, const std::vector<int>& group) {
    return std::any_of(group.begin(), group.end(),
                       [&](int cell) { return board.TypeAt(cell) && board.IsOnEdge(cell); });
}

bool BoardRules::EdgeHolds(EdgeTerraformerTypes edge, const BoardModel& board, const std::vector<int>& group) {
    auto onEdge = [&](int cell) { return board.TypeAt(cell) && board.IsOnEdge(cell); };
    if (edge == EdgeTerraformerTypes::MIN_ONE) return OnEdge(board, group);
    // An empty group passes here but fails the count below.
    if (edge == EdgeTerraformerTypes::ALL) return std::all_of(group.begin(), group.end(), onEdge);
    const auto count = static_cast<std::size_t>(std::count_if(group.begin(), group.end(), onEdge));
    // Doubling avoids a rounded half: a group of 4 needs 3, since 2 * 2 is not above 4. Empty
    // cells of the group still count in its size.
    return 2 * count > group.size();
}

bool BoardRules::Surrounded(const BoardModel& board, const std::vector<int>& group, const std::vector<HexType>& types) {
    const std::vector<int> rim = Rim(board, group);
    // An empty rim cell fails because its type is null. Places off the board are not in the rim,
    // so a group on the edge can still be surrounded.
    return std::all_of(rim.begin(), rim.end(), [&](int cell) { return IsOneOf(board.TypeAt(cell), types); });
}

std::vector<int> BoardRules::Rim(const BoardModel& board, const std::vector<int>& group) {
    std::vector<int> rim;
    for (int cell : group) {
        if (!board.TypeAt(cell)) continue;
        for (int next : board.Neighbours(cell))
            if (next >= 0 && !Contains(group, next)) rim.push_back(next);
    }
    return rim;
}

bool BoardRules::IsLine(const BoardModel& board, const std::vector<int>& group, const std::vector<HexType>& types) {
    return std::none_of(group.begin(), group.end(), [&](int cell) {
        int along = 0;
        // Neighbours count whether or not they belong to the group.
        for (int next : board.Neighbours(cell))
            if (next >= 0 && IsOneOf(board.TypeAt(next), types)) ++along;
        return along >= 3;
    });
}

int BoardRules::AdjacentCount(const BoardModel& board, const std::vector<int>& group,
                              const std::vector<HexType>& types) {
    return static_cast<int>(std::count_if(group.begin(), group.end(), [&](int cell) {
        if (!board.TypeAt(cell)) return false;
        for (int next : board.Neighbours(cell))
            if (next >= 0 && IsOneOf(board.TypeAt(next), types)) return true;
        return false;
    }));
}

} // namespace quillmere
