/*
 * Builds the meshes of hex caps, their pawns, loose toppings and obstacles by setting small
 * ready-made shapes at polar spots around a centre. Cap lays the plate and lets Decorate choose
 * the dressing by kind and look, with the later kinds handed on to a method of their own. The
 * helpers at the top turn short lists of angle and distance into tufts, flowers, wheat rows and
 * centre patches. All of it writes into one MeshBuilder, whose transform and shade jitter carry
 * over from call to call, so the jitter is set before any shape and the transform is reset at the
 * end. Caps are dressed at plate height, while pawns, toppings and obstacles are built from height
 * 0.
 */
#include "art/CapShapes.h"

#include <cmath>

#include "art/BoardShapes.h"
#include "art/BuildingShapes.h"
#include "art/FigureShapes.h"
#include "art/FrontierShapes.h"
#include "art/HarvestShapes.h"
#include "art/HexMetrics.h"
#include "art/NatureShapes.h"
#include "art/Palette.h"

namespace quillmere::art {

namespace {

using Kind = HexTypeArt::Kind;
// The default ground for spots on a cap. Topping and Obstacle lay no plate of their own and pass 0
// instead; with this default their shapes would float by the plate's height.
constexpr float kGround = HexMetrics::CapPlate;

// A spot on a cap's top, by angle (clockwise from +z) and distance from the centre.
glm::mat4 Spot(float degrees, float distance, float yaw = 0.0f, float scale = 1.0f, float ground = kGround) {
    // The yaw is separate from the polar angle: Spot(300, 0.3f, 30) stands at 300 degrees and has
    // a yaw of 30, not 330. At distance 0 the angle no longer matters and only the yaw does. One
    // scale serves all three axes, so proportions are kept.
    return MeshBuilder::Placement(HexMetrics::Polar(degrees, distance, ground), yaw, glm::vec3(scale));
}

// Each spot packs the angle in degrees into x and the distance into y, the order in which Spot
// takes them. The yaw grows by 37 degrees per entry (0, 37, 74 and so on) so that neighbouring
// tufts don't stand alike; reordering a list therefore also turns its tufts. An empty list adds
// nothing.
void Tufts(MeshBuilder& b, const std::vector<glm::vec2>& spots, engine::Color color, float ground = kGround) {
    for (std::size_t i = 0; i < spots.size(); ++i)
        NatureShapes::GrassTuft(b, Spot(spots[i].x, spots[i].y, 37.0f * static_cast<float>(i), 1.0f, ground), 0.09f,
                                color);
}

// Spots are packed as for Tufts, angle first and distance second. Flowers get no yaw, so what sets
// them apart is the colour, which is picked by position in the list.
void Flowers(MeshBuilder& b, const std::vector<glm::vec2>& spots, float ground = kGround) {
    const engine::Color colors[] = {Palette::flowerPink, Palette::flowerWhite, Palette::flowerYellow,
                                    Palette::flowerLavender};
    // Colours repeat after four entries: the fifth flower is pink again. The modulus has to stay
    // equal to the length of the colour array, or the index runs past its end or skips colours.
    for (std::size_t i = 0; i < spots.size(); ++i)
        NatureShapes::Flower(b, Spot(spots[i].x, spots[i].y, 0.0f, 1.0f, ground), colors[i % 4]);
}

// Rows of wheat across the hex, clipped to its outline with a margin.
void WheatRows(MeshBuilder& b, float yaw, float reach) {
    // Offsets are measured from the centre, so the rows lie evenly on both sides of it, 0.25
    // apart.
    for (float x : {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f}) {
        // The slanted side of a hex with a corner on the row's axis falls by 1/sqrt(3) for each
        // unit sideways. With reach 0.74 the middle row is 1.48 long, while the rows at 0.5 have
        // half = 0.74 - 0.289 = 0.451 and are about 0.90 long. A reach below 0.289 would make the
        // outer lengths negative.
        const float half = reach - std::abs(x) / std::sqrt(3.0f);
        // The right-hand placement acts first: a row is shifted in the field's own frame and the
        // whole field is then turned about the centre. Swapped, the shift would no longer follow
        // the turn. The clipping is worked out before the turn and stays right because callers
        // turn by multiples of 60 degrees, which map a hex onto itself.
        NatureShapes::WheatRow(
            b, MeshBuilder::Placement({0.0f, kGround, 0.0f}, yaw) * MeshBuilder::Placement({x, 0.0f, 0.0f}),
            half * 2.0f);
    }
}

// Draws the patch in the middle of a cap for the families that have one, and nothing for the rest.
// Where two discs are used, the wider one lies 0.004 lower, so it shows as a rim and the two
// surfaces don't flicker against each other. The builder's transform is reset on return, so a
// caller can't keep one set across this call.
void PathHub(MeshBuilder& b, JointShapes::Family family) {
    b.SetTransform(MeshBuilder::Placement({0.0f, kGround, 0.0f}));
    // There is no default branch, so a compiler that warns about incomplete enum switches can
    // point out a family that was left out.
    switch (family) {
    case JointShapes::Family::Path:
        // An eight-sided disc has 45 degrees to a side, so 22.5 turns it by half a side. The radii
        // 0.21 and 0.18 leave a rim 0.03 wide.
        b.Disc(8, 0.21f, HexMetrics::JointLift - 0.004f, Palette::pathEdge, 22.5f);
        b.Disc(8, 0.18f, HexMetrics::JointLift, Palette::path, 22.5f);
        break;
    case JointShapes::Family::Rail:
        b.Disc(8, 0.17f, HexMetrics::JointLift, Palette::ballast, 22.5f);
        // The three turns are 60 degrees apart, so the crossed sleepers keep the six-fold symmetry
        // of the hex whichever sides the rails leave by.
        for (float yaw : {30.0f, 90.0f, 150.0f}) {
            // The lift moves into the transform here because Beam is given only a size; this sets
            // the sleepers on the ballast disc rather than inside it.
            b.SetTransform(MeshBuilder::Placement({0.0f, kGround + HexMetrics::JointLift, 0.0f}, yaw));
            b.Beam({0.26f, 0.018f, 0.05f}, Palette::Shade(Palette::railWood, 0.85f), Palette::railWood);
        }
        break;
    case JointShapes::Family::Water:
        b.Disc(8, 0.26f, HexMetrics::JointLift - 0.004f, Palette::sandDark, 22.5f);
        b.Disc(8, 0.22f, HexMetrics::JointLift, Palette::waterShallow, 22.5f);
        break;
    case JointShapes::Family::Ridge:
        // Raised 0.01 above the usual joint height, unlike the other patches, whose top disc lies
        // at JointLift itself.
        b.Disc(8, 0.12f, HexMetrics::JointLift + 0.01f, Palette::duneCrest, 22.5f);
        break;
    case JointShapes::Family::Trail:
        b.Disc(8, 0.15f, HexMetrics::JointLift - 0.004f, Palette::trailEdge, 22.5f);
        b.Disc(8, 0.11f, HexMetrics::JointLift, Palette::trail, 22.5f);
        break;
    case JointShapes::Family::Lava:
        b.Disc(8, 0.19f, HexMetrics::JointLift, Palette::lavaGlow, 22.5f);
        break;
    case JointShapes::Family::Lane:
        b.Disc(8, 0.2f, HexMetrics::JointLift - 0.004f, Palette::Shade(Palette::laneWater, 0.7f), 22.5f);
        b.Disc(8, 0.1f, HexMetrics::JointLift, Palette::laneWake, 22.5f);
        break;
    // The other families' caps draw their own centre.
    case JointShapes::Family::Sea:
    case JointShapes::Family::Reef:
    case JointShapes::Family::Ice:
    case JointShapes::Family::Ash:
    case JointShapes::Family::Sapling:
    case JointShapes::Family::Quarry:
    case JointShapes::Family::Wall:
    case JointShapes::Family::Vine:
    case JointShapes::Family::Mill:
        break;
    }
    b.ResetTransform();
}

} // namespace

// The plate comes first and the decoration stands on it, both in the same mesh. Cap,
// PathfinderCap, Pawn, Topping and Obstacle each set their own jitter at the start, so none of
// them depends on the value the previous one left. The closing reset is needed because several
// Decorate branches leave a transform set.
void CapShapes::Cap(MeshBuilder& b, const HexTypeArt& type, int look) {
    b.SetShadeJitter(0.04f);
    BoardShapes::CapPlate(b, type.top, type.side);
    Decorate(b, type, look);
    b.ResetTransform();
}

// Chooses the dressing by kind, then by look. Looks 0 and 1 are tested for and anything else takes
// the last branch, so an out-of-range look still gives a full cap; Path, Rail, Trail and Windmill
// only tell 0 from the rest. Expects the plate to be in the mesh and the jitter to be set, and may
// return with a transform still in place, which Cap clears.
void CapShapes::Decorate(MeshBuilder& b, const HexTypeArt& type, int look) {
    switch (type.kind) {
    case Kind::Grass:
        if (look == 0) {
            Tufts(b, {{10, 0.5f}, {75, 0.25f}, {140, 0.55f}, {200, 0.35f}, {260, 0.6f}, {320, 0.3f}},
                  Palette::grassDark);
            NatureShapes::Rock(b, Spot(110, 0.62f), 0.06f, 3, Palette::rockLight);
        } else if (look == 1) {
            Tufts(b, {{30, 0.55f}, {150, 0.4f}, {250, 0.5f}, {330, 0.2f}}, Palette::grassDark);
            Flowers(b, {{80, 0.45f}, {100, 0.6f}, {200, 0.62f}, {290, 0.35f}, {0, 0.3f}});
        } else {
            NatureShapes::Bush(b, Spot(60, 0.35f), 0.14f, 11);
            NatureShapes::Bush(b, Spot(95, 0.55f), 0.09f, 12);
            Tufts(b, {{200, 0.4f}, {270, 0.55f}, {330, 0.45f}}, Palette::grassDark);
        }
        return;
    case Kind::Forest:
        if (look == 0) {
            NatureShapes::Conifer(b, Spot(0, 0.05f), 0.62f);
            NatureShapes::Conifer(b, Spot(300, 0.48f, 20), 0.48f);
            NatureShapes::Conifer(b, Spot(60, 0.5f, 40), 0.52f);
            NatureShapes::Conifer(b, Spot(180, 0.5f, 10), 0.44f);
            Tufts(b, {{120, 0.55f}, {240, 0.6f}}, Palette::grass);
        } else if (look == 1) {
            NatureShapes::RoundTree(b, Spot(230, 0.38f), 0.56f, 1);
            NatureShapes::RoundTree(b, Spot(110, 0.4f), 0.5f, 2);
            NatureShapes::RoundTree(b, Spot(350, 0.38f), 0.6f, 3);
            Tufts(b, {{50, 0.6f}, {170, 0.62f}}, Palette::grass);
        } else {
            NatureShapes::Conifer(b, Spot(330, 0.4f), 0.58f);
            NatureShapes::Conifer(b, Spot(200, 0.5f, 30), 0.46f);
            NatureShapes::RoundTree(b, Spot(90, 0.35f), 0.52f, 4);
            NatureShapes::Bush(b, Spot(150, 0.6f), 0.09f, 5);
        }
        return;
    case Kind::Water:
        // Disc draws in whatever transform the builder holds and the height below already includes
        // kGround, so a leftover transform would shift or lift the water. Shapes given a Spot
        // don't need this, as they bring their own placement.
        b.ResetTransform();
        // The 0.002 lift keeps the water from lying in the same plane as the plate's top, where
        // the two would flicker.
        b.Disc(6, 0.62f, kGround + 0.002f, Palette::Mix(Palette::waterShallow, Palette::waterDeep, 0.55f));
        if (look == 0) {
            NatureShapes::Wave(b, Spot(330, 0.35f, 90), 0.3f);
            NatureShapes::Wave(b, Spot(100, 0.4f, 80), 0.24f);
            NatureShapes::Wave(b, Spot(210, 0.5f, 100), 0.26f);
        } else if (look == 1) {
            NatureShapes::LilyPad(b, Spot(40, 0.4f, 10), true);
            NatureShapes::LilyPad(b, Spot(80, 0.55f, 70), false);
            NatureShapes::LilyPad(b, Spot(250, 0.3f, 130), false);
            NatureShapes::Reeds(b, Spot(170, 0.68f));
            NatureShapes::Wave(b, Spot(310, 0.45f, 90), 0.24f);
        } else {
            // The rock is sunk by 0.02 so that its foot disappears below the water. The foam ring
            // that follows uses the same angle and distance at the normal ground, and its inner
            // radius of 0.15 equals the size passed for the rock; move or resize the two together.
            NatureShapes::Rock(b, Spot(60, 0.3f, 0, 1.0f, kGround - 0.02f), 0.15f, 21, Palette::rock);
            b.SetTransform(Spot(60, 0.3f));
            b.FlatRing(7, 0.15f, 0.2f, 0.003f, Palette::foam);
            NatureShapes::Wave(b, Spot(200, 0.4f, 90), 0.28f);
            NatureShapes::Wave(b, Spot(290, 0.55f, 110), 0.22f);
        }
        return;
    case Kind::Wheat:
        if (look == 0) {
            WheatRows(b, 0.0f, 0.74f);
        } else if (look == 1) {
            // The reach is shorter than in the other looks, 0.5 against 0.74 and 0.72, which
            // leaves more of the rim bare for the haystack. The outermost rows shrink to about
            // 0.42.
            WheatRows(b, 60.0f, 0.5f);
            NatureShapes::Haystack(b, Spot(300, 0.5f), 0.13f);
        } else {
            WheatRows(b, 120.0f, 0.72f);
        }
        return;
    case Kind::Mountain:
        if (look == 0) {
            NatureShapes::Rock(b, Spot(0, 0.1f), 0.26f, 31, Palette::rock);
            NatureShapes::Rock(b, Spot(130, 0.42f), 0.18f, 32, Palette::rockLight);
            NatureShapes::Rock(b, Spot(250, 0.45f), 0.13f, 33, Palette::rockDark);
            NatureShapes::Rock(b, Spot(70, 0.6f), 0.06f, 34, Palette::rockLight);
        } else if (look == 1) {
            // One large peak near the centre fills the cap, so a single small rock at 0.6 is
            // enough beside it; the next look shares the space between two lower peaks.
            NatureShapes::Peak(b, Spot(0, 0.05f), 0.78f, true);
            NatureShapes::Rock(b, Spot(160, 0.6f), 0.1f, 35, Palette::rockLight);
        } else {
            NatureShapes::Peak(b, Spot(300, 0.22f, 20), 0.62f, false);
            NatureShapes::Peak(b, Spot(100, 0.35f, 40), 0.44f, true);
            NatureShapes::Rock(b, Spot(200, 0.6f), 0.08f, 36, Palette::rockDark);
        }
        return;
    case Kind::Sand:
        if (look == 0) {
            NatureShapes::Dune(b, Spot(330, 0.35f, 70), 0.7f);
            NatureShapes::Dune(b, Spot(150, 0.35f, 80), 0.55f);
            NatureShapes::Rock(b, Spot(60, 0.6f), 0.05f, 41, Palette::sandDark);
        } else if (look == 1) {
            NatureShapes::Dune(b, Spot(240, 0.35f, 60), 0.65f);
            NatureShapes::Cactus(b, Spot(60, 0.3f, 30), 0.36f);
            NatureShapes::Rock(b, Spot(150, 0.55f), 0.06f, 42, Palette::rockLight);
        } else {
            NatureShapes::Dune(b, Spot(20, 0.3f, 100), 0.75f);
            NatureShapes::Cactus(b, Spot(200, 0.45f, 250), 0.28f);
            NatureShapes::Rock(b, Spot(280, 0.55f), 0.08f, 43, Palette::rockLight);
        }
        return;
    case Kind::Snow:
        if (look == 0) {
            NatureShapes::Drift(b, Spot(320, 0.3f, 30), 0.3f);
            NatureShapes::Drift(b, Spot(140, 0.42f, 80), 0.22f);
            NatureShapes::Drift(b, Spot(60, 0.55f), 0.12f);
        } else if (look == 1) {
            NatureShapes::Conifer(b, Spot(0, 0.15f), 0.58f, true);
            NatureShapes::Conifer(b, Spot(240, 0.48f, 20), 0.44f, true);
            NatureShapes::Drift(b, Spot(120, 0.45f, 60), 0.2f);
        } else {
            NatureShapes::Snowman(b, Spot(60, 0.2f, 200));
            NatureShapes::Conifer(b, Spot(260, 0.4f), 0.5f, true);
            NatureShapes::Drift(b, Spot(160, 0.5f, 40), 0.16f);
        }
        return;
    case Kind::House:
        // Needed for the yard disc, which is drawn straight into the builder's current transform;
        // the houses and plants bring their own placements.
        b.ResetTransform();
        b.Disc(6, 0.5f, kGround + 0.004f, Palette::Mix(Palette::path, Palette::grassLight, 0.3f), 30.0f);
        if (look == 0) {
            // At distance 0 the house stands in the centre and only its yaw of 15 degrees has an
            // effect. The bushes at 0.55 and 0.58 stay beyond the yard's radius of 0.5.
            BuildingShapes::House(b, Spot(0, 0.0f, 15), {0.36f, 0.22f, 0.3f}, Palette::houseRoof);
            NatureShapes::Bush(b, Spot(130, 0.55f), 0.09f, 51);
            NatureShapes::Bush(b, Spot(250, 0.58f), 0.07f, 52);
        } else if (look == 1) {
            BuildingShapes::House(b, Spot(300, 0.28f, -20), {0.28f, 0.2f, 0.26f}, Palette::houseRoof);
            BuildingShapes::House(b, Spot(110, 0.3f, 40), {0.3f, 0.18f, 0.24f}, Palette::houseRoofDark);
            NatureShapes::Bush(b, Spot(200, 0.6f), 0.08f, 53);
        } else {
            BuildingShapes::House(b, Spot(250, 0.18f, 10), {0.34f, 0.22f, 0.28f}, Palette::houseRoof);
            NatureShapes::RoundTree(b, Spot(70, 0.45f), 0.46f, 54);
            BuildingShapes::Well(b, Spot(150, 0.52f, 30));
        }
        return;
    case Kind::Path:
        // The hub goes in before the dressing, but it resets the transform when done, so the order
        // doesn't affect the shapes after it. The tufts, the lantern and the stones all keep 0.42
        // or more from the centre, clear of the hub's radius of 0.21.
        PathHub(b, JointShapes::Family::Path);
        if (look == 0) {
            Tufts(b, {{30, 0.55f}, {150, 0.6f}, {270, 0.5f}}, Palette::grassDark);
        } else {
            BuildingShapes::Lantern(b, Spot(90, 0.42f));
            BuildingShapes::Stones(b, Spot(0, 0.0f), 0.6f, 5);
        }
        return;
    case Kind::Rail:
        PathHub(b, JointShapes::Family::Rail);
        if (look == 0) {
            Tufts(b, {{30, 0.55f}, {210, 0.6f}}, Palette::grass);
        } else {
            BuildingShapes::Signal(b, Spot(60, 0.5f, 200));
            Tufts(b, {{230, 0.6f}}, Palette::grass);
        }
        return;
    case Kind::Flowers:
        if (look == 0) {
            Flowers(b, {{0, 0.1f},
                        {40, 0.45f},
                        {80, 0.3f},
                        {120, 0.6f},
                        {160, 0.35f},
                        {200, 0.55f},
                        {240, 0.25f},
                        {280, 0.6f},
                        {320, 0.4f},
                        {350, 0.65f}});
        } else if (look == 1) {
            NatureShapes::Bush(b, Spot(300, 0.35f), 0.12f, 61);
            Flowers(b, {{20, 0.5f}, {80, 0.35f}, {130, 0.6f}, {180, 0.3f}, {230, 0.55f}});
        } else {
            Tufts(b, {{0, 0.5f}, {180, 0.5f}}, Palette::grassDark);
            Flowers(b, {{60, 0.4f}, {90, 0.55f}, {120, 0.35f}, {240, 0.4f}, {270, 0.55f}, {300, 0.35f}, {0, 0.1f}});
        }
        return;
    case Kind::Sea:
        b.ResetTransform();
        // The deep water disc and the two waves below belong to all looks; only what stands near
        // 270 or 280 degrees changes. Keep that bearing free when changing the shared waves.
        b.Disc(6, 0.64f, kGround + 0.002f, Palette::seaDeep);
        NatureShapes::Wave(b, Spot(20, 0.42f, 80), 0.34f);
        NatureShapes::Wave(b, Spot(160, 0.5f, 95), 0.3f);
        if (look == 0) {
            NatureShapes::Wave(b, Spot(270, 0.4f, 85), 0.32f);
        } else if (look == 1) {
            FrontierShapes::Buoy(b, Spot(270, 0.38f));
        } else {
            // Built like the rock in the Water kind: sunk by 0.02, with a foam ring starting at
            // the rock's own size of 0.12 and sharing its angle and distance.
            NatureShapes::Rock(b, Spot(280, 0.4f, 0, 1.0f, kGround - 0.02f), 0.12f, 121, Palette::rockDark);
            b.SetTransform(Spot(280, 0.4f));
            b.FlatRing(7, 0.12f, 0.17f, 0.003f, Palette::foam);
        }
        return;
    case Kind::Reef:
        b.ResetTransform();
        b.Disc(6, 0.5f, kGround + 0.002f, Palette::Mix(Palette::reefShallow, Palette::reefSand, 0.5f), 30.0f);
        // This coral at 40 degrees appears in all looks. What each look adds starts at 120 degrees
        // or beyond, so nothing grows into it.
        FrontierShapes::Coral(b, Spot(40, 0.4f), 0.2f, 131, Palette::coral);
        if (look == 0) {
            FrontierShapes::Coral(b, Spot(200, 0.42f), 0.15f, 132, Palette::flowerLavender);
            FrontierShapes::Starfish(b, Spot(300, 0.35f, 10));
        } else if (look == 1) {
            FrontierShapes::Coral(b, Spot(160, 0.45f), 0.17f, 133, Palette::accentGold);
            FrontierShapes::Coral(b, Spot(280, 0.4f), 0.13f, 134, Palette::coral);
        } else {
            NatureShapes::Rock(b, Spot(220, 0.35f), 0.09f, 135, Palette::reefSand);
            FrontierShapes::Starfish(b, Spot(120, 0.45f, 40));
        }
        return;
    case Kind::Ice:
        // The main crack turns by 60 degrees per look, giving yaws of 20, 80 and 140, so
        // neighbouring ice caps with different looks don't show the same line.
        FrontierShapes::Crack(b, Spot(0, 0.1f, 20 + 60.0f * static_cast<float>(look)), 0.8f);
        if (look == 0) {
            FrontierShapes::IceBlock(b, Spot(230, 0.4f), 0.22f);
        } else if (look == 1) {
            FrontierShapes::Crack(b, Spot(200, 0.4f, 100), 0.4f);
            NatureShapes::Drift(b, Spot(100, 0.5f, 40), 0.14f);
        } else {
            FrontierShapes::IceBlock(b, Spot(90, 0.45f), 0.16f);
            FrontierShapes::IceBlock(b, Spot(290, 0.4f), 0.12f);
        }
        return;
    case Kind::Trail:
        PathHub(b, JointShapes::Family::Trail);
        // A cairn rather than a tree: a trail with a tree on it was taken for a wood.
        if (look == 0) {
            NatureShapes::Rock(b, Spot(60, 0.55f), 0.1f, 142, Palette::rockLight);
            NatureShapes::Rock(b, Spot(75, 0.62f), 0.06f, 143, Palette::rock);
            Tufts(b, {{180, 0.55f}, {300, 0.6f}}, Palette::forestLeaves);
        } else {
            FrontierShapes::Signpost(b, Spot(120, 0.45f, 30));
            NatureShapes::Bush(b, Spot(290, 0.55f), 0.08f, 141);
        }
        return;
    case Kind::Ash:
        // The stump near the centre is common to all looks. PathHub draws no patch for the Ash
        // family, so this is what fills the middle.
        FrontierShapes::Stump(b, Spot(0, 0.1f), 0.16f);
        if (look == 0) {
            FrontierShapes::Ember(b, Spot(130, 0.4f), 0.05f);
            FrontierShapes::Stump(b, Spot(250, 0.45f), 0.1f);
        } else if (look == 1) {
            FrontierShapes::Ember(b, Spot(60, 0.45f), 0.04f);
            FrontierShapes::Ember(b, Spot(220, 0.5f), 0.05f);
            NatureShapes::Rock(b, Spot(300, 0.5f), 0.07f, 151, Palette::charcoal);
        } else {
            FrontierShapes::Stump(b, Spot(180, 0.5f), 0.12f);
            Tufts(b, {{80, 0.5f}}, Palette::sapling);
        }
        return;
    case Kind::Sapling:
        // As with Ash, the middle is filled here and not by PathHub. The shared sapling is the
        // tallest by its size argument, 0.42 against 0.3 to 0.36 for those added around it.
        FrontierShapes::Sapling(b, Spot(0, 0.1f), 0.42f, 161);
        if (look == 0) {
            FrontierShapes::Sapling(b, Spot(130, 0.45f), 0.34f, 162);
            FrontierShapes::Sapling(b, Spot(250, 0.45f), 0.3f, 163);
        } else if (look == 1) {
            FrontierShapes::Sapling(b, Spot(200, 0.45f), 0.36f, 164);
            Tufts(b, {{60, 0.5f}, {300, 0.55f}}, Palette::saplingDark);
        } else {
            FrontierShapes::Sapling(b, Spot(80, 0.5f), 0.3f, 165);
            Flowers(b, {{200, 0.5f}, {260, 0.55f}, {320, 0.45f}});
        }
        return;
    case Kind::Quarry:
        b.ResetTransform();
        // A darker floor for the blocks to stand on, lifted by 0.002 to keep it out of the plate's
        // plane.
        b.Disc(6, 0.56f, kGround + 0.002f, Palette::Shade(Palette::quarryDark, 0.9f), 30.0f);
        if (look == 0) {
            FrontierShapes::Block(b, Spot(0, 0.0f, 10), {0.3f, 0.12f, 0.22f}, Palette::quarry);
            // The second block rests on the first: its ground is raised by 0.12, the height of the
            // block below, and it shares the yaw of 10 so the sides line up. The stack ends 0.22
            // above the ground. Changing the lower block's height means changing this offset too.
            FrontierShapes::Block(b, Spot(0, 0.0f, 10, 1.0f, kGround + 0.12f), {0.18f, 0.1f, 0.14f}, Palette::quarry);
        } else if (look == 1) {
            FrontierShapes::Block(b, Spot(300, 0.3f, 20), {0.2f, 0.14f, 0.16f}, Palette::quarry);
            FrontierShapes::Block(b, Spot(120, 0.3f, -10), {0.18f, 0.08f, 0.22f}, Palette::rockLight);
        } else {
            FrontierShapes::Block(b, Spot(200, 0.25f, 35), {0.24f, 0.1f, 0.16f}, Palette::quarry);
            NatureShapes::Rock(b, Spot(60, 0.45f), 0.08f, 171, Palette::quarryDark);
        }
        return;
    case Kind::Wall:
        b.ResetTransform();
        b.SetTransform(Spot(0, 0.0f));
        // The centre post stands in all looks, since PathHub leaves the Wall family's middle
        // empty. The additions keep at least 0.5 from the centre, well outside the post's 0.2.
        b.Prism(7, 0.2f, 0.16f, Palette::wallStoneDark, Palette::wallStone);
        if (look == 0) {
            Tufts(b, {{40, 0.5f}, {200, 0.55f}}, Palette::grassDark);
        } else if (look == 1) {
            NatureShapes::Rock(b, Spot(150, 0.5f), 0.07f, 181, Palette::wallStone);
            Flowers(b, {{280, 0.5f}});
        } else {
            NatureShapes::Bush(b, Spot(260, 0.5f), 0.08f, 182);
        }
        return;
    // From here on the kinds have methods of their own. They follow the same rules as the branches
    // above: look 0, look 1 or anything else, and the transform may be left set for Cap to clear.
    case Kind::Marsh:
        DecorateMarsh(b, look);
        return;
    case Kind::Dune:
        DecorateDune(b, look);
        return;
    case Kind::Palm:
        DecoratePalm(b, look);
        return;
    case Kind::Lava:
        DecorateLava(b, look);
        return;
    case Kind::Geyser:
        DecorateGeyser(b, look);
        return;
    case Kind::Lighthouse:
        DecorateLighthouse(b, look);
        return;
    case Kind::Sealane:
        DecorateSealane(b, look);
        return;
    case Kind::Vineyard:
        DecorateVineyard(b, look);
        return;
    case Kind::Windmill:
        DecorateWindmill(b, look);
        return;
    }
}

// No reset is needed at the start, because each shape here is given its own placement and nothing
// is drawn straight into the builder's current transform. The puddles are kept apart from the
// cattails and reeds by bearing and distance; look 1 puts a single larger puddle near the middle
// and moves the plants outwards to make room for it.
void CapShapes::DecorateMarsh(MeshBuilder& b, int look) {
    if (look == 0) {
        NatureShapes::Puddle(b, Spot(40, 0.32f), 0.2f);
        NatureShapes::Puddle(b, Spot(220, 0.45f), 0.13f);
        NatureShapes::Cattails(b, Spot(130, 0.42f, 20), 0.46f);
        NatureShapes::Reeds(b, Spot(300, 0.5f));
    } else if (look == 1) {
        NatureShapes::Puddle(b, Spot(0, 0.05f), 0.26f);
        NatureShapes::Cattails(b, Spot(260, 0.5f, 70), 0.5f);
        NatureShapes::Cattails(b, Spot(80, 0.55f, 10), 0.4f);
        Tufts(b, {{170, 0.55f}, {330, 0.6f}}, Palette::marshDark);
    } else {
        NatureShapes::Puddle(b, Spot(160, 0.35f), 0.18f);
        NatureShapes::Reeds(b, Spot(20, 0.35f));
        NatureShapes::Reeds(b, Spot(60, 0.55f, 40));
        NatureShapes::Cattails(b, Spot(280, 0.42f, 30), 0.44f);
    }
}

// Looks 0 and 2 share the cap between two dunes, while look 1 has one larger dune almost in the
// centre, with its rock pushed out to 0.6 so that the slope doesn't swallow it.
void CapShapes::DecorateDune(MeshBuilder& b, int look) {
    if (look == 0) {
        NatureShapes::HighDune(b, Spot(300, 0.22f, 20), 0.9f, 0.26f);
        NatureShapes::HighDune(b, Spot(130, 0.42f, 30), 0.5f, 0.14f);
    } else if (look == 1) {
        NatureShapes::HighDune(b, Spot(0, 0.05f, -40), 1.0f, 0.32f);
        NatureShapes::Rock(b, Spot(200, 0.6f), 0.06f, 44, Palette::duneDark);
    } else {
        NatureShapes::HighDune(b, Spot(60, 0.3f, 80), 0.7f, 0.22f);
        NatureShapes::HighDune(b, Spot(240, 0.35f, 70), 0.6f, 0.18f);
    }
}

void CapShapes::DecoratePalm(MeshBuilder& b, int look) {
    if (look == 0) {
        NatureShapes::Palm(b, Spot(300, 0.3f, 30), 0.62f, 1);
        NatureShapes::Palm(b, Spot(100, 0.38f, 200), 0.5f, 2);
        Tufts(b, {{200, 0.5f}, {30, 0.55f}}, Palette::palmLeaves);
    } else if (look == 1) {
        NatureShapes::Palm(b, Spot(0, 0.05f, 90), 0.7f, 3);
        NatureShapes::Bush(b, Spot(220, 0.5f), 0.09f, 45);
        Tufts(b, {{120, 0.55f}}, Palette::palmLeaves);
    } else {
        NatureShapes::Palm(b, Spot(200, 0.35f, 150), 0.58f, 4);
        NatureShapes::Palm(b, Spot(40, 0.4f, 10), 0.46f, 5);
        NatureShapes::Palm(b, Spot(120, 0.5f, 260), 0.36f, 6);
    }
}

void CapShapes::DecorateLava(MeshBuilder& b, int look) {
    if (look == 0) {
        NatureShapes::LavaPool(b, Spot(0, 0.1f), 0.2f);
        NatureShapes::LavaCrack(b, Spot(120, 0.45f, 30), 0.34f);
        NatureShapes::Rock(b, Spot(250, 0.5f), 0.1f, 46, Palette::basaltDark);
    } else if (look == 1) {
        NatureShapes::LavaCrack(b, Spot(60, 0.25f, 70), 0.5f);
        NatureShapes::LavaCrack(b, Spot(240, 0.3f, 10), 0.4f);
        NatureShapes::Rock(b, Spot(330, 0.45f), 0.14f, 47, Palette::basalt);
        NatureShapes::Rock(b, Spot(150, 0.55f), 0.08f, 48, Palette::basaltDark);
    } else {
        NatureShapes::LavaPool(b, Spot(200, 0.35f), 0.16f);
        NatureShapes::LavaPool(b, Spot(40, 0.4f), 0.1f);
        NatureShapes::Rock(b, Spot(110, 0.5f), 0.12f, 49, Palette::basaltDark);
    }
}

// The basin and the steam are shared by all looks, and only the stones and drifts at the rim
// differ. Those stand at 0.6 or 0.62, outside the basin's radius of 0.4.
void CapShapes::DecorateGeyser(MeshBuilder& b, int look) {
    b.ResetTransform();
    // Three discs are stacked with rising heights, 0.004, 0.008 and 0.011, each smaller than the
    // one beneath. What stays visible is a rim 0.1 wide, a shallow ring 0.16 wide and the deep
    // middle. If two heights were equal, the surfaces would flicker; if the order were turned
    // round, the wide disc would hide the others.
    b.Disc(9, 0.4f, kGround + 0.004f, Palette::sinterRim, 10.0f);
    b.Disc(9, 0.3f, kGround + 0.008f, Palette::waterShallow, 10.0f);
    b.Disc(9, 0.14f, kGround + 0.011f, Palette::waterDeep, 10.0f);
    // Look 1 gets the larger plume, 0.5 instead of 0.36, and in return only a single drift beside
    // it.
    NatureShapes::Steam(b, Spot(0, 0.0f), look == 1 ? 0.5f : 0.36f);
    if (look == 0) {
        NatureShapes::Rock(b, Spot(120, 0.6f), 0.07f, 50, Palette::rockLight);
        NatureShapes::Drift(b, Spot(250, 0.6f, 30), 0.1f);
    } else if (look == 1) {
        NatureShapes::Drift(b, Spot(60, 0.6f, 80), 0.12f);
    } else {
        NatureShapes::Rock(b, Spot(300, 0.6f), 0.08f, 51, Palette::sinterRim);
        NatureShapes::Drift(b, Spot(160, 0.62f), 0.09f);
    }
}

void CapShapes::DecorateLighthouse(MeshBuilder& b, int look) {
    if (look == 0) {
        NatureShapes::Rock(b, Spot(200, 0.48f), 0.16f, 52, Palette::rockDark);
        BuildingShapes::Lighthouse(b, Spot(0, 0.08f), 1.1f);
    } else if (look == 1) {
        BuildingShapes::Lighthouse(b, Spot(120, 0.16f), 1.0f);
        Tufts(b, {{300, 0.5f}, {240, 0.58f}}, Palette::grassDark);
    } else {
        NatureShapes::Rock(b, Spot(60, 0.5f), 0.12f, 53, Palette::rockDark);
        BuildingShapes::Lighthouse(b, Spot(240, 0.12f), 1.15f);
    }
}

// Look 0 sets the markers at 90 and 270 degrees and any other look at 150 and 330. Either way they
// are 180 degrees apart and 0.5 from the centre, which leaves the lane running between them; turn
// both bearings together to keep that.
void CapShapes::DecorateSealane(MeshBuilder& b, int look) {
    b.ResetTransform();
    b.Disc(6, 0.62f, kGround + 0.002f, Palette::Mix(Palette::laneWater, Palette::waterDeep, 0.35f));
    // Red to port and green to starboard, across the lane from each other.
    FrontierShapes::ChannelMarker(b, Spot(look == 0 ? 90 : 150, 0.5f, 0.0f, 1.5f), false);
    // The scale of 1.5 must match that of the other marker, or the pair looks uneven. The flag is
    // what tells the two sides apart.
    FrontierShapes::ChannelMarker(b, Spot(look == 0 ? 270 : 330, 0.5f, 0.0f, 1.5f), true);
    // The wave lies 70 degrees from this second marker in both cases, 200 against 270 and 40
    // against 330, so it stays clear of the markers.
    NatureShapes::Wave(b, Spot(look == 0 ? 200 : 40, 0.42f, 90), 0.2f);
}

void CapShapes::DecorateVineyard(MeshBuilder& b, int look) {
    // Three or four rows across the hex, turned a little differently per look.
    const float yaw = look == 0 ? 0.0f : (look == 1 ? 60.0f : 120.0f);
    // The rows are laid out in this frame, shifted along its z, and turned with it as a whole.
    // WheatRows does the same with shifts along x.
    const glm::mat4 field = MeshBuilder::Placement({0.0f, kGround, 0.0f}, yaw);
    // Both lists are symmetric about the centre: three rows 0.3 apart for look 1, four rows 0.28
    // apart for the others.
    const std::vector<float> rows =
        look == 1 ? std::vector<float>{-0.3f, 0.0f, 0.3f} : std::vector<float>{-0.42f, -0.14f, 0.14f, 0.42f};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows further from the middle are shorter. At 0.14, half is 0.72 - 0.081 = 0.639 and the
        // row is about 1.09 long; at 0.42, half is 0.478 and the row about 0.81. The factor 1.7
        // instead of 2 leaves a margin at the ends.
        const float half = 0.72f - std::abs(rows[i]) / std::sqrt(3.0f);
        // The last argument differs for each row on all looks: 1 to 4, 11 to 13 and 21 to 24. That
        // holds up to ten rows per look; an eleventh would repeat the first number of the next
        // look.
        HarvestShapes::VineRow(b, field * MeshBuilder::Placement({0.0f, 0.0f, rows[i]}), half * 1.7f,
                               static_cast<std::uint32_t>(look * 10 + i + 1));
    }
    if (look == 1) {
        // A picker's basket full of grapes at the end of the rows.
        b.SetTransform(Spot(90, 0.62f));
        b.Prism(6, 0.06f, 0.06f, Palette::trellis, Palette::grape);
    }
}

