/*
 * Builds tile controllers in code. RegisterAll stores one builder for each shape that names a
 * controller; when run, the builder looks up the hex piece and calls Build, which sets up the
 * root, then the pivot, then one hex per offset. The builders keep pointers to the shapes, so the
 * shapes must outlive the registered templates.
 */
#include "tiles/TileControllerTemplate.h"

#include "board/GridManager.h"
#include "board/HexLayout.h"
#include "board/Hexagon.h"
#include "core/TemplateRef.h"
#include "core/TileData.h"
#include "core/TileDatabase.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/TemplateRegistry.h"
#include "tiles/TileController.h"
#include "tween/PositionTweener.h"
#include "tween/RotationTweener.h"
#include "tween/ScaleTweener.h"

namespace quillmere {

namespace {

engine::AnimationCurve Ease() {
    return engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
}

// Slow at first, fastest when it lands.
engine::AnimationCurve Fall() {
    // The end slopes of 0 and 2 make the curve t squared: at half the time a quarter of the way is
    // covered.
    return engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 2.0f}});
}

void AddHex(engine::GameObject& pivot, int index, glm::vec3 position, const engine::Template* hexPiece) {
    engine::GameObject& hex = pivot.CreateChild("Hex " + std::to_string(index));
    if (hexPiece) hexPiece->build(hex);
    // Placed after the piece is built, so that a position set by the piece's builder does not win.
    hex.GetTransform().SetLocalPosition(position);
    // The piece may bring its own Hexagon, even on an inactive child; a second one would give the
    // tile more hexes than offsets.
    if (!hex.GetComponentInChildren<Hexagon>(true)) hex.AddComponent<Hexagon>();
    auto& pop = hex.AddComponent<ScaleTweener>();
    // Two halves of 0.075 seconds: from full size to 0.85, then back.
    float half = TileControllerTemplate::kPopSeconds * 0.5f;
    glm::vec3 full(1.0f), small(TileControllerTemplate::kPopScale);
    pop.SetTweenDatas({TransformTweenData(half, Ease(), full, small), TransformTweenData(half, Ease(), small, full)});
}

} // namespace

void TileControllerTemplate::Build(engine::GameObject& root, const TileData& shape, const engine::Template* hexPiece) {
    auto& controller = root.AddComponent<TileController>();
    // The end points stay empty because TileController sets them for each glide and turn.
    root.AddComponent<PositionTweener>().SetTweenDatas({TransformTweenData(kGlideSeconds, Ease(), {}, {})});
    root.AddComponent<RotationTweener>().SetTweenDatas({TransformTweenData(kTurnSeconds, Ease(), {}, {})});

    engine::GameObject& pivot = root.CreateChild("Pivot");
    auto& drop = pivot.AddComponent<PositionTweener>();
    // The landing knocks at full volume.
    TileController* landing = &controller;
    drop.SetTweenDatas({TransformTweenData(kDropSeconds, Fall(), {0.0f, kDropHeight, 0.0f}, {},
                                           CallbackList{[landing] { landing->OnTileDrop(1.0f); }})});
    controller.hexagonsPivotTweener = &drop;

    // The layout is read when the tile is built, so the board should exist by then; without one,
    // flatCoords counts as false.
    const GridManager* board = GridManager::Instance();
    HexLayout layout{board && board->flatCoords, 1.0f};
    int index = 0;
    for (const glm::ivec3& offset : shape.HexOffsets())
        AddHex(pivot, index++, layout.ToWorld({offset.x, offset.y, offset.z}), hexPiece);
}

void TileControllerTemplate::RegisterAll(engine::TemplateRegistry& templates, const TileDatabase& shapes,
                                         const TemplateRef& hexPiece) {
    for (const TileData* shape : shapes.TileDatas()) {
        if (!shape || shape->ControllerPrefab().IsEmpty()) continue;
        // The name is copied and resolved only when a tile is built, so the hex piece may be
        // registered after the shapes.
        std::string hexPieceName = hexPiece.name;
        templates.Register(shape->ControllerPrefab().name, [shape, hexPieceName](engine::GameObject& root) {
            const engine::Template* piece =
                hexPieceName.empty() ? nullptr : engine::Runtime::Current().Templates().Find(hexPieceName);
            Build(root, *shape, piece);
        });
    }
}

} // namespace quillmere
