#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_set>
#include <vector>

namespace quillmere {

class GridSlot;

// A set of cells that remembers the order in which they were added; a cell
// removed from it leaves no trace in that order. The searches fill it, and the
// order is part of their result (a found path runs from start to end, a region
// lists its start cell first).
class SlotSet {
public:
    // False when the cell was already there.
    bool Add(GridSlot* cell) {
        if (!m_Members.insert(cell).second) return false;
        m_Order.push_back(cell);
        return true;
    }
    bool Remove(GridSlot* cell) {
        if (m_Members.erase(cell) == 0) return false;
        m_Order.erase(std::find(m_Order.begin(), m_Order.end(), cell));
        return true;
    }
    bool Contains(const GridSlot* cell) const { return m_Members.count(const_cast<GridSlot*>(cell)) != 0; }
    std::size_t Size() const { return m_Order.size(); }
    bool Empty() const { return m_Order.empty(); }

    // The members in the order they were added.
    const std::vector<GridSlot*>& Cells() const { return m_Order; }
    auto begin() const { return m_Order.begin(); }
    auto end() const { return m_Order.end(); }

private:
    std::vector<GridSlot*> m_Order;
    std::unordered_set<GridSlot*> m_Members;
};

} // namespace quillmere
