/*
 * Reads a board drawn as text into centred cell positions and coordinates. The text first becomes
 * a flat list of drawn cells, which is checked for size, given walk keys, sorted and checked
 * against the hex lattice, and then fed in that order to a CoordinateWalk. Pointy and flat boards
 * share this path: the keys swap the roles of text lines and columns, and a Layout supplies the
 * matching words and step. Mistakes are gathered in the caller's problem list with their place in
 * the file, so one reading can report several.
 */
#include "content/BoardDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "board/CoordinateWalk.h"

namespace quillmere {

namespace {

// One cell in two views: where it stands in the text, for messages and positions, and where it
// comes in the walk. The walk's keys stay 0 until Read knows the layout and fills them in.
struct Drawn {
    int textLine = 0;   // from the top, from 0
    int textColumn = 0; // from 0
    BoardLegendEntry entry;
    // The walk's view: lines in walk order, cells along a line in walk order.
    int lineKey = 0;
    int along = 0;
};

// The words and steps of one layout, so rows and columns share one check.
struct Layout {
    const char* line;     // "row" or "column"
    const char* previous; // where the previous line lies
    int lineStep;         // distance between the keys of neighbouring lines
};

// Rows lie on neighbouring text lines, so their keys differ by 1; flat columns stand in every
// other character column, so theirs differ by 2.
const Layout kPointy{"row", "the row below", 1};
const Layout kFlat{"column", "the column to the left", 2};

// Holds references to the origin and the problem list, so both must outlive it.
class Reader {
public:
    Reader(const BoardDrawing::Origin& origin, std::vector<ContentProblem>& problems)
        : m_Origin(origin), m_Problems(problems) {}

    int FileLine(const Drawn& d) const { return m_Origin.line + d.textLine; }
    // The origin's column shifts the first text line alone. With an origin column of 9, text
    // column 3 is file column 12 on the first line but 4 on the lines after it.
    int FileColumn(const Drawn& d) const { return (d.textLine == 0 ? m_Origin.column : 1) + d.textColumn; }
    std::string Where(const Drawn& d) const {
        return "line " + std::to_string(FileLine(d)) + ", column " + std::to_string(FileColumn(d));
    }
    void Error(int textLine, int textColumn, std::string message) {
        Drawn at;
        at.textLine = textLine;
        at.textColumn = textColumn;
        Error(at, std::move(message));
    }
    void Error(const Drawn& at, std::string message) {
        m_Problems.push_back({m_Origin.file, FileLine(at), FileColumn(at), std::move(message)});
    }

    std::vector<Drawn> ReadCells(std::string_view text, const BoardLegend& legend) {
        std::vector<Drawn> cells;
        int textLine = 0;
        std::size_t start = 0;
        // The comparison includes the end of the text: after the last line start becomes size + 1,
        // which ends the loop. A final newline therefore yields one more, empty row, which adds no
        // cells.
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view row = text.substr(start, end - start);
            // Drops the carriage return of a Windows line ending, which would otherwise be
            // reported as an unknown character.
            if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
            for (std::size_t i = 0; i < row.size(); ++i) {
                char symbol = row[i];
                // Spaces and tabs are dealt with before the legend is searched, so a legend entry
                // for either has no effect.
                if (symbol == ' ') continue;
                int column = static_cast<int>(i);
                if (symbol == '\t') {
                    // Reading goes on after a bad character, which still takes up one column, so
                    // the cells behind it keep their places and their own mistakes are reported
                    // too.
                    Error(textLine, column, "tabs have no fixed width; draw the board with spaces");
                    continue;
                }
                auto found = legend.find(symbol);
                if (found == legend.end()) {
                    Error(textLine, column,
                          "unknown board character '" + std::string(1, symbol) +
                              "' (expected a character of the legend: " + Known(legend) + ")");
                    continue;
                }
                cells.push_back({textLine, column, found->second, 0, 0});
            }
            ++textLine;
            start = end + 1;
        }
        return cells;
    }

