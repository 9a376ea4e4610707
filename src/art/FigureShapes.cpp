/*
 * Models small walking and riding figures out of simple solids, all written into one shared
 * MeshBuilder. Each figure sets the builder's transform and then adds a part, so a part takes
 * whatever transform was set last and the order of the two calls matters. Part positions are given
 * in the figure's own space and multiplied onto `at`, which carries the whole figure into place.
 * The last transform stays set in the builder on return, so a caller that draws more must set its
 * own first.
 */
#include "art/FigureShapes.h"

#include <glm/gtc/matrix_transform.hpp>

#include "art/Palette.h"

namespace quillmere::art {

namespace {

// The part's placement goes on the right of `at`, so it is applied first: the part is placed
// within the figure, then the figure within the world. Swapping the factors would swing parts
// about the wrong origin.
glm::mat4 At(const glm::mat4& at, glm::vec3 position, float yaw = 0.0f, glm::vec3 scale = glm::vec3(1.0f)) {
    return at * MeshBuilder::Placement(position, yaw, scale);
}

// A wheel: a six-sided disc standing upright, its axle along x, its face outward.
void Wheel(MeshBuilder& b, const glm::mat4& at, glm::vec3 centre, float radius) {
    // Turning by -90 degrees about z sends the disc's top (+y) to +x, and +90 sends it to -x, so
    // the lighter top colour ends up on the outer side of either wheel. A centre at x = 0 counts
    // as the right side.
    const float outward = centre.x >= 0.0f ? -90.0f : 90.0f;
    const glm::mat4 upright = glm::rotate(glm::mat4(1.0f), glm::radians(outward), glm::vec3(0.0f, 0.0f, 1.0f));
    // Read from right to left: the disc drops by half its 0.024 thickness, tips upright, then
    // moves to its place. Dropping it first puts the middle of its thickness on `centre`; done
    // after the tilt, the shift would lower the wheel instead.
    b.SetTransform(At(at, centre) * upright * glm::translate(glm::mat4(1.0f), {0.0f, -0.012f, 0.0f}));
    b.Prism(6, radius, 0.024f, Palette::railWood, Palette::Shade(Palette::railWood, 1.15f), 0.0f);
}

} // namespace

void FigureShapes::Villager(MeshBuilder& b, const glm::mat4& at, engine::Color coat, engine::Color hat) {
    b.SetTransform(at);
    // Profile points are radius and height, going upward. The coat ends at 0.13 and the head is
    // centred at 0.165 with radius 0.04, so it reaches down to about 0.125 and leaves no gap at
    // the neck.
    b.Lathe({{0.055f, 0.0f}, {0.05f, 0.09f}, {0.03f, 0.13f}}, 6, {coat, Palette::Shade(coat, 1.08f)},
            Palette::Shade(coat, 1.08f));
    b.SetTransform(At(at, {0.0f, 0.165f, 0.0f}));
    b.Icosphere(glm::vec3(0.04f), 0, Palette::skin);
    b.SetTransform(At(at, {0.0f, 0.19f, 0.0f}));
    // The brim's radius of 0.05 is wider than the head's 0.04, and the hat starts at 0.19, below
    // the crown of the head at 0.205, so the head never pokes through the brim.
    b.Lathe({{0.05f, 0.0f}, {0.028f, 0.012f}, {0.0f, 0.05f}}, 6, {hat}, hat);
    // A little satchel on the back shows which way the figure walks.
    b.SetTransform(At(at, {0.0f, 0.06f, -0.05f}));
    b.Box({0.05f, 0.05f, 0.025f}, Palette::trunk);
}

void FigureShapes::Sheep(MeshBuilder& b, const glm::mat4& at) {
    for (float x : {-0.04f, 0.04f})
        for (float z : {-0.05f, 0.05f}) {
            b.SetTransform(At(at, {x, 0.0f, z}));
            b.Box({0.018f, 0.06f, 0.018f}, Palette::woolFace);
        }
    // The wool is centred at 0.09 with a half height of 0.058, so it comes down to about 0.03 and
    // swallows the tops of the 0.06 legs. Raising the body means lengthening the legs too.
    b.SetTransform(At(at, {0.0f, 0.09f, 0.0f}));
    b.Icosphere({0.075f, 0.058f, 0.095f}, 0, Palette::wool, 0.06f, 5);
    b.SetTransform(At(at, {0.0f, 0.1f, 0.1f}));
    b.Icosphere({0.032f, 0.035f, 0.04f}, 0, Palette::woolFace);
    for (float x : {-0.03f, 0.03f}) {
        // The sign of x mirrors the yaw, so the two ears splay to opposite sides.
        b.SetTransform(At(at, {x, 0.115f, 0.09f}, x > 0.0f ? 60.0f : -60.0f));
        b.Box({0.03f, 0.012f, 0.014f}, Palette::woolFace);
    }
}

void FigureShapes::Boat(MeshBuilder& b, const glm::mat4& at) {
    b.SetTransform(at);
    const float w = 0.08f, len = 0.16f, h = 0.05f;
    // The deck's point lies at z = 0.22 and the keel's at 0.16, so the stem leans forward as it
    // rises.
    const glm::vec3 bow{0.0f, h, len + 0.06f}, keelBow{0.0f, 0.0f, len};
    const glm::vec3 deck[4] = {{-w, h, -len}, {-w, h, len * 0.55f}, {w, h, len * 0.55f}, {w, h, -len}};
    // The keel outline follows the deck's corner order but is only 0.6 as wide, which slopes the
    // sides. Index i of one lies under index i of the other, and the side quads below depend on
    // that pairing.
    const glm::vec3 keel[4] = {{-w * 0.6f, 0.0f, -len * 0.9f},
                               {-w * 0.6f, 0.0f, len * 0.5f},
                               {w * 0.6f, 0.0f, len * 0.5f},
                               {w * 0.6f, 0.0f, -len * 0.9f}};
    const engine::Color hull = Palette::boatHull, hullDark = Palette::Shade(Palette::boatHull, 0.82f);
    b.Quad(deck[0], deck[1], deck[2], deck[3], Palette::Shade(Palette::boatHull, 1.18f));
    b.Triangle(deck[1], bow, deck[2], Palette::Shade(Palette::boatHull, 1.18f));
    // Corners run counter-clockwise seen from outside the hull, as they do for the deck seen from
    // above. A new or changed face must keep that order to point outward.
    b.Quad(keel[0], keel[1], deck[1], deck[0], hullDark);
    b.Quad(keel[2], keel[3], deck[3], deck[2], hull);
    b.Quad(keel[3], keel[0], deck[0], deck[3], hullDark);
    b.Quad(keel[1], keelBow, bow, deck[1], hullDark);
    b.Quad(keelBow, keel[2], deck[2], bow, hull);
    b.Triangle(keel[1], keel[2], keelBow, hullDark);
    b.SetTransform(At(at, {0.0f, h, -0.02f}));
    b.Prism(4, 0.01f, 0.26f, Palette::trunk, Palette::trunk, 45.0f);
    b.SetTransform(at);
    // The mast runs from the deck at 0.05 up to 0.31, so the sail's top at 0.30 stays just under
    // its tip. The clew trails behind, towards -z.
    const glm::vec3 top{0.0f, h + 0.25f, -0.01f}, foot{0.0f, h + 0.03f, -0.01f}, clew{0.0f, h + 0.03f, -0.15f};
    // The same sail is added twice with opposite winding, one face for each side, the second
    // slightly darker.
    b.Triangle(top, foot, clew, Palette::sail);
    b.Triangle(top, clew, foot, Palette::Shade(Palette::sail, 0.93f));
}

void FigureShapes::Cart(MeshBuilder& b, const glm::mat4& at) {
    b.SetTransform(At(at, {0.0f, 0.05f, 0.0f}));
    b.Box({0.16f, 0.09f, 0.24f}, Palette::cartBody, Palette::Shade(Palette::cartBody, 0.7f), true);
    b.SetTransform(At(at, {0.0f, 0.14f, 0.0f}));
    b.Box({0.18f, 0.02f, 0.26f}, Palette::Shade(Palette::cartBody, 1.12f));
    // The middle lump is the gold one and sits forward: i = 0, 1, 2 gives z = -0.05, 0, -0.05,
    // because i % 2 is 1 only for the middle. With radius 0.045 at height 0.13 they show above the
    // board, whose top is at 0.16.
    for (int i = 0; i < 3; ++i) {
        b.SetTransform(At(at,
                          {-0.035f + 0.035f * static_cast<float>(i), 0.13f, -0.05f + 0.05f * static_cast<float>(i % 2)},
                          static_cast<float>(i) * 40.0f));
        b.Icosphere(glm::vec3(0.045f), 0, i == 1 ? Palette::accentGold : Palette::rockDark, 0.2f,
                    static_cast<std::uint32_t>(i + 3));
    }
    // The axle height equals the wheel radius, so the wheels just touch y = 0; change both
    // together.
    for (float x : {-0.09f, 0.09f})
        for (float z : {-0.08f, 0.08f}) Wheel(b, at, {x, 0.045f, z}, 0.045f);
}

void FigureShapes::Deer(MeshBuilder& b, const glm::mat4& at) {
    const engine::Color coat = Palette::Shade(Palette::trunk, 1.25f);
    for (float x : {-0.025f, 0.025f})
        for (float z : {-0.05f, 0.05f}) {
            b.SetTransform(At(at, {x, 0.0f, z}));
            b.Box({0.014f, 0.08f, 0.014f}, Palette::trunk);
        }
    // The body starts at 0.07 while the legs reach 0.08, and that overlap hides the joint.
    b.SetTransform(At(at, {0.0f, 0.07f, 0.0f}));
    b.Box({0.06f, 0.05f, 0.14f}, coat, Palette::Shade(coat, 1.1f));
    b.SetTransform(At(at, {0.0f, 0.11f, 0.075f}));
    b.Box({0.035f, 0.07f, 0.035f}, coat);
    b.SetTransform(At(at, {0.0f, 0.175f, 0.09f}));
    b.Icosphere({0.028f, 0.026f, 0.038f}, 0, coat);
    for (float x : {-0.02f, 0.02f}) {
        // Multiplying by 600 turns the offsets of ±0.02 into yaws of ±12 degrees, mirrored for the
        // two antlers.
        b.SetTransform(At(at, {x, 0.19f, 0.08f}, x * 600.0f));
        b.Cone(3, 0.008f, 0.07f, Palette::trunk);
    }
}

} // namespace quillmere::art
