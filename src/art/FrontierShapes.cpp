/*
 * Builds small scenery props from primitives in a shared MeshBuilder, with the parts of each
 * stacked or scattered around the origin of `at`. The builder keeps one current transform, so each
 * part is preceded by a SetTransform, and the last one is left behind when a method returns.
 * Methods taking a size, height or length scale most of their measurements by it, though some
 * widths and offsets stay fixed. Where a seed is taken, it varies the turn or the lumps, and equal
 * arguments give equal shapes.
 */
#include "art/FrontierShapes.h"

#include <cmath>

#include "art/Palette.h"

namespace quillmere::art {

namespace {

// Yaw is in degrees. The local placement is applied before `at`, so offsets are measured in the
// prop's own space.
glm::mat4 At(const glm::mat4& at, glm::vec3 position, float yaw = 0.0f, glm::vec3 scale = glm::vec3(1.0f)) {
    return at * MeshBuilder::Placement(position, yaw, scale);
}

} // namespace

void FrontierShapes::Buoy(MeshBuilder& b, const glm::mat4& at) {
    b.SetTransform(at);
    // Five profile points make four bands, and the four colours go to them from the bottom up. The
    // last point closes the float at radius 0, exactly where the ball is centred.
    b.Lathe({{0.07f, 0.0f}, {0.08f, 0.04f}, {0.05f, 0.1f}, {0.03f, 0.16f}, {0.0f, 0.17f}}, 7,
            {Palette::clothRed, Palette::flowerWhite, Palette::clothRed, Palette::flowerWhite}, Palette::clothRed);
    b.SetTransform(At(at, {0.0f, 0.17f, 0.0f}));
    b.Icosphere(glm::vec3(0.025f), 0, Palette::accentGold);
}

void FrontierShapes::ChannelMarker(MeshBuilder& b, const glm::mat4& at, bool starboard) {
    b.SetTransform(at);
    b.Frustum(7, 0.06f, 0.05f, 0.04f, Palette::Shade(Palette::laneWake, 0.8f), Palette::laneWake);
    b.SetTransform(At(at, {0.0f, 0.04f, 0.0f}));
    b.Prism(6, 0.012f, 0.1f, Palette::ink, Palette::ink);
    b.SetTransform(At(at, {0.0f, 0.14f, 0.0f}));
    // Base, pole and topmark stack without gaps: 0.04 of base, then 0.1 of pole, then the mark
    // from 0.14. Both shape and colour differ, so the two sides can be told apart by outline
    // alone.
    if (starboard)
        b.Cone(6, 0.045f, 0.08f, Palette::markerGreen, 0.0f, true);
    else
        b.Prism(6, 0.035f, 0.06f, Palette::towerRed, Palette::towerRed);
}

void FrontierShapes::Coral(MeshBuilder& b, const glm::mat4& at, float size, std::uint32_t seed, engine::Color color) {
    b.SetTransform(at);
    b.Cone(5, size * 0.35f, size * 0.9f, Palette::Shade(color, 0.85f));
    // One pale bud on top; the arms stay bare to keep the cap light.
    b.SetTransform(At(at, {0.0f, size * 0.9f, 0.0f}));
    b.Icosphere(glm::vec3(size * 0.14f), 0, Palette::coralLight, 0.1f, seed);
    for (int arm = 0; arm < 3; ++arm) {
        // Arms stand 120 degrees apart, and the seed turns the whole head by 0 to 39 degrees: seed
        // 95 gives 15, 135 and 255. Seeds 40 apart share the same turn.
        const float yaw = 120.0f * static_cast<float>(arm) + static_cast<float>(seed % 40);
        // The sine and cosine set the arm's foot 0.3 of `size` out from the stem, and the same yaw
        // turns the arm itself, so the three look alike from their own side.
        b.SetTransform(
            At(at, glm::vec3(std::sin(glm::radians(yaw)), 0.0f, std::cos(glm::radians(yaw))) * size * 0.3f, yaw));
        // Arms grow from 0.6 to 0.75 to 0.9 of `size`; the tallest equals the stem, so the head is
        // never higher than the bud on the stem.
        b.Cone(4, size * 0.22f, size * (0.6f + 0.15f * static_cast<float>(arm)), color);
    }
}

void FrontierShapes::Starfish(MeshBuilder& b, const glm::mat4& at) {
    for (int arm = 0; arm < 5; ++arm) {
        // Only the yaw changes between arms: 0, 72, 144, 216 and 288 degrees, a full turn shared
        // by five.
        b.SetTransform(At(at, {0.0f, 0.0f, 0.0f}, 72.0f * static_cast<float>(arm)));
        b.Roof(0.035f, 0.12f, 0.02f, 0.0f, Palette::accentGoldDark, Palette::accentGold);
    }
}

void FrontierShapes::Crack(MeshBuilder& b, const glm::mat4& at, float length) {
    b.SetTransform(at);
    // The seam runs along z, centred on the origin. Only its length scales; the sideways kinks and
    // the width are fixed, so a very short crack looks stubby.
    b.Ribbon({{0.0f, -length * 0.5f}, {0.03f, -length * 0.1f}, {-0.02f, length * 0.2f}, {0.02f, length * 0.5f}}, 0.025f,
             0.004f, Palette::iceCrack);
    // The branch starts at the seam's second point. Move one and the other must follow, or the
    // branch comes loose.
    b.Ribbon({{0.03f, -length * 0.1f}, {0.12f, length * 0.05f}, {0.16f, length * 0.2f}}, 0.018f, 0.004f,
             Palette::iceCrack);
}

void FrontierShapes::IceBlock(MeshBuilder& b, const glm::mat4& at, float size) {
    b.SetTransform(At(at, {0.0f, 0.0f, 0.0f}, 15.0f));
    b.Box({size, size * 0.45f, size * 0.8f}, Palette::iceDeep, Palette::snow);
    // The smaller slab overlaps a corner of the large one. All measures scale with `size`: at 0.2
    // the large block is 0.2 by 0.09 by 0.16 and the small one 0.1 by 0.06 by 0.09.
    b.SetTransform(At(at, {size * 0.3f, 0.0f, size * 0.45f}, 50.0f));
    b.Box({size * 0.5f, size * 0.3f, size * 0.45f}, Palette::iceDeep, Palette::ice);
}

void FrontierShapes::Signpost(MeshBuilder& b, const glm::mat4& at) {
    b.SetTransform(at);
    b.Box({0.025f, 0.26f, 0.025f}, Palette::trunk);
    b.SetTransform(At(at, {0.04f, 0.2f, 0.0f}, 0.0f));
    b.Box({0.11f, 0.04f, 0.015f}, Palette::fence, Palette::Shade(Palette::fence, 1.1f));
    // The lower arm ends at 0.175, below the upper one's start at 0.2, so the two can point
    // different ways without cutting into each other.
    b.SetTransform(At(at, {-0.03f, 0.14f, 0.0f}, 70.0f));
    b.Box({0.1f, 0.035f, 0.015f}, Palette::fence, Palette::Shade(Palette::fence, 1.1f));
}

void FrontierShapes::Stump(MeshBuilder& b, const glm::mat4& at, float height) {
    b.SetTransform(at);
    b.Frustum(6, 0.07f, 0.05f, height, Palette::charcoal, Palette::ashDark);
    // A splinter rises from the top for another half of `height`, so the whole prop is 1.5 times
    // as tall as the argument: 0.2 gives 0.3.
    b.SetTransform(At(at, {0.02f, height, 0.0f}, 30.0f));
    b.Cone(4, 0.03f, height * 0.5f, Palette::charcoal);
}

void FrontierShapes::Ember(MeshBuilder& b, const glm::mat4& at, float size) {
    // Raised by only 0.3 of `size` with a half height of 0.6, the coal keeps its lower part under
    // the ground and looks bedded in.
    b.SetTransform(At(at, {0.0f, size * 0.3f, 0.0f}));
    b.Icosphere({size, size * 0.6f, size}, 0, Palette::ember, 0.2f, 3);
}

void FrontierShapes::Sapling(MeshBuilder& b, const glm::mat4& at, float height, std::uint32_t seed) {
    b.SetTransform(At(at, {0.05f, 0.0f, 0.0f}));
    b.Box({0.015f, height * 0.8f, 0.015f}, Palette::fence);
    b.SetTransform(at);
    // The last two points share a height, which closes the trunk with a flat top. It ends at 0.6
    // of `height`, inside the crown, which reaches down to about 0.46.
    b.Lathe({{0.018f, 0.0f}, {0.012f, height * 0.6f}, {0.0f, height * 0.6f}}, 4, {Palette::trunk}, Palette::trunk);
    b.SetTransform(At(at, {0.0f, height * 0.72f, 0.0f}, static_cast<float>(seed % 60)));
    b.Icosphere({height * 0.22f, height * 0.26f, height * 0.22f}, 0, Palette::sapling, 0.15f, seed);
    b.SetTransform(At(at, {0.03f, height * 0.92f, 0.0f}, 20.0f));
    // The offset seed keeps the upper tuft from being lumped just like the crown. It reaches
    // slightly past `height`, to about 1.04 of it.
    b.Icosphere(glm::vec3(height * 0.12f), 0, Palette::Shade(Palette::sapling, 1.1f), 0.1f, seed + 5);
}

void FrontierShapes::Block(MeshBuilder& b, const glm::mat4& at, glm::vec3 size, engine::Color color) {
    // One colour is enough for the caller: the 0.82 shade sets the sides off from the top.
    b.SetTransform(at);
    b.Box(size, Palette::Shade(color, 0.82f), color);
}

void FrontierShapes::WallStretch(MeshBuilder& b, const glm::mat4& at, float length) {
    const int stones = 4;
    for (int i = 0; i < stones; ++i) {
        // Finds the middle of each stone's share, centred on the origin: a length of 0.4 gives
        // -0.15, -0.05, 0.05 and 0.15. Each stone fills 95 percent of its share, which leaves the
        // thin joints.
        const float z = length * (static_cast<float>(i) + 0.5f) / static_cast<float>(stones) - length * 0.5f;
        // Odd stones are 0.01 taller, turned by 6 degrees and coloured differently, which breaks
        // up the row without a seed.
        const float lift = (i % 2) * 0.01f;
        b.SetTransform(At(at, {0.0f, 0.0f, z}, static_cast<float>(i % 2) * 6.0f));
        b.Box({0.12f, 0.1f + lift, length / static_cast<float>(stones) * 0.95f}, Palette::wallStoneDark,
              i % 2 ? Palette::wallStone : Palette::rockLight);
    }
    // The moss spans 0.1 to 0.12 in height, so it covers the taller stones' tops at 0.11 as well.
    // It is narrower than the stones, 0.09 against 0.12, and leaves their edges bare.
    b.SetTransform(At(at, {0.0f, 0.1f, 0.0f}));
    b.Box({0.09f, 0.02f, length * 0.9f}, Palette::moss);
}

} // namespace quillmere::art
