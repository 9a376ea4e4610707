#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/BoardLegend.h"
#include "content/ContentProblem.h"
#include "content/LevelBoard.h"

namespace quillmere {

// Turns a board drawn as text into the cells the board set-up expects.
//
// Pointy-topped boards are drawn in rows, one row per text line, the cells of
// a row in every other column and each row shifted by one column against its
// neighbours:
//
//      . . . .
//     . . # . .
//      . F . .
//
// Flat-topped boards are drawn in columns, the cells of a column on every
// other line, the columns in every other character column and each shifted by
// one line against its neighbours:
//
//     .   .
//       .
//     .   .
//       .
//
// A row (column) has no gaps, and its first cell (leftmost; bottom-most)
// touches the first cell of the row below (column to the left). A place that
// must stay empty is still a cell, drawn as an obstacle. A board spans at
// most MaxSpan cells across and MaxSpan rows (columns) high; a larger one is
// reported and read as no cells.
class BoardDrawing {
public:
    // The most cells a board spans in each direction: the camera shows the
    // whole board, and beyond this its cells shrink below what a phone's
    // screen shows and a finger can pick.
    static constexpr int MaxSpan = 24;

    // Where the drawing's first character stands in its file; the lines after
    // the first start at column 1.
    struct Origin {
        std::string file;
        int line = 1;
        int column = 1;
    };

    static LevelBoard Read(std::string_view text, bool flatCoords, const BoardLegend& legend, const Origin& origin,
                           std::vector<ContentProblem>& problems, float spacing = 1.0f);
};

} // namespace quillmere
