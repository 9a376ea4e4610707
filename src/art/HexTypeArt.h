#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/JointShapes.h"
#include "engine/Color.h"

namespace quillmere::art {

// How one hex terrain type looks: the colours of its cap plate and icon, how
// many cap looks and pawns it has, and which joint pieces fit its ways. The art
// knows these types by its own names; content whose names differ is mapped
// onto them (ArtTemplates::RegisterAlias).
struct HexTypeArt {
    enum class Kind {
        Grass,
        Forest,
        Water,
        Wheat,
        Mountain,
        Sand,
        Snow,
        House,
        Path,
        Rail,
        Flowers,
        // Worlds 2 to 7.
        Sea,
        Reef,
        Ice,
        Trail,
        Ash,
        Sapling,
        Quarry,
        Wall,
        // Worlds 8 to 13.
        Marsh,
        Dune,
        Palm,
        Lava,
        Geyser,
        Lighthouse,
        Sealane,
        Vineyard,
        Windmill
    };

    Kind kind;
    std::string name;
    engine::Color top;
    engine::Color side;
    engine::Color icon;
    int looks;
    int pawns;
    std::optional<JointShapes::Family> joints;

    static const std::vector<HexTypeArt>& All();
    // Null for a name the art does not know.
    static const HexTypeArt* Find(const std::string& name);
};

} // namespace quillmere::art
