/*
 * Models plants, rocks, snow, water and lava details by appending simple solids to a MeshBuilder.
 * The caller's placement comes in as `at`; each part is given its own offset on top of it and set
 * as the builder's transform before the part is appended, since the builder applies whatever
 * placement is current. The builder is left at the last part's placement, so a caller that goes on
 * appending must set or reset it. Main sizes follow the height, size, length or radius passed in,
 * while many small details keep fixed measures.
 */
#include "art/NatureShapes.h"

#include <glm/gtc/matrix_transform.hpp>

#include "art/Palette.h"

namespace quillmere::art {

namespace {

// The part's placement stands on the right, so its offset turns and scales with the whole shape.
// With `at` moved to x = 2 and turned 90 degrees, a part at local z = 0.5 ends up at x = 2.5.
glm::mat4 At(const glm::mat4& at, glm::vec3 position, float yaw = 0.0f, glm::vec3 scale = glm::vec3(1.0f)) {
    return at * MeshBuilder::Placement(position, yaw, scale);
}

} // namespace

// The two crown cones overlap: the lower spans 0.14 to 0.64 of the height, the upper 0.42 to 1, so
// the upper one sets the full height. The trunk ends at 0.2, inside the lower cone.
void NatureShapes::Conifer(MeshBuilder& b, const glm::mat4& at, float height, bool snowy) {
    const float s = height;
    b.SetTransform(at);
    // The third ring, with no radius at the second's height, makes a flat band that closes the
    // trunk's top.
    b.Lathe({{0.07f * s, 0.0f}, {0.06f * s, 0.2f * s}, {0.0f, 0.2f * s}}, 5, {Palette::trunk}, Palette::trunk);
    const engine::Color leaves = Palette::conifer;
    const engine::Color tip = snowy ? Palette::snow : Palette::Shade(Palette::conifer, 1.1f);
    b.SetTransform(At(at, {0.0f, 0.14f * s, 0.0f}));
    b.Lathe({{0.36f * s, 0.0f}, {0.0f, 0.5f * s}}, 6, {snowy ? Palette::snowShadow : Palette::coniferDark}, leaves);
    // A turn of 30 degrees is half a facet of a six-sided cone, so the edges of the two tiers
    // alternate.
    b.SetTransform(At(at, {0.0f, 0.42f * s, 0.0f}, 30.0f));
    b.Lathe({{0.27f * s, 0.0f}, {0.0f, 0.58f * s}}, 6, {snowy ? Palette::snow : leaves}, tip);
}

void NatureShapes::RoundTree(MeshBuilder& b, const glm::mat4& at, float height, std::uint32_t seed) {
    const float s = height;
    b.SetTransform(at);
    b.Lathe({{0.06f * s, 0.0f}, {0.045f * s, 0.42f * s}, {0.0f, 0.42f * s}}, 5, {Palette::trunk}, Palette::trunk);
    // The seed picks both the turn (0 to 59 degrees) and the lumps. The trunk ends at 0.42 of the
    // height, inside this ball, which is centred at 0.62 with a vertical radius of 0.32.
    b.SetTransform(At(at, {0.0f, 0.62f * s, 0.0f}, static_cast<float>(seed % 60)));
    b.Icosphere({0.34f * s, 0.32f * s, 0.34f * s}, 0, Palette::forestLeaves, 0.12f, seed);
    b.SetTransform(At(at, {0.1f * s, 0.82f * s, -0.06f * s}, 17.0f));
    // Shifting the seed gives the smaller ball lumps of its own.
    b.Icosphere({0.2f * s, 0.18f * s, 0.2f * s}, 0, Palette::forestLeavesLight, 0.1f, seed + 7);
}

void NatureShapes::Bush(MeshBuilder& b, const glm::mat4& at, float size, std::uint32_t seed) {
    // The centre is lower than the vertical radius of 0.7 * size, so about a quarter of the size
    // sinks below the ground and the bush seems to grow out of it.
    b.SetTransform(At(at, {0.0f, size * 0.45f, 0.0f}, static_cast<float>(seed % 72)));
    b.Icosphere({size, size * 0.7f, size}, 0, Palette::grassDark, 0.15f, seed);
}

void NatureShapes::GrassTuft(MeshBuilder& b, const glm::mat4& at, float height, engine::Color color) {
    // Each row holds x, z and a share of the height. The offsets are fixed, so a taller tuft does
    // not spread wider.
    const float offsets[3][3] = {{0.0f, 0.0f, 1.0f}, {0.035f, -0.02f, 0.75f}, {-0.03f, -0.025f, 0.65f}};
    for (const auto& blade : offsets) {
        // The turn is derived from the x offset to vary the blades: 0.035 gives 31.5 degrees,
        // -0.03 gives -27.
        b.SetTransform(At(at, {blade[0], 0.0f, blade[1]}, blade[0] * 900.0f));
        b.Cone(3, 0.025f, height * blade[2], color);
    }
}

void NatureShapes::Flower(MeshBuilder& b, const glm::mat4& at, engine::Color petals) {
    b.SetTransform(at);
    b.Cone(3, 0.02f, 0.06f, Palette::grassDark);
    b.SetTransform(At(at, {0.0f, 0.045f, 0.0f}));
    // The narrow ring comes first, so the cup widens upward, and the last ring's radius makes
    // Lathe close it with a flat top in the mixed colour. The stem's tip at 0.06 stays hidden
    // below that top at 0.067.
    b.Lathe({{0.012f, 0.0f}, {0.05f, 0.022f}}, 5, {petals}, Palette::Mix(petals, Palette::flowerYellow, 0.35f));
}

void NatureShapes::Rock(MeshBuilder& b, const glm::mat4& at, float size, std::uint32_t seed, engine::Color color) {
    // Sunk like the bush: with a vertical radius of 0.75 * size, roughly 0.4 * size lies
    // underground.
    b.SetTransform(At(at, {0.0f, size * 0.35f, 0.0f}, static_cast<float>(seed % 90)));
    b.Icosphere({size, size * 0.75f, size * 0.9f}, 0, color, 0.22f, seed);
}

void NatureShapes::Peak(MeshBuilder& b, const glm::mat4& at, float height, bool snowCap) {
    const float h = height;
    b.SetTransform(at);
    const engine::Color top = snowCap ? Palette::snow : Palette::rockLight;
    // Four rings make three bands, one for each colour, so snow covers just the band above 0.72 of
    // the height. The uneven twists skew the facets and break the regular cone.
    b.Lathe({{0.42f * h, 0.0f}, {0.3f * h, 0.38f * h, 14.0f}, {0.14f * h, 0.72f * h, -8.0f}, {0.0f, h, 5.0f}}, 6,
            {Palette::rockDark, Palette::rock, top}, top);
}

void NatureShapes::Dune(MeshBuilder& b, const glm::mat4& at, float length) {
    // The scale acts first, in the dune's own axes, so a turn in `at` cannot skew it. Squeezing x
    // leaves the long axis along z.
    b.SetTransform(at * glm::scale(glm::mat4(1.0f), glm::vec3(0.55f, 1.0f, 1.0f)));
    b.Dome(6, length * 0.5f, length * 0.22f, {Palette::sandDark, Palette::sand}, 30.0f);
}

void NatureShapes::Drift(MeshBuilder& b, const glm::mat4& at, float size) {
    // Squeezes z instead of x, so a drift is widest along x, the other way round from Dune.
    b.SetTransform(at * glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, 0.7f)));
    b.Dome(6, size, size * 0.5f, {Palette::snowShadow, Palette::snow}, 15.0f);
}