    // Reports every place where the drawing breaks the walk's expectations.
    void CheckLines(std::vector<Drawn>& cells, const Layout& layout) {
        // Sorts the caller's list itself, because Read walks the cells in this same order
        // afterwards. Two cells cannot tie, as a place in the text holds one character.
        std::sort(cells.begin(), cells.end(), [](const Drawn& a, const Drawn& b) {
            return a.lineKey != b.lineKey ? a.lineKey < b.lineKey : a.along < b.along;
        });
        const Drawn* previousFirst = nullptr;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Drawn& cell = cells[i];
            bool startsLine = i == 0 || cells[i - 1].lineKey != cell.lineKey;
            if (!startsLine) {
                int step = cell.along - cells[i - 1].along;
                // Neighbours in a line differ by 2. Cells at columns 0 and 3 are off the lattice
                // (odd step), while 0 and 4 leave a gap where the cell at 2 should be.
                if (step == 2) continue;
                if (step % 2 != 0) {
                    Error(cell, std::string("cell is off the lattice: the cells of a ") + layout.line +
                                    " stand two places apart");
                } else {
                    Error(cell, std::string("gap in the ") + layout.line + " before this cell (after the cell at " +
                                    Where(cells[i - 1]) +
                                    "): a place that stays empty must still be a cell; draw it as an obstacle '#'");
                }
                continue;
            }
            if (previousFirst) {
                // Sorted lines have rising keys, so the gap is at least 1. For rows a larger gap
                // means missing rows. For columns, a gap of 4 means one empty column, while 1 or 3
                // puts the column between lattice places.
                int lineGap = cell.lineKey - previousFirst->lineKey;
                // Compares the first cells of two neighbouring lines. Against a row starting at
                // column 4, a start at 3 or 5 touches it, 6 is off the lattice, and 7 is on the
                // lattice but too far away.
                int shift = std::abs(cell.along - previousFirst->along);
                if (lineGap != layout.lineStep) {
                    if (lineGap > layout.lineStep && lineGap % layout.lineStep == 0) {
                        Error(cell, std::string("an empty ") + layout.line + " lies between this " + layout.line +
                                        " and " + layout.previous + "; a board has no gaps");
                    } else {
                        Error(cell, std::string("cell is off the lattice: the ") + layout.line +
                                        "s of a flat-topped board stand in every other character column");
                    }
                } else if (shift % 2 == 0) {
                    Error(cell, std::string("cell is off the lattice: each ") + layout.line +
                                    " is shifted by one place against " + layout.previous);
                } else if (shift != 1) {
                    Error(cell, std::string("the first cell of this ") + layout.line +
                                    " does not touch the first cell of " + layout.previous + " (at " +
                                    Where(*previousFirst) + "); fill the places between with obstacle cells '#'");
                }
            }
            // Moves on even after an error, so the next line is judged against its own neighbour
            // and one mistake is not repeated for the lines that follow.
            previousFirst = &cell;
        }
    }

    static std::string Known(const BoardLegend& legend) {
        std::string known;
        for (const auto& [symbol, entry] : legend) known += (known.empty() ? "" : " ") + std::string(1, symbol);
        return known;
    }

private:
    const BoardDrawing::Origin& m_Origin;
    std::vector<ContentProblem>& m_Problems;
};

// Places neighbouring cells one spacing apart. In a pointy drawing a step of one column and one
// line gives 0.5 across and about 0.866 up, a distance of 1; the flat layout swaps the two
// factors. Text lines count downwards, so height is measured up from the bottom line.
glm::vec3 DrawnPosition(const Drawn& cell, int bottomLine, bool flat, float spacing) {
    const float halfRootThree = std::sqrt(3.0f) * 0.5f;
    float up = static_cast<float>(bottomLine - cell.textLine);
    float across = static_cast<float>(cell.textColumn);
    if (flat) return {across * 0.5f * halfRootThree * spacing, 0.0f, up * 0.5f * spacing};
    return {across * 0.5f * spacing, 0.0f, up * halfRootThree * spacing};
}

