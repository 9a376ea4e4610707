#pragma once

#include <array>

#include <glm/glm.hpp>

#include "art/Image.h"
#include "engine/Color.h"

namespace quillmere::art {

// The menus' pictures, in the board's calm colours: the scenery behind the
// title, the game's emblem, the misty page of worlds still to come, the path
// that winds through a world's levels, the level plates and the marker.
class MenuPictures {
public:
    // Where a world page's seven levels sit, as fractions of the page from its
    // lower-left corner, first level at the bottom. The path passes through them.
    static const std::array<glm::vec2, 7>& LevelSpots();

    // A floating island of hexes under a morning sky, for a tall picture.
    static Image Diorama(glm::ivec2 size);
    // Three hexes in a leaf-green cluster, the game's emblem.
    static Image Emblem(glm::ivec2 size);
    // Pale mist and clouds with a faint island far off.
    static Image ComingSoon(glm::ivec2 size);
    // A dotted path through the level spots, white so the element tints it.
    static Image WorldPath(glm::ivec2 size);
    // A raised hex plate, white so the element tints it; a locked one is sunk.
    static Image LevelPlate(glm::ivec2 size, bool locked);
    // The pill under a level's plate that holds its stars; a crowned level's has a golden rim.
    static Image RankPanel(glm::ivec2 size, bool crowned);
    // A round-headed pin pointing down.
    static Image Marker(glm::ivec2 size, engine::Color color);
};

} // namespace quillmere::art
