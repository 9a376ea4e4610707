#pragma once

#include <string>

namespace engine {
class Runtime;
}

namespace quillmere {

class Catalogue;
class HexagonData;
class Pawn;

namespace art {
struct HexTypeArt;
}

// The game's look, made by code and registered with the engine: every
// template and sprite that the content names (the hex piece, the caps of
// every hex type, the pathfinder caps and pawns, the joint pieces, the
// effects, the hex type icons and their inline sprites, the quest, weather
// and world pictures), plus the board's own pieces ("Cell" and
// "PreviewMarker" sprites, "Obstacle_<n>" and "Cart_0" templates) and the
// interface's shapes as sprites "UI_Panel", "UI_Button", "UI_Star", ...
// Meshes are built once and shared by every instance.
class GameTemplates {
public:
    // Safe to call again with the same catalogue: names are registered anew.
    static void Register(engine::Runtime& runtime, const Catalogue& catalogue);

    // The art that draws a hex type of the content; the content may name its
    // types differently from the art ("Road" is drawn as a path). Unknown
    // types are drawn as meadows.
    static const art::HexTypeArt& ArtFor(const std::string& hexName);
    static const art::HexTypeArt& ArtFor(const HexagonData& type);
    // The art's look a type's first cap shows (a station starts past the plain rails).
    static int FirstLookFor(const std::string& hexName);

    static constexpr const char* CellSprite = "Cell";
    static constexpr const char* PreviewSprite = "PreviewMarker";
    static constexpr int ObstacleLooks = 3;
    static std::string ObstacleTemplate(int look);
    static std::string InterfaceSprite(const std::string& shape) { return "UI_" + shape; }
    // The unhurried pace of every walker, pawn or cart: a cell in 0.6
    // seconds, setting off and arriving softly, turning in 0.3.
    static void SetWalkingPace(Pawn& walker);
};

} // namespace quillmere
