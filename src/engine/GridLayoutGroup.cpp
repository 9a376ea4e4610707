/*
 * Lays out child rectangles as a grid. Arrange collects the cells, gets the column count from
 * Columns, sizes and aligns the whole block, then has Place write each cell's rectangle. Positions
 * are worked out with y downwards and flipped only when handed to Place.
 */
#include "engine/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

namespace {

// Rounds up for a positive divisor: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows.
int CeilDiv(int value, int divisor) {
    return (value + divisor - 1) / divisor;
}

// Writes only the values that differ, so repeating the layout with nothing changed calls no
// setter.
void Place(RectTransform& cell, glm::vec2 size, glm::vec2 anchoredPosition) {
    const glm::vec2 corner{0.0f, 1.0f};
    if (cell.AnchorMin() != corner || cell.AnchorMax() != corner) cell.SetAnchors(corner, corner);
    if (cell.SizeDelta() != size) cell.SetSizeDelta(size);
    if (cell.AnchoredPosition() != anchoredPosition) cell.SetAnchoredPosition(anchoredPosition);
}

} // namespace

int GridLayoutGroup::Columns(int childCount) const {
    if (childCount <= 0) return 1;
    switch (constraint) {
    case Constraint::FixedColumnCount:
        return std::max(1, constraintCount);
    case Constraint::FixedRowCount:
        return CeilDiv(childCount, std::max(1, constraintCount));
    case Constraint::Flexible:
        break;
    }
    const RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
    const float step = cellSize.x + spacing.x;
    // Falls back to a single row, which also keeps the division below from a zero step.
    if (!rect || step <= 0.0f) return childCount;
    const float available = rect->Width() - padding.left - padding.right;
    // A little slack so a row that fits exactly is not lost to rounding.
    const int fitting = static_cast<int>(std::floor((available + spacing.x + 0.001f) / step));
    // The last column needs no gap after it, hence the one spacing added: width 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3.
    return std::clamp(fitting, 1, childCount);
}

void GridLayoutGroup::Arrange() {
    const RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
    if (!rect) return;
    std::vector<RectTransform*> cells;
    // Inactive children take no cell, so the later ones close the gap.
    for (const auto& child : GetGameObject().Children())
        if (child->ActiveSelf())
            if (auto* cell = child->GetComponent<RectTransform>()) cells.push_back(cell);
    if (cells.empty()) return;

    const int count = static_cast<int>(cells.size());
    const int columns = Columns(count);
    // With three fixed columns and two children the block is two cells wide, so alignment ignores
    // the empty column.
    const int usedColumns = std::min(columns, count);
    const int rows = CeilDiv(count, columns);
    const glm::vec2 block{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                          rows * cellSize.y + (rows - 1) * spacing.y};
    const glm::vec2 available{rect->Width() - padding.left - padding.right,
                              rect->Height() - padding.top - padding.bottom};
    const glm::vec2 align = AlignmentFromTopLeft(childAlignment);
    // A block larger than the space gives a negative offset: 210 in 200 at align 0.5 starts 5
    // before the padding edge.
    const glm::vec2 start{padding.left + (available.x - block.x) * align.x,
                          padding.top + (available.y - block.y) * align.y};

    for (int i = 0; i < count; ++i) {
        RectTransform& cell = *cells[static_cast<std::size_t>(i)];
        // Measured from the parent's upper-left corner, y downwards.
        const glm::vec2 fromCorner{start.x + static_cast<float>(i % columns) * (cellSize.x + spacing.x),
                                   start.y + static_cast<float>(i / columns) * (cellSize.y + spacing.y)};
        const glm::vec2 pivot = cell.Pivot();
        // Moves from the cell's upper-left corner to its pivot: for a 100 by 100 cell at (110, 0)
        // with a centred pivot, the result is (160, -50).
        Place(cell, cellSize, {fromCorner.x + pivot.x * cellSize.x, -(fromCorner.y + (1.0f - pivot.y) * cellSize.y)});
    }
}

} // namespace engine
