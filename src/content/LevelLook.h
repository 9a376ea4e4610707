#pragma once

#include <glm/glm.hpp>

namespace engine {
class Camera;
class Runtime;
} // namespace engine

namespace quillmere {

class Catalogue;
class LevelData;

// Dresses a level scene whose board is built: the light of a calm late
// afternoon, the island the board lies on (in its world's background
// colour) with the land around the board, the looks of obstacle cells, the
// cells' sprites, and the main camera looking at the board from the in-game
// set-up's angle, far enough back that the whole board fits between the
// interface's bars, with the camera service that orbits it.
class LevelLook {
public:
    static void Dress(engine::Runtime& runtime, const LevelData& level, const Catalogue& catalogue);
    // The same, and the camera service keeps the catalogue's camera set-ups
    // (which it writes before a postcard).
    static void Dress(engine::Runtime& runtime, const LevelData& level, Catalogue& catalogue);

    // The board's extent from its centre: the farthest cell's centre plus a cell.
    static float BoardRadius(engine::Runtime& runtime);
    // Puts the camera on the line of its current view through `pivot`, far
    // enough back to show a disc of the radius at the screen's aspect.
    static void Frame(engine::Camera& camera, glm::vec3 pivot, float radius, float aspect);
};

} // namespace quillmere