void NatureShapes::Wave(MeshBuilder& b, const glm::mat4& at, float length) {
    b.SetTransform(at);
    b.Roof(0.06f, length, 0.025f, 0.0f, Palette::foam, Palette::foam);
    // The second ridge lies beside the first, shorter and off centre: it runs from 0.075 to 0.525
    // of the length along z, just past the first one's end at 0.5.
    b.SetTransform(At(at, {0.05f, 0.0f, length * 0.3f}));
    b.Roof(0.04f, length * 0.45f, 0.018f, 0.0f, Palette::foam, Palette::foam);
}

void NatureShapes::LilyPad(MeshBuilder& b, const glm::mat4& at, bool blossom) {
    b.SetTransform(at);
    b.Prism(7, 0.09f, 0.012f, Palette::Shade(Palette::lilyPad, 0.85f), Palette::lilyPad);
    if (blossom) {
        // Raised by the pad's thickness, so the blossom stands on its upper face.
        b.SetTransform(At(at, {0.02f, 0.012f, 0.0f}));
        b.Lathe({{0.01f, 0.0f}, {0.04f, 0.025f}, {0.015f, 0.035f}}, 5, {Palette::flowerPink}, Palette::flowerWhite);
    }
}

void NatureShapes::WheatRow(MeshBuilder& b, const glm::mat4& at, float length) {
    b.SetTransform(at);
    b.Box({0.1f, 0.07f, length}, Palette::wheatDark, Palette::wheat);
    // The roof starts at the box's top and shares its width and length, so the two meet flush,
    // 0.115 high in all.
    b.SetTransform(At(at, {0.0f, 0.07f, 0.0f}));
    b.Roof(0.1f, length, 0.045f, 0.0f, Palette::Shade(Palette::wheat, 1.06f), Palette::wheatDark);
}

