/*
 * Checks hex coordinates together with the two conversions around them: HexLayout turns a
 * coordinate into a world position, and CoordinateWalk turns a sequence of positions back into
 * coordinates. Both are tested for pointy and flat hexes, with neighbouring centres one unit
 * apart.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/CoordinateWalk.h"
#include "board/HexLayout.h"
#include "rules/Coordinates.h"

namespace quillmere {
namespace {

// CompareTo tells only equal from different: it gives -1 whichever way round two different
// coordinates are compared, so it cannot serve as a sort order.
TEST(Coordinates, TextAndEquality) {
    EXPECT_EQ(Coordinates(-2, 0, 2).ToString(), "(-2, 0, 2)");
    EXPECT_EQ(Coordinates(1, -1, 0).ToString(), "(1, -1, 0)");
    EXPECT_EQ(Coordinates(1, -1, 0).CompareTo({1, -1, 0}), 0);
    EXPECT_EQ(Coordinates(1, -1, 0).CompareTo({0, 0, 0}), -1);
    EXPECT_EQ(Coordinates(0, 0, 0).CompareTo({1, -1, 0}), -1);
}

// The order matters as much as the members, because region, path and transform results follow it.
TEST(Coordinates, NeighboursAreListedClockwiseFromTheLowerLeftOne) {
    std::array<Coordinates, 6> expected{Coordinates{-1, 0, 1}, Coordinates{-1, 1, 0}, Coordinates{0, 1, -1},
                                        Coordinates{1, 0, -1}, Coordinates{1, -1, 0}, Coordinates{0, -1, 1}};
    EXPECT_EQ(Coordinates(0, 0, 0).Neighbours(), expected);
}

TEST(HexLayout, NeighbourDirectionsMatchTheBoardsSeenFromAbove) {
    // Direction of each neighbour as (sign of x, sign of z), world +z being up.
    struct Case {
        bool flat;
        std::array<std::pair<int, int>, 6> directions;
    };
    const Case cases[] = {
        {false, {{{-1, -1}, {-1, 0}, {-1, 1}, {1, 1}, {1, 0}, {1, -1}}}}, // lower left, left, upper left, ...
        {true, {{{-1, -1}, {-1, 1}, {0, 1}, {1, 1}, {1, -1}, {0, -1}}}},  // lower left, upper left, up, ...
    };
    // The tolerance keeps a tiny float remainder from counting as a direction where the true value
    // is zero.
    auto sign = [](float v) { return v > 1e-4f ? 1 : (v < -1e-4f ? -1 : 0); };
    for (const Case& c : cases) {
        HexLayout layout{c.flat, 1.0f};
        auto neighbours = Coordinates(0, 0, 0).Neighbours();
        for (std::size_t i = 0; i < 6; ++i) {
            glm::vec3 p = layout.ToWorld(neighbours[i]);
            EXPECT_EQ(std::make_pair(sign(p.x), sign(p.z)), c.directions[i]) << "flat " << c.flat << " #" << i + 1;
            EXPECT_NEAR(glm::length(p), 1.0f, 1e-5f);
        }
    }
}

// The walk carries state from one position to the next, so positions go in row by row or column by
// column, and each call starts a fresh walk.
std::vector<Coordinates> Walk(bool flat, const std::vector<glm::vec3>& positions) {
    CoordinateWalk walk(flat);
    std::vector<Coordinates> coords;
    for (glm::vec3 p : positions) coords.push_back(walk.Next(p));
    return coords;
}

TEST(CoordinateWalk, PointyRowsStartRightOrLeftOfTheRowBelow) {
    // Rows of pointy hexes one unit apart lie sqrt(3)/2, about 0.866, from each other, shifted by
    // half a unit.
    const float h = 0.866f;
    using C = std::vector<Coordinates>;
    C firstRow{{0, 0, 0}, {1, -1, 0}, {2, -2, 0}};
    // The new row starts at x = 0.5, up and to the right of the first hex, which gives (1,0,-1).
    // Starting at -0.5 gives (0,1,-1) instead.
    C right = Walk(false, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0.5f, 0, h}, {1.5f, 0, h}});
    EXPECT_EQ(right, (C{firstRow[0], firstRow[1], firstRow[2], {1, 0, -1}, {2, -1, -1}}));
    C left = Walk(false, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {-0.5f, 0, h}, {0.5f, 0, h}});
    EXPECT_EQ(left, (C{firstRow[0], firstRow[1], firstRow[2], {0, 1, -1}, {1, 0, -1}}));
}

TEST(CoordinateWalk, FlatColumnsStartBelowOrAtOrAboveTheColumnBefore) {
    const float w = 0.866f;
    using C = std::vector<Coordinates>;
    C below = Walk(true, {{0, 0, 0}, {0, 0, 1}, {w, 0, -0.5f}, {w, 0, 0.5f}});
    EXPECT_EQ(below, (C{{0, 0, 0}, {0, 1, -1}, {1, -1, 0}, {1, 0, -1}}));
    C above = Walk(true, {{0, 0, 0}, {0, 0, 1}, {w, 0, 0.5f}, {w, 0, 1.5f}});
    EXPECT_EQ(above, (C{{0, 0, 0}, {0, 1, -1}, {1, 0, -1}, {1, 1, -2}}));
    // A column starting level with the one before is numbered as if it started half a step above,
    // at (1,0,-1).
    C level = Walk(true, {{0, 0, 0}, {0, 0, 1}, {w, 0, 0.0f}});
    EXPECT_EQ(level.back(), (Coordinates{1, 0, -1}));
}

} // namespace
} // namespace quillmere
