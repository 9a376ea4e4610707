#pragma once

#include <functional>

namespace engine {
class GameObject;
class Runtime;
} // namespace engine

namespace quillmere {

class Catalogue;
class LevelData;
struct LevelBoard;
struct TemplateRef;

// Builds level scenes from the content: the board object with its
// GridManager, one GridSlot child per drawn cell (a hex prism collider on the
// "GridSlot" layer and a flat "Cell" sprite) and the cells' starting hexes,
// then the tile supply, the placement driver, the touch reader and the camera
// service. The tile shapes' controller templates are registered with the scenes.
class LevelScene {
public:
    // Adds the rest of a level scene (services, camera, interface) after the board.
    using Dresser = std::function<void(engine::Runtime&, const LevelData&)>;

    // Registers one scene per level of the catalogue, under the level's scene name.
    static void RegisterAll(engine::Runtime& runtime, const Catalogue& catalogue, const Dresser& dress = {});

    // The board object "Board" at the scene's origin. Starting hexes are
    // instances of the hex piece template when it is registered, else bare
    // pieces.
    static engine::GameObject& BuildBoard(engine::Runtime& runtime, const LevelBoard& board,
                                          const TemplateRef& hexPiece);
};

} // namespace quillmere