void NatureShapes::Haystack(MeshBuilder& b, const glm::mat4& at, float size) {
    b.SetTransform(at);
    // Three bands share two colours and the last repeats, so only the lowest band is dark.
    b.Lathe(
        {{size, 0.0f}, {size * 0.95f, size * 0.45f, 18.0f}, {size * 0.6f, size * 0.95f, 6.0f}, {0.0f, size * 1.25f}}, 7,
        {Palette::wheatDark, Palette::wheat}, Palette::wheat);
}

void NatureShapes::Cactus(MeshBuilder& b, const glm::mat4& at, float height) {
    const float h = height;
    const engine::Color side = Palette::Shade(Palette::cactus, 0.9f);
    b.SetTransform(at);
    b.Lathe({{0.05f * h, 0.0f}, {0.05f * h, 0.85f * h}, {0.03f * h, h}}, 6, {side}, Palette::cactus);
    b.SetTransform(At(at, {0.08f * h, 0.35f * h, 0.0f}));
    b.Lathe({{0.03f * h, 0.0f}, {0.03f * h, 0.3f * h}, {0.018f * h, 0.38f * h}}, 5, {side}, Palette::cactus);
    // Joins the arm to the trunk. The quarter turn lays the box's 0.09 * h depth along x, where it
    // runs from -0.005 * h to 0.085 * h and so reaches the arm's axis at 0.08 * h.
    b.SetTransform(At(at, {0.04f * h, 0.38f * h, 0.0f}, 90.0f));
    b.Box({0.05f * h, 0.05f * h, 0.09f * h}, side, Palette::cactus);
}

void NatureShapes::Reeds(MeshBuilder& b, const glm::mat4& at) {
    // Each row holds x, z and a full height in model units, as there is no size argument to scale
    // by.
    const float spots[4][3] = {
        {0.0f, 0.0f, 0.16f}, {0.04f, 0.03f, 0.12f}, {-0.035f, 0.02f, 0.13f}, {0.01f, -0.04f, 0.1f}};
    for (const auto& reed : spots) {
        b.SetTransform(At(at, {reed[0], 0.0f, reed[1]}));
        b.Cone(3, 0.018f, reed[2], Palette::grassDark);
    }
}

