/*
 * Checks that two ways of asking whether a shape fits on a board give the same answer: one tries a
 * tile over the cells, the other works from the shape's offsets and the grid. One seeded generator
 * draws the boards, the shapes and the cells allowed. For each board the shapes are registered as
 * templates first, then both tests get the same shape and the same cells. The two answers are also
 * counted, so that agreement on nothing but misses can't pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <tuple>

#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "core/EventsManager.h"
#include "core/HexagonData.h"
#include "core/TileData.h"
#include "core/TileDatabase.h"
#include "engine/Runtime.h"
#include "tiles/ShapeFit.h"
#include "tiles/Tile.h"
#include "tiles/TileControllerTemplate.h"
#include "tiles/TrialFit.h"

#include "TileTestBoard.h"

namespace quillmere {
namespace {

using testing::TileTestBoard;

// A connected shape of 1 to 5 hexes grown from a random walk, with its pivot
// on one of its hexes or next to them.
std::vector<glm::ivec3> RandomShape(engine::Random& random) {
    // Each new cell is a neighbour of one already taken, which keeps the shape connected. A
    // neighbour that is already in the shape is dropped and the loop draws again, so the size is
    // always reached.
    std::vector<Coordinates> cells{{0, 0, 0}};
    int size = random.Range(1, 6);
    while (static_cast<int>(cells.size()) < size) {
        Coordinates from = cells[static_cast<std::size_t>(random.Range(0, static_cast<int>(cells.size())))];
        Coordinates next = from.Neighbours()[static_cast<std::size_t>(random.Range(0, 6))];
        if (std::find(cells.begin(), cells.end(), next) == cells.end()) cells.push_back(next);
    }
    // The pivot moves to a neighbour one time in four. If that lands outside the shape, no offset
    // is (0, 0, 0). With cells (0, 0, 0) and (1, -1, 0) and the pivot on the second, the offsets
    // are (-1, 1, 0) and (0, 0, 0).
    Coordinates pivot = cells[static_cast<std::size_t>(random.Range(0, static_cast<int>(cells.size())))];
    if (random.Range(0, 4) == 0) pivot = pivot.Neighbours()[static_cast<std::size_t>(random.Range(0, 6))];
    std::vector<glm::ivec3> offsets;
    for (const Coordinates& cell : cells) offsets.push_back({cell.X - pivot.X, cell.Y - pivot.Y, cell.Z - pivot.Z});
    return offsets;
}

TEST(FitTestsAgree, TheGeometricTestAnswersLikeATrialTileOnRandomBoardsAndShapes) {
    EventsManager::ClearAllForTests();
    HexagonData grass, snow;
    grass.hexName = "Grass";
    snow.hexName = "Snow";
    snow.isReplaceable = true;
    engine::Random random(20261223);
    int fits = 0, misses = 0;
    // Sixty boards with six shapes each make 360 comparisons. The runtime lives inside the loop,
    // so a board is gone before the next is built.
    for (int board = 0; board < 60; ++board) {
        engine::Runtime runtime;
        GridManager& grid = TileTestBoard::Build(runtime, TileTestBoard::Random(random, {&grass, &snow}));
        std::deque<TileData> shapes;
        TileDatabase database;
        for (int s = 0; s < 6; ++s) {
            TileData& shape = shapes.emplace_back();
            shape.tileName = "Shape" + std::to_string(s);
            shape.tileControllerPrefab.name = "Tile_" + shape.tileName;
            shape.hexOffsets = RandomShape(random);
            shape.hexCount = static_cast<std::int32_t>(shape.hexOffsets.size());
            // The database keeps the address of each shape. A deque doesn't move its elements when
            // it grows at the end, which a vector could.
            database.tileDatas.push_back(&shape);
        }
        TileControllerTemplate::RegisterAll(runtime.Templates(), database, {});
        // The candidate cells: a random part of the board, taken cells and obstacles included.
        std::vector<GridSlot*> cells;
        // About three cells in four stay, so a shape can also miss because a free cell under it
        // isn't on the list.
        for (const auto& [coords, cell] : grid.Grid())
            if (random.Range(0, 3) != 0) cells.push_back(cell);
        // X and Y settle the order, as the three coordinates add up to zero. The candidates then
        // don't depend on the order in which the grid yields its cells.
        std::sort(cells.begin(), cells.end(), [](const GridSlot* a, const GridSlot* b) {
            return std::tie(a->coords.X, a->coords.Y) < std::tie(b->coords.X, b->coords.Y);
        });
        for (const TileData& shape : shapes) {
            Tile tile(shape, std::vector<const HexagonData*>(shape.hexOffsets.size(), &grass));
            bool literal = TrialFit::Fits(tile, cells, {0.0f, 0.5f, 0.0f});
            bool geometric = ShapeFit::Fits(grid, shape, cells);
            ASSERT_EQ(literal, geometric) << "board " << board << (grid.flatCoords ? " (flat)" : " (pointy)")
                                          << ", shape " << shape.tileName << " of " << shape.hexCount;
            (literal ? fits : misses)++;
        }
    }
    // Both answers came up often enough to mean something.
    EXPECT_GT(fits, 60);
    // With 360 answers in all, each kind must come up at least 61 times.
    EXPECT_GT(misses, 60);
    EventsManager::ClearAllForTests();
}

} // namespace
} // namespace quillmere
