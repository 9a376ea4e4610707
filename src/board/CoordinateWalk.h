#pragma once

#include <glm/glm.hpp>

#include "rules/Coordinates.h"

namespace quillmere {

// Derives cube coordinates from the order and world positions of a board's
// cells, one cell at a time, as the board set-up does. The cells are expected
// in lines (rows of equal z listed left to right, rows in increasing z, when
// pointy-topped; columns of equal x listed bottom to top, columns in increasing
// x, when flat-topped), each line's first cell touching the previous line's
// first cell. Nothing is verified: a board that breaks this gets wrong or
// repeated coordinates.
class CoordinateWalk {
public:
    explicit CoordinateWalk(bool flatCoords) : m_FlatCoords(flatCoords) {}

    // The coordinates of the next cell (GeneratesCoords).
    Coordinates Next(glm::vec3 position);

    // One step of each layout. `previous` is the cell before, `first` the
    // first cell of the current line.
    static Coordinates GeneratePointCoords(glm::vec3 position, glm::vec3 previousPosition, Coordinates previous,
                                           glm::vec3 firstPosition, Coordinates first, bool& startsLine);
    static Coordinates GenerateFlatCoords(glm::vec3 position, glm::vec3 previousPosition, Coordinates previous,
                                          glm::vec3 firstPosition, Coordinates first, bool& startsLine);

private:
    bool m_FlatCoords;
    bool m_HasPrevious = false;
    glm::vec3 m_PreviousPosition{0.0f};
    Coordinates m_Previous;
    glm::vec3 m_FirstPosition{0.0f};
    Coordinates m_First;
};

} // namespace quillmere
