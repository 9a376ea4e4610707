/*
 * Holds the table of looks for the hex terrain types and finds a row in it by name. The table is a
 * static local of All, built on the first call and constant afterwards, and Find searches that
 * same table. References and pointers handed out therefore stay good until the program's statics
 * are destroyed, and callers must not delete them.
 */
#include "art/HexTypeArt.h"

#include <algorithm>

#include "art/Palette.h"

namespace quillmere::art {

const std::vector<HexTypeArt>& HexTypeArt::All() {
    using K = Kind;
    using F = JointShapes::Family;
    using P = Palette;
    // Rows are filled by position in the order of the struct's fields: kind, name, top, side,
    // icon, looks, pawns, joints. The two numbers are easy to swap unnoticed: Grass has 3 looks
    // and 2 pawns. A nullopt at the end means the type has no joint pieces. Several types may
    // share a family, as Marsh, Palm and Geyser do with Water, so a family does not lead back to
    // one type.
    static const std::vector<HexTypeArt> types = {
        {K::Grass, "Grass", P::grass, P::grassDark, P::grass, 3, 2, std::nullopt},
        {K::Forest, "Forest", P::Shade(P::grassDark, 0.95f), P::Shade(P::grassDark, 0.8f), P::forestLeaves, 3, 2,
         std::nullopt},
        {K::Water, "Water", P::waterShallow, P::waterDeep, P::waterDeep, 3, 1, F::Water},
        {K::Wheat, "Wheat", P::soil, P::Shade(P::soil, 0.85f), P::wheat, 3, 1, std::nullopt},
        {K::Mountain, "Mountain", P::rock, P::rockDark, P::rock, 3, 1, std::nullopt},
        {K::Sand, "Sand", P::sand, P::sandDark, P::sandDark, 3, 1, std::nullopt},
        {K::Snow, "Snow", P::snow, P::snowShadow, P::snowShadow, 3, 1, std::nullopt},
        {K::House, "House", P::grassLight, P::grass, P::houseRoof, 3, 1, std::nullopt},
        {K::Path, "Path", P::grass, P::grassDark, P::path, 2, 2, F::Path},
        {K::Rail, "Rail", P::grassLight, P::grass, P::railWood, 2, 1, F::Rail},
        {K::Flowers, "Flowers", P::grassLight, P::grass, P::flowerPink, 3, 1, std::nullopt},
        {K::Sea, "Sea", P::seaMid, P::seaDeep, P::seaDeep, 3, 1, F::Sea},
        {K::Reef, "Reef", P::reefShallow, P::Shade(P::reefShallow, 0.8f), P::coral, 3, 1, F::Reef},
        {K::Ice, "Ice", P::ice, P::iceDeep, P::iceCrack, 3, 1, F::Ice},
        // Trodden heath, browner than any meadow or wood, so a lone trail reads as one.
        {K::Trail, "Trail", P::Mix(P::grassDark, P::trail, 0.45f),
         P::Shade(P::Mix(P::grassDark, P::trail, 0.45f), 0.8f), P::trail, 2, 2, F::Trail},
        {K::Ash, "Ash", P::ash, P::ashDark, P::ember, 3, 1, F::Ash},
        {K::Sapling, "Sapling", P::sapling, P::saplingDark, P::saplingDark, 3, 1, F::Sapling},
        {K::Quarry, "Quarry", P::Mix(P::quarry, P::rock, 0.45f), P::quarryDark, P::quarryDark, 3, 1, F::Quarry},
        {K::Wall, "Wall", P::Mix(P::grassLight, P::rockLight, 0.45f), P::Mix(P::grass, P::rock, 0.45f), P::wallStone, 3,
         1, F::Wall},
        {K::Marsh, "Marsh", P::marsh, P::marshDark, P::cattail, 3, 1, F::Water},
        {K::Dune, "Dune", P::dune, P::duneDark, P::duneDark, 3, 1, F::Ridge},
        {K::Palm, "Palm", P::palmGround, P::Shade(P::palmGround, 0.8f), P::palmLeaves, 3, 1, F::Water},
        {K::Lava, "Lava", P::basalt, P::basaltDark, P::lavaGlow, 3, 1, F::Lava},
        {K::Geyser, "Geyser", P::sinter, P::Shade(P::sinter, 0.82f), P::waterShallow, 3, 1, F::Water},
        {K::Lighthouse, "Lighthouse", P::lighthouseRock, P::Shade(P::lighthouseRock, 0.78f), P::towerRed, 3, 1,
         F::Lane},
        {K::Sealane, "Sealane", P::laneWater, P::Shade(P::laneWater, 0.75f), P::laneWater, 2, 1, F::Lane},
        {K::Vineyard, "Vineyard", P::vineSoil, P::vineSoilDark, P::grape, 3, 1, F::Vine},
        {K::Windmill, "Windmill", P::millMeadow, P::Shade(P::millMeadow, 0.8f), P::millCap, 2, 1, F::Mill},
    };
    return types;
}

// The name must match exactly, capitals included: "Grass" is found, "grass" gives null.
const HexTypeArt* HexTypeArt::Find(const std::string& name) {
    const auto& types = All();
    auto found = std::find_if(types.begin(), types.end(), [&name](const HexTypeArt& t) { return t.name == name; });
    // Points into the static table itself rather than at a copy, so the result may be kept.
    return found == types.end() ? nullptr : &*found;
}

} // namespace quillmere::art