void NatureShapes::Cattails(MeshBuilder& b, const glm::mat4& at, float height) {
    const float stems[3][3] = {{0.0f, 0.0f, 1.0f}, {0.06f, 0.04f, 0.8f}, {-0.05f, 0.05f, 0.7f}};
    for (const auto& stem : stems) {
        const float h = height * stem[2];
        b.SetTransform(At(at, {stem[0], 0.0f, stem[1]}));
        b.Prism(4, 0.014f, h, Palette::marshDark, Palette::marshDark);
        // The head spans 0.72 to 0.96 of the stem, which leaves a short tip of the stem showing
        // above it.
        b.SetTransform(At(at, {stem[0], h * 0.72f, stem[1]}));
        b.Prism(6, 0.036f, h * 0.24f, Palette::cattail, Palette::Shade(Palette::cattail, 1.1f));
    }
}

void NatureShapes::Puddle(MeshBuilder& b, const glm::mat4& at, float radius) {
    b.SetTransform(at);
    // The two discs sit at slightly different heights, off the ground and off each other, so they
    // do not flicker in the depth test. The lower one is 18 percent wider and shows as a muddy
    // rim.
    b.Disc(9, radius * 1.18f, 0.003f, Palette::marshDark, 10.0f);
    b.Disc(9, radius, 0.006f, Palette::puddle, 10.0f);
}

void NatureShapes::Palm(MeshBuilder& b, const glm::mat4& at, float height, std::uint32_t seed) {
    // Two trunk pieces, the upper one leaning out, under a crown of folded fronds.
    const float lean = 0.04f + 0.02f * static_cast<float>(seed % 3);
    b.SetTransform(at);
    b.Frustum(5, 0.035f, 0.03f, height * 0.5f, Palette::palmTrunk, Palette::palmTrunk);
    // Starts at 0.48 of the height while the lower piece ends at 0.5, so the joint has no gap. The
    // piece is shifted sideways by half the lean, and the crown by all of it.
    b.SetTransform(At(at, {lean * 0.5f, height * 0.48f, 0.0f}));
    b.Frustum(5, 0.03f, 0.024f, height * 0.5f, Palette::palmTrunk, Palette::palmTrunk);
    const glm::vec3 top{lean, height * 0.96f, 0.0f};
    const float reach = height * 0.5f;
    for (int i = 0; i < 6; ++i) {
        // The fronds stand 60 degrees apart and share one offset from the seed: seed 3 gives 51 %
        // 40 = 11, so they point to 11, 71, 131 degrees and so on.
        const float yaw = 60.0f * static_cast<float>(i) + static_cast<float>(seed * 17 % 40);
        b.SetTransform(At(at, top, yaw));
        const glm::vec3 base{0.0f, 0.0f, 0.0f}, tip{0.0f, -reach * 0.45f, reach};
        const glm::vec3 left{-0.07f, -reach * 0.05f, reach * 0.5f}, right{0.07f, -reach * 0.05f, reach * 0.5f};
        // The rib lies above the left and right corners, which folds the frond along its middle;
        // the darker shade on one half makes the fold readable.
        const glm::vec3 rib{0.0f, reach * 0.06f, reach * 0.5f};
        b.Triangle(base, rib, left, Palette::palmLeaves);
        b.Triangle(base, right, rib, Palette::Shade(Palette::palmLeaves, 0.88f));
        b.Triangle(left, rib, tip, Palette::palmLeaves);
        b.Triangle(rib, right, tip, Palette::Shade(Palette::palmLeaves, 0.88f));
    }
}

