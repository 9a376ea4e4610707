#include "board/CoordinateWalk.h"

namespace quillmere {

Coordinates CoordinateWalk::Next(glm::vec3 position) {
    Coordinates coords;
    bool startsLine = true;
    if (m_HasPrevious) {
        coords = m_FlatCoords ? GenerateFlatCoords(position, m_PreviousPosition, m_Previous, m_FirstPosition,
                                                   m_First, startsLine)
                              : GeneratePointCoords(position, m_PreviousPosition, m_Previous, m_FirstPosition,
                                                    m_First, startsLine);
    }
    if (startsLine) {
        m_First = coords;
        m_FirstPosition = position;
    }
    m_HasPrevious = true;
    m_Previous = coords;
    m_PreviousPosition = position;
    return coords;
}

Coordinates CoordinateWalk::GeneratePointCoords(glm::vec3 position, glm::vec3 previousPosition, Coordinates previous,
                                                glm::vec3 firstPosition, Coordinates first, bool& startsLine) {
    startsLine = position.z > previousPosition.z;
    if (!startsLine) return {previous.X + 1, previous.Y - 1, previous.Z};
    // A row above: its first cell is the upper right or upper left neighbour
    // of the row below's first cell.
    if (position.x >= firstPosition.x) return {first.X + 1, first.Y, first.Z - 1};
    return {first.X, first.Y + 1, first.Z - 1};
}

Coordinates CoordinateWalk::GenerateFlatCoords(glm::vec3 position, glm::vec3 previousPosition, Coordinates previous,
                                               glm::vec3 firstPosition, Coordinates first, bool& startsLine) {
    startsLine = position.x > previousPosition.x;
    if (!startsLine) return {previous.X, previous.Y + 1, previous.Z - 1};
    // A column to the right: its first cell is the lower right or upper right
    // neighbour of the previous column's first cell.
    if (position.z < firstPosition.z) return {first.X + 1, first.Y - 1, first.Z};
    return {first.X + 1, first.Y, first.Z - 1};
}

} // namespace quillmere
