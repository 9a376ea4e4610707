#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "rules/Coordinates.h"
#include "rules/PathfinderTypes.h"

namespace quillmere {

class HexagonData;

// A hex type, compared by identity and never read: the model only asks which
// types may be covered, and is told so when it is built.
using HexType = const HexagonData*;
// A terraform a hex has received (its quest record), compared by identity.
using TerraformMark = const void*;

// The cells of a level and what lies on them, as a plain value: copied,
// compared and hashed, with no scene behind it. Besides the hexes it keeps
// the board's three lists in the order the game keeps them (cells that can
// take a hex, cells handed over by terraforms, cells that start with a hex)
// and the quest index (cells by the type of the hex they held when entered),
// because the rules read those orders. Cells are numbered in the order the
// board walks them.
class BoardModel {
public:
    struct CellStart {
        Coordinates coords;
        bool obstacle = false;
        PathfinderTypes mark = PathfinderTypes::None;
        HexType hex = nullptr;
    };

    struct IndexList {
        HexType type = nullptr;
        std::vector<int> cells;
        friend bool operator==(const IndexList&, const IndexList&) = default;
    };

    BoardModel() = default;
    // Cells in walk order, and the types that may be covered.
    BoardModel(const std::vector<CellStart>& cells, std::vector<HexType> replaceableTypes);

    int Size() const { return static_cast<int>(m_Types.size()); }
    // The cell's number, -1 off the board.
    int IndexOf(const Coordinates& coords) const;
    const Coordinates& CoordsOf(int cell) const;
    bool IsObstacle(int cell) const;
    PathfinderTypes Mark(int cell) const;
    // The six neighbours in the board's clockwise order, -1 where there is none.
    const std::array<int, 6>& Neighbours(int cell) const;
    // Fewer than six neighbouring cells, or one of them an obstacle.
    bool IsOnEdge(int cell) const;

    // The type of the hex on the cell, null when it holds none.
    HexType TypeAt(int cell) const { return m_Types[static_cast<std::size_t>(cell)]; }
    // The type of the last hex laid on the cell, still known once it is gone.
    HexType LastTypeAt(int cell) const { return m_Last[static_cast<std::size_t>(cell)]; }
    bool IsReplaceableType(HexType type) const;
    // Not an obstacle, and empty or holding a hex that may be covered.
    bool IsAvailable(int cell) const;
    bool IsReplaceable(int cell) const { return TypeAt(cell) && IsReplaceableType(TypeAt(cell)); }
    const std::vector<TerraformMark>& Marks(int cell) const { return m_Marks[static_cast<std::size_t>(cell)]; }

    const std::vector<int>& AvailableCells() const { return m_Available; }
    const std::vector<int>& ReplaceableCells() const { return m_Replaceable; }
    const std::vector<int>& StartingHexes() const { return m_Starting; }
    // Cells minus obstacles.
    int GridSize() const;
    // Share of the non-obstacle cells that are not in the available list.
    float OccupiedGridPercentage() const;

    // The quest index: null before it is started.
    const std::vector<IndexList>* Index() const { return m_Indexing ? &m_Index : nullptr; }
    const std::vector<int>* Indexed(HexType type) const;

    // A hex of the type now lies on the cell (a fresh one: no marks).
    void SetHex(int cell, HexType type);
    // The same hex takes another type and keeps its marks.
    void Retype(int cell, HexType type);
    // The cell's hex is gone; the cell remembers its type.
    void ClearHex(int cell);
    // False when the hex already had the mark.
    bool AddMark(int cell, TerraformMark mark);
    // Each cell leaves the available list once, if it is there.
    void TakeAvailable(const std::vector<int>& cells);
    void AppendAvailable(const std::vector<int>& cells);
    void AppendReplaceable(const std::vector<int>& cells);
    // The available and handed-over lists as a live board holds them.
    void SetLists(std::vector<int> available, std::vector<int> replaceable);
    // A quest index kept elsewhere (the live board's), lists by type.
    void SetIndex(std::vector<IndexList> index);
    // Starts an empty quest index.
    void StartIndex();
    // Where a cell was listed: its type and its place in that type's list.
    struct Listing {
        HexType type = nullptr;
        std::size_t position = 0;
        friend bool operator==(const Listing&, const Listing&) = default;
    };
    // Takes the cell out of the list that holds it (a cell is listed once)
    // and, adding, enters it under the type of its hex. Returns where it was
    // listed when an added hex takes a listed one's place.
    std::optional<Listing> IndexCell(int cell, bool added);
    // Lists the cell again where it was (an undo gives back a covered hex).
    void Relist(int cell, const Listing& listing);

    std::size_t Hash() const;
    friend bool operator==(const BoardModel& a, const BoardModel& b);

private:
    struct Layout {
        std::vector<Coordinates> coords;
        std::unordered_map<Coordinates, int> index;
        std::vector<bool> obstacle;
        std::vector<PathfinderTypes> marks;
        std::vector<std::array<int, 6>> neighbours;
        std::vector<bool> edge;
        std::vector<HexType> replaceableTypes;
        int obstacles = 0;
        friend bool operator==(const Layout&, const Layout&) = default;
    };

    std::shared_ptr<const Layout> m_Layout;
    std::vector<HexType> m_Types;
    std::vector<HexType> m_Last;
    std::vector<std::vector<TerraformMark>> m_Marks;
    std::vector<int> m_Available;
    std::vector<int> m_Replaceable;
    std::vector<int> m_Starting;
    std::vector<IndexList> m_Index;
    bool m_Indexing = false;
};

} // namespace quillmere
