#pragma once

#include <vector>

#include "rules/BoardModel.h"
#include "rules/Coordinates.h"
#include "rules/EdgeTerraformerTypes.h"

namespace quillmere {

// The board's rules as plain functions over a BoardModel: where a tile's
// hexes land and whether it fits, the connected region and the path search
// (both depth first, neighbours tried in the board's fixed order, so their
// orders are part of the answer), and the group tests the quests use.
class BoardRules {
public:
    BoardRules() = delete;

    // An offset turned about the pivot by steps of 60 degrees; a positive step
    // turns like a positive angle about the up axis (+z toward +x).
    static Coordinates Turn(Coordinates offset, int turns);
    // An angle about the up axis (a placement's turn) in the nearest whole
    // steps of 60 degrees, from 0 to 5.
    static int TurnsOf(float degrees);
    // The cells a shape's hexes land on with its pivot on the cell and turned,
    // in the order of the hexes; empty when one of them is off the board or
    // not available.
    static std::vector<int> CellsAt(const BoardModel& board, const std::vector<Coordinates>& offsets,
                                    const Coordinates& pivot, int turns);
    static bool FitsAt(const BoardModel& board, const std::vector<Coordinates>& offsets, const Coordinates& pivot,
                       int turns);
    // With the pivot on one of the cells and some turn.
    static bool Fits(const BoardModel& board, const std::vector<Coordinates>& offsets, const std::vector<int>& pivots);

    // The start cell and every cell joined to it through neighbouring hexes of
    // one of the types, in the order the search reached them. Cells already in
    // `visited` block the search; the start cell's own hex is not looked at.
    static void Region(const BoardModel& board, int start, const std::vector<HexType>& types,
                       std::vector<int>& visited);
    // A chain of hexes of the end cell's type from start to end, start first,
    // or empty: no cell entered twice, no start cell entered, no turn of 120
    // degrees or more, the first branch in neighbour order wins.
    static std::vector<int> Path(const BoardModel& board, int start, int end);
    // Whether a path that reached a cell from `previous` (-1 at its start)
    // may go on to the neighbouring `next`: not back, not into a start cell,
    // and no turn of 120 degrees or more (`next` does not touch `previous`).
    static bool PathMayStep(const BoardModel& board, int previous, int next);

    // The cells a transforming terraform around the centre changes: the
    // neighbouring cells holding a hex, in the board's order (an empty one,
    // or one an undo emptied, is left out), then the centre itself.
    static std::vector<int> TransformedCells(const BoardModel& board, int centre);

    // Some hex of the group stands on the board's edge.
    static bool OnEdge(const BoardModel& board, const std::vector<int>& group);
    // MIN_ONE: one hex on the edge; MAJORITY: more than half; ALL: every one.
    static bool EdgeHolds(EdgeTerraformerTypes edge, const BoardModel& board, const std::vector<int>& group);
    // Every neighbouring cell of the group's hexes outside the group holds a
    // hex of one of the types; cells beyond the rim are not looked at.
    static bool Surrounded(const BoardModel& board, const std::vector<int>& group, const std::vector<HexType>& types);
    // The cells Surrounded looks at: around each of the group's hexes, in the
    // board's order, the neighbouring cells outside the group (a cell
    // touching two of its hexes is listed twice).
    static std::vector<int> Rim(const BoardModel& board, const std::vector<int>& group);
    // No cell of the group has three or more neighbours holding a group type.
    static bool IsLine(const BoardModel& board, const std::vector<int>& group, const std::vector<HexType>& types);
    // Cells of the group whose hex touches a hex of one of the types.
    static int AdjacentCount(const BoardModel& board, const std::vector<int>& group, const std::vector<HexType>& types);

    static bool IsOneOf(HexType type, const std::vector<HexType>& types);
};

} // namespace quillmere