// The track disc and a mill at the centre are common to both variants; look 0 has one and any
// other look the second. The sacks, haystack, tufts and flowers start at 0.5, outside the track's
// radius of 0.3.
void CapShapes::DecorateWindmill(MeshBuilder& b, int look) {
    b.ResetTransform();
    b.Disc(8, 0.3f, kGround + 0.004f, Palette::millTrack, 22.5f);
    if (look == 0) {
        HarvestShapes::Windmill(b, Spot(0, 0.0f, 20), 0.62f, 20.0f);
        HarvestShapes::Sacks(b, Spot(140, 0.5f, 40));
        Tufts(b, {{220, 0.55f}, {300, 0.6f}}, Palette::wheatDark);
    } else {
        HarvestShapes::Windmill(b, Spot(0, 0.0f, -30), 0.56f, 55.0f);
        NatureShapes::Haystack(b, Spot(210, 0.5f), 0.1f);
        Flowers(b, {{100, 0.55f}, {320, 0.6f}});
    }
}

// The special cap for a type: the same plate as Cap, but Decorate is skipped, so the usual
// dressing doesn't crowd the stones and the flag. There is no look, and a type therefore has one
// such cap.
void CapShapes::PathfinderCap(MeshBuilder& b, const HexTypeArt& type) {
    b.SetShadeJitter(0.04f);
    BoardShapes::CapPlate(b, type.top, type.side);
    // Types without joints get no hub, and the check also guards the dereference. For a family
    // whose centre PathHub leaves to the cap, the middle stays bare here, since Decorate isn't
    // run.
    if (type.joints) PathHub(b, *type.joints);
    if (type.kind == Kind::Water) {
        // A little jetty to land at.
        for (float x : {-0.07f, 0.07f}) {
            // The right-hand placement shifts each plank within the jetty's own turned frame, so
            // the two stay side by side whatever the yaw. Their centres are 0.14 apart and each is
            // 0.1 wide, which leaves a gap of 0.04.
            b.SetTransform(Spot(300, 0.45f, 60) * MeshBuilder::Placement({x, 0.0f, 0.0f}));
            b.Box({0.1f, 0.03f, 0.34f}, Palette::railWood, Palette::Shade(Palette::railWood, 1.15f));
        }
    }
    BuildingShapes::Stones(b, Spot(0, 0.0f), 0.62f, 6);
    // At 60 degrees the flag is 120 degrees away from the jetty at 300, so the two don't meet on
    // water, and at 0.45 it stands inside the stones' radius of 0.62.
    BuildingShapes::Flag(b, Spot(60, 0.45f, -60), Palette::accentGold);
    b.ResetTransform();
}

