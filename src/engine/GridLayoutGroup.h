#pragma once

#include <glm/glm.hpp>

#include "engine/Alignment.h"
#include "engine/Component.h"

namespace engine {

// Places the active children of its object (those with a RectTransform) in
// cells of one size, row by row from the upper left, inside the padding.
// The block of cells is aligned as a whole, so two tiles in a three-column
// tray sit centred with a centre alignment. Children are pinned to the
// parent's upper-left corner with the cell as their size; their own pivots
// are respected. Arranged on every per-frame layout pass, or on demand.
class GridLayoutGroup : public Component {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;
    // Flexible fits as many columns as the width allows.
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange();
    // Columns per row for a number of children in the current rectangle.
    int Columns(int childCount) const;
};

} // namespace engine
