#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
struct Template;
} // namespace engine

namespace quillmere {

class TileData;
class TileDatabase;
struct TemplateRef;

// The controller templates of the tile shapes, made from each shape's cell
// offsets: a root with the TileController and its glide and turn tweeners, a
// pivot that drops the hexes into place, and one hex piece per offset, in the
// shape's order, laid out like the cells of the board being played.
class TileControllerTemplate {
public:
    static constexpr float kGlideSeconds = 0.08f;
    static constexpr float kTurnSeconds = 0.15f;
    // The hexes are carried this high above the tile and dropped when placed.
    static constexpr float kDropHeight = 0.6f;
    static constexpr float kDropSeconds = 0.2f;
    // A turn makes each hex shrink a little and grow back.
    static constexpr float kPopScale = 0.85f;
    static constexpr float kPopSeconds = 0.15f;

    // Builds a shape's controller on the root; hexes are instances of the hex
    // piece template, or bare pieces without one.
    static void Build(engine::GameObject& root, const TileData& shape, const engine::Template* hexPiece);
    // One template per shape, under the shape's controller name.
    static void RegisterAll(engine::TemplateRegistry& templates, const TileDatabase& shapes,
                            const TemplateRef& hexPiece);
};

} // namespace quillmere
