/*
 * Turns a parsed pool into the supply's model, where each line refers to its shape by number, and
 * finds that number again by the shape's name.
 */
#include "tiles/SupplyPool.h"

#include <algorithm>

#include "core/TileData.h"
#include "tiles/ShapeFit.h"

namespace quillmere {

SupplyModel SupplyPool::Model(const std::vector<TilePoolItem>& pool, GameModes mode, TileSelectionType selection,
                              int slots, std::uint32_t seed) {
    std::vector<const TileData*> seen;
    std::vector<SupplyModel::Shape> shapes;
    std::vector<SupplyModel::PoolLine> lines;
    for (const TilePoolItem& item : pool) {
        const TileData& shape = item.tile->TileData();
        // Shapes are matched by address. Both lists grow together, so a place in one is the place
        // in the other: lines with shapes A, B, A get numbers 0, 1, 0.
        auto found = std::find(seen.begin(), seen.end(), &shape);
        if (found == seen.end()) {
            seen.push_back(&shape);
            shapes.push_back({shape.TileName(), shape.HexCount(), ShapeFit::Offsets(shape)});
            // Adding may have moved the storage and ended the old iterator.
            found = seen.end() - 1;
        }
        lines.push_back({static_cast<int>(found - seen.begin()), item.tile->HexagonDatas(), item.weight});
    }
    return SupplyModel(std::move(shapes), lines, mode, selection, slots, seed);
}

int SupplyPool::ShapeIndex(const SupplyModel& model, const TileData& shape) {
    const auto& shapes = model.Shapes();
    for (std::size_t i = 0; i < shapes.size(); ++i)
        if (shapes[i].name == shape.TileName()) return static_cast<int>(i);
    return -1;
}

} // namespace quillmere