// Builds the figure that goes with a cap, standing at the origin with height 0 and not at plate
// height, so whoever places it has to add the ground. Only Grass, Forest, Path and Trail read the
// look, and they only tell 0 from the rest; the other kinds give the same figure for any look.
void CapShapes::Pawn(MeshBuilder& b, const HexTypeArt& type, int look) {
    b.SetShadeJitter(0.03f);
    const glm::mat4 at(1.0f);
    // The cases break and don't return, so that the reset after the switch runs for all of them.
    switch (type.kind) {
    case Kind::Grass:
        if (look == 0)
            FigureShapes::Sheep(b, at);
        else
            FigureShapes::Villager(b, at, Palette::clothGreen, Palette::wheat);
        break;
    case Kind::Forest:
        if (look == 0)
            FigureShapes::Deer(b, at);
        else
            FigureShapes::Villager(b, at, Palette::clothGreen, Palette::clothRed);
        break;
    case Kind::Water:
        // The kinds on open water, this one, Sea and Sealane, take a boat; a villager would seem
        // to stand on the surface.
        FigureShapes::Boat(b, at);
        break;
    case Kind::Rail:
        FigureShapes::Cart(b, at);
        break;
    case Kind::Snow:
        FigureShapes::Villager(b, at, Palette::clothRed, Palette::snow);
        break;
    case Kind::Sand:
        FigureShapes::Villager(b, at, Palette::sandDark, Palette::flowerWhite);
        break;
    case Kind::Wheat:
        FigureShapes::Villager(b, at, Palette::clothBlue, Palette::wheat);
        break;
    case Kind::Mountain:
        FigureShapes::Villager(b, at, Palette::rockDark, Palette::clothRed);
        break;
    case Kind::Path:
        if (look == 0)
            FigureShapes::Villager(b, at, Palette::clothBlue, Palette::clothRed);
        else
            FigureShapes::Villager(b, at, Palette::clothRed, Palette::wheat);
        break;
    case Kind::House:
        FigureShapes::Villager(b, at, Palette::houseRoof, Palette::clothBlue);
        break;
    case Kind::Flowers:
        FigureShapes::Villager(b, at, Palette::flowerLavender, Palette::flowerYellow);
        break;
    case Kind::Sea:
        FigureShapes::Boat(b, at);
        break;
    case Kind::Reef:
        FigureShapes::Villager(b, at, Palette::coral, Palette::reefShallow);
        break;
    case Kind::Ice:
        FigureShapes::Villager(b, at, Palette::iceCrack, Palette::snow);
        break;
    case Kind::Trail:
        // The figures are the other way round from Forest: here look 0 is the villager and any
        // other look the deer.
        if (look == 0)
            FigureShapes::Villager(b, at, Palette::clothGreen, Palette::trail);
        else
            FigureShapes::Deer(b, at);
        break;
    case Kind::Ash:
        FigureShapes::Villager(b, at, Palette::ashDark, Palette::ember);
        break;
    case Kind::Sapling:
        FigureShapes::Villager(b, at, Palette::saplingDark, Palette::flowerYellow);
        break;
    case Kind::Quarry:
        FigureShapes::Villager(b, at, Palette::quarryDark, Palette::clothRed);
        break;
    case Kind::Wall:
        FigureShapes::Villager(b, at, Palette::wallStoneDark, Palette::moss);
        break;
    case Kind::Marsh:
        FigureShapes::Villager(b, at, Palette::clothGreen, Palette::cattail);
        break;
    case Kind::Dune:
        FigureShapes::Villager(b, at, Palette::flowerWhite, Palette::duneDark);
        break;
    case Kind::Palm:
        FigureShapes::Villager(b, at, Palette::palmLeaves, Palette::flowerWhite);
        break;
    case Kind::Lava:
        FigureShapes::Villager(b, at, Palette::lavaGlow, Palette::basaltDark);
        break;
    case Kind::Geyser:
        FigureShapes::Villager(b, at, Palette::clothBlue, Palette::steam);
        break;
    case Kind::Lighthouse:
        FigureShapes::Villager(b, at, Palette::clothBlue, Palette::towerRed);
        break;
    case Kind::Sealane:
        FigureShapes::Boat(b, at);
        break;
    case Kind::Vineyard:
        FigureShapes::Villager(b, at, Palette::grape, Palette::wheat);
        break;
    case Kind::Windmill:
        FigureShapes::Villager(b, at, Palette::millSail, Palette::millCap);
        break;
    }
    b.ResetTransform();
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. Its names have to match the strings compared in Topping: a name listed here without a
// branch there gives an empty mesh, and a branch without an entry here can't be found through this
// list.
const std::vector<std::string>& CapShapes::ToppingNames() {
    static const std::vector<std::string> names = {"Flowers_0", "Flowers_1",  "Tufts_0",    "Bushes_0",
                                                   "Trees_0",   "Conifers_0", "Pebbles_0",  "Haystack_0",
                                                   "Fence_0",   "Snow_0",     "LilyPads_0", "Sheep_0"};
    return names;
}

// Builds a loose decoration by name, at height 0 so that it can be set on a surface. All spots lie
// between 0.45 and 0.7 from the centre, which leaves the middle open for whatever the hex carries
// there. The comparison is exact and an unknown name adds nothing, without any error.
void CapShapes::Topping(MeshBuilder& b, const std::string& name) {
    b.SetShadeJitter(0.04f);
    if (name == "Flowers_0") {
        Flowers(b, {{20, 0.55f}, {50, 0.65f}, {200, 0.6f}, {230, 0.5f}}, 0.0f);
    } else if (name == "Flowers_1") {
        Flowers(b, {{100, 0.5f}, {120, 0.62f}, {140, 0.45f}, {300, 0.55f}, {320, 0.66f}}, 0.0f);
    } else if (name == "Tufts_0") {
        Tufts(b, {{15, 0.6f}, {95, 0.66f}, {175, 0.6f}, {255, 0.66f}}, Palette::grassDark, 0.0f);
    } else if (name == "Bushes_0") {
        // Yaw and scale are written out at their default values only to reach the ground argument
        // behind them.
        NatureShapes::Bush(b, Spot(40, 0.6f, 0, 1.0f, 0.0f), 0.09f, 71);
        NatureShapes::Bush(b, Spot(220, 0.62f, 0, 1.0f, 0.0f), 0.07f, 72);
    } else if (name == "Trees_0") {
        NatureShapes::RoundTree(b, Spot(30, 0.6f, 0, 1.0f, 0.0f), 0.4f, 73);
    } else if (name == "Conifers_0") {
        NatureShapes::Conifer(b, Spot(90, 0.62f, 0, 1.0f, 0.0f), 0.38f);
        NatureShapes::Conifer(b, Spot(130, 0.6f, 30, 1.0f, 0.0f), 0.3f);
    } else if (name == "Pebbles_0") {
        // The pebbles stand at 10, 80, 150 and 220 degrees, with sizes alternating between 0.035
        // and 0.045. A sixth one would come round to 360 and stand at bearing 0.
        for (int i = 0; i < 4; ++i)
            NatureShapes::Rock(b, Spot(70.0f * static_cast<float>(i) + 10.0f, 0.62f, 0, 1.0f, 0.0f),
                               0.035f + 0.01f * static_cast<float>(i % 2), static_cast<std::uint32_t>(80 + i),
                               Palette::rockLight);
    } else if (name == "Haystack_0") {
        NatureShapes::Haystack(b, Spot(150, 0.58f, 0, 1.0f, 0.0f), 0.1f);
    } else if (name == "Fence_0") {
        // The furthest out of the toppings, at 0.7, so the fence runs near the rim.
        BuildingShapes::Fence(b, Spot(90, 0.7f, 0, 1.0f, 0.0f), 0.5f, 4);
    } else if (name == "Snow_0") {
        NatureShapes::Drift(b, Spot(60, 0.6f, 20, 1.0f, 0.0f), 0.12f);
        NatureShapes::Drift(b, Spot(250, 0.62f, 70, 1.0f, 0.0f), 0.1f);
    } else if (name == "LilyPads_0") {
        NatureShapes::LilyPad(b, Spot(120, 0.55f, 0, 1.0f, 0.0f), true);
        NatureShapes::LilyPad(b, Spot(300, 0.6f, 50, 1.0f, 0.0f), false);
    } else if (name == "Sheep_0") {
        FigureShapes::Sheep(b, Spot(45, 0.58f, 110, 1.0f, 0.0f));
    }
    b.ResetTransform();
}

// Builds a blocking piece for a hex. Unlike the toppings it fills the middle: a large rock or a
// stump stands at or near the centre, with smaller things around it. Any look other than 0 and 1
// gives the stump.
void CapShapes::Obstacle(MeshBuilder& b, int look) {
    b.SetShadeJitter(0.05f);
    const float g = 0.0f;
    if (look == 0) {
        NatureShapes::Rock(b, Spot(0, 0.1f, 0, 1.0f, g), 0.32f, 91, Palette::rock);
        NatureShapes::Rock(b, Spot(140, 0.45f, 0, 1.0f, g), 0.2f, 92, Palette::rockLight);
        NatureShapes::Rock(b, Spot(250, 0.5f, 0, 1.0f, g), 0.14f, 93, Palette::rockDark);
        Tufts(b, {{60, 0.55f}, {200, 0.7f}, {320, 0.6f}}, Palette::grassDark, g);
    } else if (look == 1) {
        NatureShapes::Rock(b, Spot(0, 0.0f, 0, 1.0f, g), 0.42f, 94, Palette::rockLight);
        // A flattened cap of green on top of the boulder, placed by plain coordinates since it
        // sits above the middle and not on the ground. With its centre at 0.3 and a half-height of
        // 0.08 it spans roughly 0.22 to 0.38, so it has to be moved if the boulder's size changes.
        b.SetTransform(MeshBuilder::Placement({0.05f, 0.3f, 0.0f}, 20.0f));
        b.Icosphere({0.22f, 0.08f, 0.2f}, 0, Palette::grassDark, 0.2f, 95);
        NatureShapes::Rock(b, Spot(200, 0.6f, 0, 1.0f, g), 0.08f, 96, Palette::rock);
        Tufts(b, {{100, 0.62f}, {300, 0.62f}}, Palette::grass, g);
    } else {
        b.SetTransform(Spot(0, 0.0f, 0, 1.0f, g));
        // The profile runs from the ground up as radius and height: 0.2 at the foot, 0.16 at
        // height 0.06 and 0.15 at the top, 0.16 high. The quick narrowing at the bottom gives the
        // stump its flared root.
        b.Lathe({{0.2f, 0.0f}, {0.16f, 0.06f}, {0.15f, 0.16f, 20.0f}}, 7, {Palette::trunk},
                Palette::Shade(Palette::wheat, 0.9f));
        NatureShapes::Rock(b, Spot(120, 0.5f, 0, 1.0f, g), 0.16f, 97, Palette::rock);
        NatureShapes::Bush(b, Spot(240, 0.5f, 0, 1.0f, g), 0.12f, 98);
        Tufts(b, {{330, 0.55f}, {60, 0.6f}}, Palette::grassDark, g);
    }
    b.ResetTransform();
}

} // namespace quillmere::art
