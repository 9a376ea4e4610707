/*
 * Assembles small buildings and props from simple solids in a mesh builder. The caller's `at`
 * matrix places the whole prop, and parts are offset by a transform multiplied on its right, so
 * their measures are in the prop's own space and turn and scale with it. The last transform set
 * stays in the builder afterwards, so whatever is added next has to set or reset its own.
 */
#include "art/BuildingShapes.h"

#include "art/HexMetrics.h"
#include "art/Palette.h"

namespace quillmere::art {

namespace {

glm::mat4 At(const glm::mat4& at, glm::vec3 position, float yaw = 0.0f, glm::vec3 scale = glm::vec3(1.0f)) {
    return at * MeshBuilder::Placement(position, yaw, scale);
}

} // namespace

// Most measures are shares of `size`, so doors, windows and roof follow the house, but panel
// thickness and the chimney's 0.05 footprint are fixed and do not shrink with a small one.
void BuildingShapes::House(MeshBuilder& b, const glm::mat4& at, glm::vec3 size, engine::Color roof) {
    const float w = size.x, h = size.y, d = size.z;
    b.SetTransform(at);
    b.Box({w, h, d}, Palette::houseWall, Palette::houseWallShade);
    b.SetTransform(At(at, {0.0f, h, 0.0f}));
    b.Roof(w, d, w * 0.45f, 0.035f, roof, Palette::houseWall);
    // Door and windows sit a hair in front of the walls.
    b.SetTransform(At(at, {-w * 0.18f, 0.0f, d * 0.5f + 0.004f}));
    b.Box({w * 0.22f, h * 0.55f, 0.008f}, Palette::door);
    b.SetTransform(At(at, {w * 0.22f, h * 0.45f, d * 0.5f + 0.004f}));
    b.Box({w * 0.2f, h * 0.24f, 0.008f}, Palette::window);
    // The quarter turn points the panel's thin side along x, out of the side wall. Its width then
    // runs along the house's depth, which is why it is taken from `d` and not `w`.
    for (float side : {-1.0f, 1.0f}) {
        b.SetTransform(At(at, {side * (w * 0.5f + 0.004f), h * 0.45f, 0.0f}, 90.0f));
        b.Box({d * 0.24f, h * 0.24f, 0.008f}, Palette::window);
    }
    // Starts a little above the wall top, so that its foot is hidden in the roof: for w = 0.5 it
    // begins 0.06 above the walls and is 0.15 tall.
    b.SetTransform(At(at, {w * 0.2f, h + w * 0.12f, -d * 0.22f}));
    b.Box({0.05f, w * 0.3f, 0.05f}, Palette::chimney, Palette::Shade(Palette::chimney, 0.8f));
}

// Needs at least two posts, because the spacing divides by posts - 1. The first and last stand on
// the ends: length 1 with 3 posts gives z = -0.5, 0 and 0.5.
void BuildingShapes::Fence(MeshBuilder& b, const glm::mat4& at, float length, int posts) {
    for (int i = 0; i < posts; ++i) {
        const float z = -length * 0.5f + length * static_cast<float>(i) / static_cast<float>(posts - 1);
        b.SetTransform(At(at, {0.0f, 0.0f, z}));
        b.Box({0.025f, 0.09f, 0.025f}, Palette::fence);
    }
    for (float y : {0.035f, 0.07f}) {
        b.SetTransform(At(at, {0.0f, y, 0.0f}));
        b.Box({0.012f, 0.014f, length}, Palette::Shade(Palette::fence, 1.08f));
    }
}

void BuildingShapes::Lantern(MeshBuilder& b, const glm::mat4& at) {
    b.SetTransform(at);
    b.Prism(4, 0.014f, 0.2f, Palette::ink, Palette::ink, 45.0f);
    b.SetTransform(At(at, {0.0f, 0.2f, 0.0f}));
    b.Frustum(4, 0.025f, 0.03f, 0.04f, Palette::accentGold, Palette::accentGold, 45.0f, true);
    b.SetTransform(At(at, {0.0f, 0.24f, 0.0f}));
    b.Cone(4, 0.04f, 0.03f, Palette::ink, 45.0f);
}

void BuildingShapes::Flag(MeshBuilder& b, const glm::mat4& at, engine::Color cloth) {
    b.SetTransform(at);
    b.Prism(4, 0.012f, 0.34f, Palette::trunk, Palette::trunk, 45.0f);
    b.SetTransform(At(at, {0.0f, 0.34f, 0.0f}));
    b.Icosphere(glm::vec3(0.02f), 0, Palette::accentGold);
    // Back to the foot of the pole after the knob, since the cloth's corners are measured from
    // there.
    b.SetTransform(at);
    const glm::vec3 top{0.0f, 0.33f, 0.0f}, tip{0.16f, 0.28f, 0.0f}, low{0.0f, 0.23f, 0.0f};
    // Both sides, so the cloth shows from every way the camera turns.
    b.Triangle(top, low, tip, cloth);
    // The same corners in the opposite order, a little darker so the back can be told from the
    // front.
    b.Triangle(top, tip, low, Palette::Shade(cloth, 0.9f));
}

void BuildingShapes::Signal(MeshBuilder& b, const glm::mat4& at) {
    b.SetTransform(at);
    b.Prism(4, 0.013f, 0.24f, Palette::ink, Palette::ink, 45.0f);
    b.SetTransform(At(at, {0.0f, 0.2f, 0.012f}));
    b.Box({0.05f, 0.08f, 0.02f}, Palette::ink);
    // The head's front lies at z = 0.012 + 0.01 = 0.022 and the lights are centred at 0.024, so
    // about half of each ball stands out of it.
    b.SetTransform(At(at, {0.0f, 0.245f, 0.024f}));
    b.Icosphere(glm::vec3(0.013f), 0, Palette::clothRed);
    b.SetTransform(At(at, {0.0f, 0.215f, 0.024f}));
    b.Icosphere(glm::vec3(0.013f), 0, Palette::grassLight);
}

void BuildingShapes::Well(MeshBuilder& b, const glm::mat4& at) {
    b.SetTransform(at);
    // The profile climbs the outer wall to 0.07, crosses the rim and drops inside to 0.03, where
    // the water lies. Four points make three bands, one for each colour in the list.
    b.Lathe({{0.09f, 0.0f}, {0.09f, 0.07f}, {0.065f, 0.07f}, {0.065f, 0.03f}}, 8,
            {Palette::rockLight, Palette::rock, Palette::rockDark}, Palette::waterDeep);
    for (float side : {-1.0f, 1.0f}) {
        b.SetTransform(At(at, {side * 0.075f, 0.0f, 0.0f}));
        b.Box({0.015f, 0.16f, 0.015f}, Palette::trunk);
    }
    b.SetTransform(At(at, {0.0f, 0.16f, 0.0f}));
    b.Roof(0.2f, 0.14f, 0.06f, 0.01f, Palette::houseRoof, Palette::trunk);
}

void BuildingShapes::Stones(MeshBuilder& b, const glm::mat4& at, float radius, int count) {
    for (int i = 0; i < count; ++i) {
        // Spreads the stones evenly, then nudges them by 0, 11 or 22 degrees in turn so the ring
        // looks less regular, yet comes out the same on each build. Six stones stand at 0, 71,
        // 142, 180, 251 and 322 degrees.
        const float angle =
            360.0f * static_cast<float>(i) / static_cast<float>(count) + 11.0f * static_cast<float>(i % 3);
        b.SetTransform(At(at, HexMetrics::Polar(angle, radius), angle));
        b.Box({0.05f, 0.012f, 0.035f}, Palette::rockLight);
    }
}

// Heights follow `height` but radii are fixed, so a taller tower is also slimmer. The cap reaches
// slightly past it: for 1 the gallery starts at 0.76, the lamp room at 0.785 and the cap at 0.905,
// ending at 1.045.
void BuildingShapes::Lighthouse(MeshBuilder& b, const glm::mat4& at, float height) {
    const float h = height;
    b.SetTransform(at);
    b.Lathe({{0.2f, 0.0f}, {0.18f, h * 0.2f}, {0.16f, h * 0.4f}, {0.14f, h * 0.6f}, {0.125f, h * 0.76f}}, 8,
            {Palette::towerWhite, Palette::towerRed, Palette::towerWhite, Palette::towerRed}, Palette::towerWhite);
    // The gallery, the lamp room and the cap.
    b.SetTransform(at * MeshBuilder::Placement({0.0f, h * 0.76f, 0.0f}));
    b.Prism(8, 0.165f, 0.025f, Palette::ink, Palette::Shade(Palette::towerWhite, 0.9f), 22.5f);
    b.SetTransform(at * MeshBuilder::Placement({0.0f, h * 0.76f + 0.025f, 0.0f}));
    b.Prism(6, 0.1f, h * 0.12f, Palette::lamp, Palette::lamp);
    b.SetTransform(at * MeshBuilder::Placement({0.0f, h * 0.88f + 0.025f, 0.0f}));
    b.Cone(8, 0.13f, h * 0.14f, Palette::towerRed, 22.5f, true);
}

} // namespace quillmere::art
