#include "ui/TrayTileLayout.h"

#include <algorithm>
#include <cmath>

#include "ui/Btn_Tile.h"
#include "ui/InterfaceBuilder.h"
#include "ui/TrayLayout.h"

namespace quillmere {

namespace {

using B = InterfaceBuilder;

void BuildTile(engine::GameObject& root, const std::vector<glm::ivec3>& hexOffsets) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(glm::vec2(TrayLayout::kTileCell));
    // The whole cell catches the press, not only the hexes.
    B::Picture(root, engine::Color::Clear());
    auto& button = root.AddComponent<Btn_Tile>();
    // A soft plate under each tile, so tiles side by side read as separate pieces.
    B::Picture(root, "img_Plate", {{0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(TrayTileLayout::kPlate)},
               B::kInk.WithAlpha(0.07f), "UI_Panel")
        .raycastTarget = false;

    engine::GameObject& pivot = B::Element(root, "Pivot", {{0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(10.0f)});
    engine::GameObject& hexes = B::Element(pivot, "Hexes", {{0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(10.0f)});
    const float side = std::sqrt(3.0f) * TrayTileLayout::kHexRadius * 1.02f;
    int index = 0;
    for (glm::vec2 at : TrayTileLayout::HexPositions(hexOffsets)) {
        B::Picture(hexes, "Hex " + std::to_string(index++), {{0.5f, 0.5f}, at, glm::vec2(side)}, engine::Color::White())
            .raycastTarget = false;
    }
    button.pivot = &pivot;
    button.hexesObj = &hexes;
}

} // namespace

std::vector<glm::vec2> TrayTileLayout::HexPositions(const std::vector<glm::ivec3>& hexOffsets) {
    // Pointy-topped: +x along a row to the right, each step of -z a row up, half a cell to the right.
    std::vector<glm::vec2> positions;
    glm::vec2 middle{0.0f};
    for (const glm::ivec3& cube : hexOffsets) {
        const float q = static_cast<float>(cube.x);
        const float r = static_cast<float>(cube.z);
        positions.push_back({std::sqrt(3.0f) * kHexRadius * (q + r * 0.5f), -1.5f * kHexRadius * r});
        middle += positions.back();
    }
    if (positions.empty()) return positions;
    middle /= static_cast<float>(positions.size());
    for (glm::vec2& position : positions) position -= middle;
    return positions;
}

engine::Template TrayTileLayout::ForShape(const std::string& name, const std::vector<glm::ivec3>& hexOffsets) {
    return {name, [hexOffsets](engine::GameObject& root) { BuildTile(root, hexOffsets); }};
}

} // namespace quillmere
