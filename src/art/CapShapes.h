#pragma once

#include <string>
#include <vector>

#include "art/HexTypeArt.h"
#include "art/MeshBuilder.h"

namespace quillmere::art {

// The visible tops of placed hexes, their toppings, the pathfinder caps and
// pawns of each type, and the obstacles. Caps stand on the terrain body (their
// plate runs from local y = 0 to HexMetrics::CapPlate); toppings and pawns stand
// on the cap's top; obstacles on the cell plate.
class CapShapes {
public:
    static void Cap(MeshBuilder& b, const HexTypeArt& type, int look);
    // The look of a pathfinder quest's end cell: the type's plate with a flag.
    static void PathfinderCap(MeshBuilder& b, const HexTypeArt& type);
    static void Pawn(MeshBuilder& b, const HexTypeArt& type, int look);

    // Extras shown over a cap once a terraform asks for them. Each is spread
    // around the hex centre, its pivot, so turning it by steps of 60 degrees
    // gives it a new arrangement.
    static const std::vector<std::string>& ToppingNames();
    static void Topping(MeshBuilder& b, const std::string& name);

    static constexpr int ObstacleLooks = 3;
    static void Obstacle(MeshBuilder& b, int look);

private:
    static void Decorate(MeshBuilder& b, const HexTypeArt& type, int look);
    static void DecorateMarsh(MeshBuilder& b, int look);
    static void DecorateDune(MeshBuilder& b, int look);
    static void DecoratePalm(MeshBuilder& b, int look);
    static void DecorateLava(MeshBuilder& b, int look);
    static void DecorateGeyser(MeshBuilder& b, int look);
    static void DecorateLighthouse(MeshBuilder& b, int look);
    static void DecorateSealane(MeshBuilder& b, int look);
    static void DecorateVineyard(MeshBuilder& b, int look);
    static void DecorateWindmill(MeshBuilder& b, int look);
};

} // namespace quillmere::art