// Cells stand in every other character column; pointy rows on every line,
// flat columns' cells on every other line.
bool WithinSpan(const std::vector<Drawn>& cells, bool flat, const BoardDrawing::Origin& origin,
                std::vector<ContentProblem>& problems) {
    // Needs at least one cell, since the iterators found here are dereferenced; Read turns an
    // empty board away first.
    auto [left, right] = std::minmax_element(
        cells.begin(), cells.end(), [](const Drawn& a, const Drawn& b) { return a.textColumn < b.textColumn; });
    auto [top, bottom] = std::minmax_element(cells.begin(), cells.end(),
                                             [](const Drawn& a, const Drawn& b) { return a.textLine < b.textLine; });
    const int across = (right->textColumn - left->textColumn) / 2 + 1;
    const int lines = bottom->textLine - top->textLine;
    const int high = flat ? lines / 2 + 1 : lines + 1;
    if (across <= BoardDrawing::MaxSpan && high <= BoardDrawing::MaxSpan) return true;
    const std::string span = std::to_string(BoardDrawing::MaxSpan);
    problems.push_back({origin.file, origin.line, origin.column,
                        "the board spans " + std::to_string(across) + " cells across and " + std::to_string(high) +
                            (flat ? " cells high" : " rows") + "; a board spans at most " + span +
                            " cells across and " + span + (flat ? " cells high" : " rows") +
                            ", or a screen cannot show its cells"});
    return false;
}

} // namespace

LevelBoard BoardDrawing::Read(std::string_view text, bool flatCoords, const BoardLegend& legend, const Origin& origin,
                              std::vector<ContentProblem>& problems, float spacing) {
    LevelBoard board;
    board.file = origin.file;
    board.flatCoords = flatCoords;
    Reader reader(origin, problems);
    std::vector<Drawn> cells = reader.ReadCells(text, legend);
    if (cells.empty()) {
        problems.push_back({origin.file, origin.line, origin.column, "the board has no cells"});
        return board;
    }
    if (!WithinSpan(cells, flatCoords, origin, problems)) return board;
    for (Drawn& cell : cells) {
        cell.lineKey = flatCoords ? cell.textColumn : -cell.textLine;
        cell.along = flatCoords ? -cell.textLine : cell.textColumn;
    }
    // Problems found here do not stop the reading. The cells are still returned, so a caller has
    // to look at the problem list to tell a sound board from a broken one.
    reader.CheckLines(cells, flatCoords ? kFlat : kPointy);

    int bottomLine = 0;
    for (const Drawn& cell : cells) bottomLine = std::max(bottomLine, cell.textLine);
    // Starts the bounds inside out so that the first cell replaces both. Their midpoint is the
    // centre of the board's bounding box, not the average of its cells, and taking it away centres
    // the box on the origin.
    glm::vec3 low{1e9f}, high{-1e9f};
    for (const Drawn& cell : cells) {
        glm::vec3 p = DrawnPosition(cell, bottomLine, flatCoords, spacing);
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    glm::vec3 centre = (low + high) * 0.5f;

    // Walked in this order, each row (column) gets a Z (an X) of its own and
    // X (Y) rises along it, so no two drawn cells derive the same coordinates.
    CoordinateWalk walk(flatCoords);
    for (const Drawn& cell : cells) {
        BoardCell out;
        out.position = DrawnPosition(cell, bottomLine, flatCoords, spacing) - centre;
        out.isObstacle = cell.entry.isObstacle;
        out.pathfinderType = cell.entry.pathfinderType;
        out.startingHex = cell.entry.hex;
        out.line = reader.FileLine(cell);
        out.column = reader.FileColumn(cell);
        out.coords = walk.Next(out.position);
        board.cells.push_back(out);
    }
    return board;
}

} // namespace quillmere
