/*
 * Holds a board as numbered cells. The constructor works out the fixed part (coordinates,
 * neighbours, edges, obstacles) once and copies share it, while hexes, marks, lists and the quest
 * index belong to each copy. Laying, retyping or clearing a hex touches that cell alone, so
 * callers must bring the lists and the index up to date with separate calls. Methods that take a
 * cell number do not check its range, so the -1 that IndexOf gives off the board must not be
 * passed on.
 */
#include "rules/BoardModel.h"

#include <algorithm>
#include <functional>

namespace quillmere {

namespace {

// The result depends on the order of the calls, so the same cells in a different order generally
// hash differently, in keeping with equality, which compares the lists in order.
std::size_t Mix(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

std::size_t HashOf(const void* pointer) {
    return std::hash<const void*>()(pointer);
}

} // namespace

BoardModel::BoardModel(const std::vector<CellStart>& cells, std::vector<HexType> replaceableTypes) {
    auto layout = std::make_shared<Layout>();
    layout->replaceableTypes = std::move(replaceableTypes);
    for (const CellStart& cell : cells) {
        layout->index.emplace(cell.coords, static_cast<int>(layout->coords.size()));
        layout->coords.push_back(cell.coords);
        layout->obstacle.push_back(cell.obstacle);
        layout->marks.push_back(cell.mark);
        if (cell.obstacle) ++layout->obstacles;
    }
    // Needs a second pass, since a neighbour may come later in walk order and has no number until
    // the index is complete.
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
    // The layout has to be in place before the loop below, because IsAvailable reads obstacles and
    // replaceable types from it. It is const from here on, which is what lets copies share it.
    m_Layout = std::move(layout);
    m_Types.assign(cells.size(), nullptr);
    m_Last.assign(cells.size(), nullptr);
    m_Marks.assign(cells.size(), {});
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int cell = static_cast<int>(i);
        if (cells[i].hex) SetHex(cell, cells[i].hex);
        // A starting hex that may be covered puts its cell in the available list and not among the
        // starting hexes.
        if (IsAvailable(cell))
            m_Available.push_back(cell);
        else if (TypeAt(cell))
            m_Starting.push_back(cell);
    }
}

int BoardModel::IndexOf(const Coordinates& coords) const {
    if (!m_Layout) return -1;
    auto found = m_Layout->index.find(coords);
    return found == m_Layout->index.end() ? -1 : found->second;
}

const Coordinates& BoardModel::CoordsOf(int cell) const {
    return m_Layout->coords[static_cast<std::size_t>(cell)];
}

bool BoardModel::IsObstacle(int cell) const {
    return m_Layout->obstacle[static_cast<std::size_t>(cell)];
}

PathfinderTypes BoardModel::Mark(int cell) const {
    return m_Layout->marks[static_cast<std::size_t>(cell)];
}

const std::array<int, 6>& BoardModel::Neighbours(int cell) const {
    return m_Layout->neighbours[static_cast<std::size_t>(cell)];
}

bool BoardModel::IsOnEdge(int cell) const {
    return m_Layout->edge[static_cast<std::size_t>(cell)];
}

bool BoardModel::IsReplaceableType(HexType type) const {
    const auto& types = m_Layout->replaceableTypes;
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool BoardModel::IsAvailable(int cell) const {
    if (IsObstacle(cell)) return false;
    return !TypeAt(cell) || IsReplaceable(cell);
}

int BoardModel::GridSize() const {
    return m_Layout ? Size() - m_Layout->obstacles : 0;
}

// Goes by the available list, not by the hexes: with 10 cells, 2 obstacles and 6 available cells
// it gives (8 - 6) / 8 = 0.25. A cell with a coverable hex counts as free while it is listed.
float BoardModel::OccupiedGridPercentage() const {
    const int size = GridSize();
    if (size <= 0) return 0.0f;
    return static_cast<float>(size - static_cast<int>(m_Available.size())) / static_cast<float>(size);
}

const std::vector<int>* BoardModel::Indexed(HexType type) const {
    for (const IndexList& list : m_Index)
        if (list.type == type) return &list.cells;
    // A type that was never listed gives null, while one whose list has emptied gives an empty
    // list.
    return nullptr;
}

void BoardModel::SetHex(int cell, HexType type) {
    m_Types[static_cast<std::size_t>(cell)] = type;
    m_Last[static_cast<std::size_t>(cell)] = type;
    m_Marks[static_cast<std::size_t>(cell)].clear();
}

void BoardModel::Retype(int cell, HexType type) {
    m_Types[static_cast<std::size_t>(cell)] = type;
    m_Last[static_cast<std::size_t>(cell)] = type;
}

// m_Last is left alone on purpose, so LastTypeAt can still name the hex that went.
void BoardModel::ClearHex(int cell) {
    m_Types[static_cast<std::size_t>(cell)] = nullptr;
    m_Marks[static_cast<std::size_t>(cell)].clear();
}

bool BoardModel::AddMark(int cell, TerraformMark mark) {
    auto& marks = m_Marks[static_cast<std::size_t>(cell)];
    // A null mark is refused like a repeated one, so a hex holds each mark at most once.
    if (!mark || std::find(marks.begin(), marks.end(), mark) != marks.end()) return false;
    marks.push_back(mark);
    return true;
}

void BoardModel::TakeAvailable(const std::vector<int>& cells) {
    for (int cell : cells)
        if (auto found = std::find(m_Available.begin(), m_Available.end(), cell); found != m_Available.end())
            m_Available.erase(found);
}

void BoardModel::AppendAvailable(const std::vector<int>& cells) {
    m_Available.insert(m_Available.end(), cells.begin(), cells.end());
}

void BoardModel::AppendReplaceable(const std::vector<int>& cells) {
    m_Replaceable.insert(m_Replaceable.end(), cells.begin(), cells.end());
}

void BoardModel::SetLists(std::vector<int> available, std::vector<int> replaceable) {
    m_Available = std::move(available);
    m_Replaceable = std::move(replaceable);
}

void BoardModel::SetIndex(std::vector<IndexList> index) {
    m_Index = std::move(index);
    m_Indexing = true;
}

void BoardModel::StartIndex() {
    m_Index.clear();
    m_Indexing = true;
}

// If cell 7 stood second under type A and now holds B, it leaves A's list, goes to the end of B's
// and {A, 1} is returned for a later Relist. A removal returns nothing, even when the cell was
// listed.
std::optional<BoardModel::Listing> BoardModel::IndexCell(int cell, bool added) {
    if (!m_Indexing) return std::nullopt;
    std::optional<Listing> listed;
    for (IndexList& list : m_Index) {
        auto found = std::find(list.cells.begin(), list.cells.end(), cell);
        if (found == list.cells.end()) continue;
        listed = Listing{list.type, static_cast<std::size_t>(found - list.cells.begin())};
        list.cells.erase(found);
        break;
    }
    const HexType type = TypeAt(cell);
    if (!added || !type) return std::nullopt;
    auto list = std::find_if(m_Index.begin(), m_Index.end(), [type](const IndexList& l) { return l.type == type; });
    if (list == m_Index.end()) list = m_Index.insert(m_Index.end(), IndexList{type, {}});
    list->cells.push_back(cell);
    return listed;
}

// Does not look for the cell in other lists, so it must be taken out with IndexCell first to stay
// listed once. The position is capped at the list's length: place 3 in a list that has shrunk to
// one cell becomes the end.
void BoardModel::Relist(int cell, const Listing& listing) {
    auto list =
        std::find_if(m_Index.begin(), m_Index.end(), [&listing](const IndexList& l) { return l.type == listing.type; });
    if (list == m_Index.end()) list = m_Index.insert(m_Index.end(), IndexList{listing.type, {}});
    list->cells.insert(
        list->cells.begin() + static_cast<std::ptrdiff_t>(std::min(listing.position, list->cells.size())), cell);
}

// Leaves out the layout, last types and starting hexes, and takes only the lengths of the
// replaceable and index lists. Equal boards still hash alike, but boards with the same hash can
// differ and need operator== to tell them apart.
std::size_t BoardModel::Hash() const {
    std::size_t seed = m_Types.size();
    for (std::size_t i = 0; i < m_Types.size(); ++i) {
        seed = Mix(seed, HashOf(m_Types[i]));
        for (TerraformMark mark : m_Marks[i]) seed = Mix(seed, HashOf(mark));
    }
    for (int cell : m_Available) seed = Mix(seed, static_cast<std::size_t>(cell));
    seed = Mix(seed, m_Replaceable.size());
    for (const IndexList& list : m_Index) seed = Mix(Mix(seed, HashOf(list.type)), list.cells.size());
    return seed;
}

bool operator==(const BoardModel& a, const BoardModel& b) {
    // Copies of one board share the layout pointer, which settles the matter at once; boards built
    // separately are compared by the layout's contents.
    const bool sameLayout = a.m_Layout == b.m_Layout || (a.m_Layout && b.m_Layout && *a.m_Layout == *b.m_Layout);
    return sameLayout && a.m_Types == b.m_Types && a.m_Last == b.m_Last && a.m_Marks == b.m_Marks &&
           a.m_Available == b.m_Available && a.m_Replaceable == b.m_Replaceable && a.m_Starting == b.m_Starting &&
           a.m_Index == b.m_Index && a.m_Indexing == b.m_Indexing;
}

} // namespace quillmere