void NatureShapes::HighDune(MeshBuilder& b, const glm::mat4& at, float length, float height) {
    b.SetTransform(at);
    const float half = length * 0.5f;
    // The crest sits off centre: the back falls over 0.24 in z and the face over only 0.14, which
    // makes the face steeper. These depths are fixed, so length and height change the slopes but
    // not the footprint in z.
    const glm::vec3 crestA{-half, height, 0.02f}, crestB{half, height, 0.02f};
    const glm::vec3 backA{-half * 1.1f, 0.0f, 0.26f}, backB{half * 1.1f, 0.0f, 0.26f};
    const glm::vec3 faceA{-half * 1.1f, 0.0f, -0.12f}, faceB{half * 1.1f, 0.0f, -0.12f};
    b.Quad(backA, backB, crestB, crestA, Palette::dune);
    b.Quad(crestA, crestB, faceB, faceA, Palette::duneDark);
    // The two ends list their corners in opposite directions, so that both normals point outward.
    b.Triangle(backA, crestA, faceA, Palette::Shade(Palette::dune, 0.93f));
    b.Triangle(faceB, crestB, backB, Palette::Shade(Palette::dune, 0.93f));
    b.SetTransform(At(at, {0.0f, height, 0.02f}));
    b.Box({length, 0.012f, 0.02f}, Palette::duneCrest);
}

void NatureShapes::LavaPool(MeshBuilder& b, const glm::mat4& at, float radius) {
    b.SetTransform(at);
    // The discs above lie 0.002 and 0.005 over this rim's top, enough to keep them apart in the
    // depth test. Rock stays visible between radius and 1.15 * radius.
    b.Frustum(8, radius * 1.3f, radius * 1.15f, 0.03f, Palette::basaltDark, Palette::basaltDark, 12.0f);
    b.Disc(8, radius, 0.032f, Palette::lavaGlow, 12.0f);
    b.Disc(8, radius * 0.5f, 0.035f, Palette::lavaHot, 30.0f);
}

void NatureShapes::LavaCrack(MeshBuilder& b, const glm::mat4& at, float length) {
    b.SetTransform(at);
    // Only the z values scale with the length; the sideways bends keep their size, so a long crack
    // looks straighter.
    b.Ribbon({{0.0f, -length * 0.5f}, {0.04f, -length * 0.15f}, {-0.03f, length * 0.15f}, {0.02f, length * 0.5f}},
             0.05f, 0.004f, Palette::lavaGlow);
}

void NatureShapes::Steam(MeshBuilder& b, const glm::mat4& at, float height) {
    for (int i = 0; i < 4; ++i) {
        const float f = static_cast<float>(i);
        const float r = 0.05f + 0.022f * f;
        // Each puff is larger, higher and further to the side than the one before. At a height of
        // 0.4 the centres lie at 0.06, 0.16, 0.26 and 0.36.
        b.SetTransform(At(at, {0.025f * f, 0.06f + height * 0.25f * f, -0.015f * f}, 40.0f * f));
        b.Icosphere({r, r * 0.85f, r}, 0, Palette::steam, 0.1f, static_cast<std::uint32_t>(60 + i));
    }
}

void NatureShapes::Snowman(MeshBuilder& b, const glm::mat4& at) {
    b.SetTransform(At(at, {0.0f, 0.07f, 0.0f}));
    b.Icosphere({0.09f, 0.08f, 0.09f}, 1, Palette::snow);
    // The body reaches up to 0.15 and the head down to 0.135 by their radii, so the balls overlap
    // instead of just touching.
    b.SetTransform(At(at, {0.0f, 0.19f, 0.0f}, 30.0f));
    b.Icosphere({0.06f, 0.055f, 0.06f}, 0, Palette::snow);
    // The rotation acts first and tips the cone from +y to +z; the offset then puts its base just
    // inside the head's radius of 0.06, so the nose points along +z.
    b.SetTransform(At(at, {0.0f, 0.2f, 0.055f}, 0.0f) *
                   glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    b.Cone(4, 0.012f, 0.05f, Palette::clothRed);
    // Starts slightly below the head's top at 0.245, so the hat sits on it without a gap.
    b.SetTransform(At(at, {0.0f, 0.24f, 0.0f}));
    b.Prism(6, 0.04f, 0.05f, Palette::ink, Palette::ink);
}

} // namespace quillmere::art
