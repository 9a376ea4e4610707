#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "art/HexTypeArt.h"
#include "art/Image.h"

namespace quillmere::art {

// The game's flat pictures, painted by code at any size: the board's cell
// and placement marker, hex type icons, weather and quest badges, the
// interface's shapes and glyphs, and the pictures of a world. Interface
// shapes and glyphs are white so an element's colour tints them; icons carry
// their own colours from the palette.
class Pictures {
public:
    // A pointy-topped hex plate seen from above, filling the picture's width.
    static Image Cell(glm::ivec2 size);
    // A hexagonal ring, white, for the placement preview marker.
    static Image PreviewMarker(glm::ivec2 size);
    // A rounded hex badge in the type's colours with its symbol.
    static Image HexIcon(glm::ivec2 size, const HexTypeArt& type);

    enum class Weather { Rain, Snowfall, Drought, Fair, Tide, Frost, Downpour };
    static Image WeatherIcon(glm::ivec2 size, Weather weather, bool active);

    enum class QuestKind { Placement, Fill, Terraformer, Transform, Pathfinder };
    // A quest's badge: the type's icon with a mark for its kind (the filled
    // board for Fill, which has no type).
    static Image QuestIcon(glm::ivec2 size, const HexTypeArt* type, QuestKind kind, bool tutorial);

    // Interface shapes (white): "Panel", "PanelTutorial" (a panel with a
    // stitched frame, for the tray of a level that teaches), "Ribbon" (a
    // banner with notched ends, for a level to try again), "Button" (with a lip), "Circle" and
    // "Round" (discs), "Ring" (for radial fills), "RoundGlow" (a soft halo),
    // "NewMark" (a disc with an exclamation cut out), "Pointer" (a tooltip's
    // tip, pointing down), "Pill", "Shadow", "Focus" (a
    // panel's outline, for the keyboard's focus); and glyphs: "Star", "StarEmpty" (coloured), "Crown"
    // (coloured), "Undo", "Rotate", "Menu", "Settings", "Info", "Lock",
    // "ArrowLeft", "ArrowRight", "Close", "Check", "Play", "Restart", "Next",
    // "Camera", "Share", "Music", "Sound".
    static const std::vector<std::string>& InterfaceNames();
    static Image Interface(glm::ivec2 size, const std::string& name);
    // The slicing border of an interface shape at the size, zero for glyphs.
    static glm::vec4 InterfaceBorder(glm::ivec2 size, const std::string& name);

    // A world's pictures: a hot-air balloon, a sky with clouds, rolling
    // terrain, a map background and a dotted path.
    static Image Balloon(glm::ivec2 size, engine::Color envelope);
    static Image Sky(glm::ivec2 size);
    static Image Sky(glm::ivec2 size, engine::Color zenith, engine::Color horizon);
    static Image Terrain(glm::ivec2 size, engine::Color ground);
    static Image MapBackground(glm::ivec2 size, engine::Color ground);
    static Image Path(glm::ivec2 size);

    // The game's own icon: a little island of three hexes.
    static Image AppIcon(glm::ivec2 size);
};

} // namespace quillmere::art
