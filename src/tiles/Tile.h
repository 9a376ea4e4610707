#pragma once

#include <vector>

namespace quillmere {

class HexagonData;
class TileData;

// One tile of a level's pool: its shape and the terrain type of each of its
// hexes, in the order of the shape's hexes. The pool owns it for the whole
// level; offered sets only point at it, so the weather and transform swaps,
// which replace hex types in place, show in every set that holds it.
class Tile {
public:
    Tile(const quillmere::TileData& tileData, std::vector<const HexagonData*> hexagons)
        : m_TileData(tileData), m_HexagonDatas(std::move(hexagons)) {}
    Tile(const Tile&) = delete;
    Tile& operator=(const Tile&) = delete;

    const quillmere::TileData& TileData() const { return m_TileData; }
    std::vector<const HexagonData*>& HexagonDatas() { return m_HexagonDatas; }
    const std::vector<const HexagonData*>& HexagonDatas() const { return m_HexagonDatas; }

private:
    const quillmere::TileData& m_TileData;
    std::vector<const HexagonData*> m_HexagonDatas;
};

} // namespace quillmere
