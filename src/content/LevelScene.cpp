/*
 * Registers a scene builder for each level that has a drawn board, and assembles the scene when
 * the runtime runs that builder. Nothing is built at registration: only the tile controller
 * templates are registered at once. A scene then grows in a fixed order: board and cells, the
 * caller's dressing, atmosphere, tile services, sound. The tile services come after the dressing
 * because the camera service attaches to a main camera that must already exist.
 */
#include "content/LevelScene.h"

#include <string>

#include "board/GridManager.h"
#include "board/GridSlot.h"
#include "board/HexLayout.h"
#include "board/Hexagon.h"
#include "content/AtmosphereScene.h"
#include "content/AudioScene.h"
#include "content/Catalogue.h"
#include "engine/Camera.h"
#include "engine/HexPrismCollider.h"
#include "engine/Layers.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "tiles/CameraManager.h"
#include "tiles/InputManager.h"
#include "tiles/TileControllerTemplate.h"
#include "tiles/TileManager.h"
#include "tiles/TilePlacement.h"

namespace quillmere {

namespace {

// Puts a piece under the cell, from the template if it resolves and as an empty child if not.
// Either way it ends with a Hexagon: one found in the template's hierarchy is reused, and one is
// added to the piece only when none is there.
void AddStartingHex(engine::Runtime& runtime, engine::GameObject& cell, const HexagonData& type,
                    const TemplateRef& hexPiece) {
    engine::GameObject* piece = nullptr;
    if (const engine::Template* found = hexPiece.Resolve(runtime.Templates()))
        piece = &runtime.Instantiate(*found, &cell.GetTransform());
    else
        piece = &cell.CreateChild();
    piece->SetName("Hex_" + type.HexName());
    Hexagon* hex = piece->GetComponentInChildren<Hexagon>(true);
    if (!hex) hex = &piece->AddComponent<Hexagon>();
    // The piece keeps a pointer to the type, so the type record must outlive it.
    hex->data = &type;
}

void AddCell(engine::Runtime& runtime, engine::GameObject& boardObject, const LevelBoard& board, const BoardCell& drawn,
             int layer, const TemplateRef& hexPiece) {
    engine::GameObject& cell =
        boardObject.CreateChild("GridSlot " + std::to_string(drawn.line) + ":" + std::to_string(drawn.column));
    cell.GetTransform().SetLocalPosition(drawn.position);
    cell.SetLayer(layer);
    GridSlot& slot = cell.AddComponent<GridSlot>();
    slot.isObstacle = drawn.isObstacle;
    slot.pathfinderType = drawn.pathfinderType;

    // The layout and the collider's orientation both follow the board's flatCoords, so the
    // collider's prism has the size and the turn of the lattice cell. The layout is built with a
    // size of 1.
    HexLayout layout{board.flatCoords, 1.0f};
    auto& collider = cell.AddComponent<engine::HexPrismCollider>();
    collider.SetCircumradius(layout.CellCircumradius());
    collider.SetOrientation(board.flatCoords ? engine::HexPrismCollider::Orientation::FlatTop
                                             : engine::HexPrismCollider::Orientation::PointyTop);

    // The sprite lies flat on the board (a sprite's quad stands in its x-y plane).
    engine::GameObject& sprite = cell.CreateChild("Cell");
    // A quarter turn about x takes the quad from the x-y plane to the x-z plane. It is set on a
    // child, so the cell's own transform, collider and starting piece stay unturned.
    sprite.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    sprite.AddComponent<engine::SpriteRenderer>().sprite = "Cell";

    if (drawn.startingHex) AddStartingHex(runtime, cell, *drawn.startingHex, hexPiece);
}

// The tile supply, the placement driver and the touch reader; the camera
// service joins the main camera when the dressing made one.
void AddTileServices(engine::Runtime& runtime, const Catalogue& catalogue) {
    TileManager& supply = runtime.CreateObject("TileManager").AddComponent<TileManager>();
    supply.tileDatabase = &catalogue.Tiles();
    supply.hexDatabase = &catalogue.Hexes();
    runtime.CreateObject("TilePlacement").AddComponent<TilePlacement>();
    // A camera that already carries the service keeps it and gets no second one; with no main
    // camera the service is left out.
    if (engine::Camera* camera = engine::Camera::Main();
        camera && !camera->GetGameObject().GetComponent<CameraManager>())
        camera->GetGameObject().AddComponent<CameraManager>();
    runtime.CreateObject("InputManager").AddComponent<InputManager>();
}

} // namespace

engine::GameObject& LevelScene::BuildBoard(engine::Runtime& runtime, const LevelBoard& board,
                                           const TemplateRef& hexPiece) {
    engine::GameObject& boardObject = runtime.CreateObject("Board");
    boardObject.AddComponent<GridManager>().flatCoords = board.flatCoords;
    int layer = engine::Layers::Current().NameToLayer("GridSlot");
    // The layer number is looked up once above and shared by the cells.
    for (const BoardCell& drawn : board.cells) AddCell(runtime, boardObject, board, drawn, layer, hexPiece);
    return boardObject;
}

void LevelScene::RegisterAll(engine::Runtime& runtime, const Catalogue& catalogue, const Dresser& dress) {
    TileControllerTemplate::RegisterAll(runtime.Templates(), catalogue.Tiles(), catalogue.HexPieceTemplate());
    for (const LevelData& level : catalogue.Levels()) {
        const LevelBoard* board = catalogue.BoardOf(level);
        // A level without a drawn board gets no scene, and the loop goes on with the next.
        if (!board) continue;
        const TemplateRef& hexPiece = catalogue.HexPieceTemplate();
        // The builder runs later, so it copies the template reference and the dresser but holds
        // the board, level and catalogue by address. The catalogue must therefore outlive the
        // registered scenes and must not move its levels or boards.
        runtime.RegisterScene(level.SceneInfo().SceneName(),
                              [board, &level, &catalogue, hexPiece, dress](engine::Runtime& rt, engine::Scene&) {
                                  BuildBoard(rt, *board, hexPiece);
                                  if (dress) dress(rt, level);
                                  AtmosphereScene::DressLevel(rt, level);
                                  AddTileServices(rt, catalogue);
                                  // The menu's lasting sound service keeps playing when there is one.
                                  AudioScene::AddService(rt, false);
                              });
    }
}

} // namespace quillmere
