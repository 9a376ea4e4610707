#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Runtime;
class Scene;
} // namespace engine

namespace quillmere {

// A picture made by code for the demo scene, to be handed to the renderer.
struct DemoPicture {
    std::string texture;
    glm::ivec2 size{0};
    // RGBA rows from the bottom up.
    std::vector<std::uint8_t> rgba;
};

// A scene that proves the renderer end to end without the game's content: a
// board-like grid of 61 lit hex prisms of several terrains on a base plate,
// trees, rocks and houses on some of them, a few floating motes, and an
// interface of rounded panels, a progress ring, a bar and texts with an
// inline sprite.
class RenderDemoScene {
public:
    static constexpr const char* Name = "RenderDemo";
    // The name of one cell of the board, the one a benchmark carries about.
    static constexpr const char* CellName = "DemoCell";

    static void Register(engine::Runtime& runtime);
    static void Build(engine::Runtime& runtime, engine::Scene& scene);
    // The demo's textures, already registered by Build under these names.
    static std::vector<DemoPicture> Pictures();
};

} // namespace quillmere
