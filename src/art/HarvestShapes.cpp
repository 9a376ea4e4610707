/*
 * Builds the vine rows, windmills and flour sacks out of simple solids appended to the caller's
 * MeshBuilder. The builder's transform is set to the caller's placement times a local offset, and
 * the shapes added next take it, so the order of those calls matters. The mill's main measures
 * scale with its height, while the sacks have fixed sizes.
 */
#include "art/HarvestShapes.h"

#include <cmath>

#include "art/Palette.h"

namespace quillmere::art {

namespace {

// The parent comes first in the product, so the offset is measured in the frame of `at` and turns
// with it.
glm::mat4 At(const glm::mat4& at, glm::vec3 position, float yaw = 0.0f, glm::vec3 scale = glm::vec3(1.0f)) {
    return at * MeshBuilder::Placement(position, yaw, scale);
}

} // namespace

void HarvestShapes::VineRow(MeshBuilder& b, const glm::mat4& at, float length, std::uint32_t seed) {
    const float half = length * 0.5f;
    // A ridge of worked soil under the row and the post at its head.
    b.SetTransform(at);
    b.Box({length, 0.012f, 0.09f}, Palette::vineSoilDark);
    // An odd seed puts the post at the +x end, an even one at the -x end.
    b.SetTransform(At(at, {(seed % 2 ? half : -half), 0.0f, 0.0f}));
    b.Box({0.018f, 0.12f, 0.018f}, Palette::trellis);
    // The leaves in two clumps along the wire, bunches of grapes hanging under them.
    for (int i = 0; i < 2; ++i) {
        const float x = half * (i == 0 ? -0.45f : 0.45f);
        // The parity of seed plus i gives one clump 0.9 and the other 0.98, whatever the seed.
        const float shade = 0.9f + 0.08f * static_cast<float>((seed + static_cast<std::uint32_t>(i)) % 2);
        b.SetTransform(At(at, {x, 0.05f, 0.0f}));
        b.Box({half * 0.85f, 0.07f, 0.07f}, Palette::Shade(Palette::vineLeaves, shade),
              Palette::Shade(Palette::vineLeaves, shade * 1.08f));
        b.SetTransform(At(at, {x + 0.04f * static_cast<float>(seed % 3), 0.012f, 0.04f}));
        b.Cone(4, 0.022f, 0.04f, Palette::grape);
    }
}

void HarvestShapes::Windmill(MeshBuilder& b, const glm::mat4& at, float height, float sailDegrees) {
    const float base = height * 0.2f;
    b.SetTransform(at);
    b.Frustum(8, base, base * 0.7f, height * 0.75f, Palette::millWall, Palette::millWall);
    // A door at the foot and a window above it.
    b.SetTransform(At(at, {0.0f, 0.0f, base * 0.92f}));
    b.Box({base * 0.45f, height * 0.2f, 0.01f}, Palette::trellis);
    // The wall narrows upwards: 0.45 of the height is 0.6 of the way up the tower, where its
    // radius is base * 0.82, so the window stands further in than the door.
    b.SetTransform(At(at, {0.0f, height * 0.45f, base * 0.8f}));
    b.Box({base * 0.3f, height * 0.09f, 0.01f}, Palette::millCap);
    b.SetTransform(At(at, {0.0f, height * 0.75f, 0.0f}));
    b.Cone(8, base * 0.82f, height * 0.25f, Palette::millCap, 0.0f, true);
    // Four lattice sails on a hub at the front of the cap.
    const glm::mat4 hub = At(at, {0.0f, height * 0.8f, base * 0.85f});
    b.SetTransform(hub);
    b.Icosphere(glm::vec3(base * 0.18f), 0, Palette::trellis);
    // With the hub at 0.8 of the height, a stock pointing straight down stops a quarter of the
    // height above the ground.
    const float reach = height * 0.55f;
    for (int i = 0; i < 4; ++i) {
        const float angle = glm::radians(sailDegrees + 90.0f * static_cast<float>(i));
        const glm::vec3 along{std::cos(angle), std::sin(angle), 0.0f};
        const glm::vec3 across{-along.y, along.x, 0.0f};
        const glm::vec3 inner = along * (reach * 0.15f), outer = along * reach;
        const glm::vec3 lift{0.0f, 0.0f, 0.012f};
        b.SetTransform(hub);
        b.Quad(inner + lift, outer + lift, outer + across * (reach * 0.24f) + lift,
               inner + across * (reach * 0.24f) + lift, Palette::millSail);
        // The corners run in the opposite order to the front's, so this side faces backwards.
        b.Quad(inner + across * (reach * 0.24f), outer + across * (reach * 0.24f), outer, inner,
               Palette::Shade(Palette::millSail, 0.85f));
        // The stock the sail hangs on.
        b.Quad(along * 0.0f + across * -0.008f + lift * 1.5f, outer + across * -0.008f + lift * 1.5f,
               outer + across * 0.008f + lift * 1.5f, across * 0.008f + lift * 1.5f, Palette::trellis);
    }
    b.ResetTransform();
}

void HarvestShapes::Sacks(MeshBuilder& b, const glm::mat4& at) {
    const glm::vec3 spots[] = {{0.0f, 0.0f, 0.0f}, {0.07f, 0.0f, 0.02f}, {0.035f, 0.05f, 0.01f}};
    for (std::size_t i = 0; i < 3; ++i) {
        // The lift equals the sack's vertical radius, so the first two rest on the ground; the
        // third lies 0.05 higher, between them.
        b.SetTransform(At(at, spots[i] + glm::vec3(0.0f, 0.035f, 0.0f), 20.0f * static_cast<float>(i)));
        b.Icosphere({0.04f, 0.035f, 0.03f}, 0, Palette::Shade(Palette::millSail, 0.95f - 0.05f * i), 0.1f,
                    static_cast<std::uint32_t>(300 + i));
    }
    b.ResetTransform();
}

} // namespace quillmere::art
