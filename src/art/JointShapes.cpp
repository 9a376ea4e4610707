#include "art/JointShapes.h"

#include <cmath>

#include "art/HexMetrics.h"
#include "art/Palette.h"

namespace quillmere::art {

namespace {

constexpr float kReach = HexMetrics::Apothem + 0.01f;
constexpr float kLift = HexMetrics::JointLift;
constexpr float kRailGauge = 0.085f;

float AngleOf(glm::vec2 v) {
    return glm::degrees(std::atan2(v.x, v.y));
}

glm::vec2 Flat(glm::vec3 v) {
    return {v.x, v.z};
}

glm::vec2 PolarFlat(float degrees, float distance) {
    return Flat(HexMetrics::Polar(degrees, distance));
}

std::vector<glm::vec2> SpokeLine(float degrees) {
    return {{0.0f, 0.0f}, PolarFlat(degrees, kReach)};
}

// The arc between the midpoints of the edges at the two directions, 120
// degrees apart: a circle around the neighbour's centre that lies between
// them, meeting both edges square, so it runs on smoothly into the next hex.
std::vector<glm::vec2> ArcLine(float fromDegrees, float toDegrees, float offset = 0.0f) {
    const glm::vec2 centre = PolarFlat((fromDegrees + toDegrees) * 0.5f, HexMetrics::Spacing);
    const float radius = HexMetrics::Spacing * 0.866f + offset;
    const float start = AngleOf(PolarFlat(fromDegrees, HexMetrics::Apothem) - centre);
    float end = AngleOf(PolarFlat(toDegrees, HexMetrics::Apothem) - centre);
    if (end - start > 180.0f) end -= 360.0f;
    if (start - end > 180.0f) end += 360.0f;
    std::vector<glm::vec2> line;
    constexpr int kSteps = 6;
    for (int i = 0; i <= kSteps; ++i) {
        const float angle = start + (end - start) * static_cast<float>(i) / kSteps;
        line.push_back(centre + PolarFlat(angle, radius));
    }
    return line;
}

std::vector<glm::vec2> Offset(const std::vector<glm::vec2>& line, float distance) {
    std::vector<glm::vec2> shifted;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const glm::vec2 before = line[i == 0 ? 0 : i - 1];
        const glm::vec2 after = line[std::min(i + 1, line.size() - 1)];
        const glm::vec2 tangent = glm::normalize(after - before);
        shifted.push_back(line[i] + glm::vec2(tangent.y, -tangent.x) * distance);
    }
    return shifted;
}

// How a family's strip looks: an outer band under an inner one (an inner
// width of 0 leaves the outer band alone), and the disc at the hub. A raised
// family stands up from the cap as a low wall of that height.
struct Strip {
    engine::Color outer;
    engine::Color inner;
    float outerWidth;
    float innerWidth;
    float hubOuter;
    float hubInner;
    float raised = 0.0f;
    // Height of a flat strip above the cap's joint level.
    float lift = 0.0f;
};

Strip StripOf(JointShapes::Family family) {
    using F = JointShapes::Family;
    using P = Palette;
    switch (family) {
    case F::Path:
        return {P::pathEdge, P::path, 0.4f, 0.34f, 0.21f, 0.18f};
    case F::Rail:
        return {P::ballast, P::ballast, 0.3f, 0.0f, 0.17f, 0.0f};
    case F::Water:
        return {P::sandDark, P::waterShallow, 0.5f, 0.42f, 0.26f, 0.22f};
    // Open water between sea hexes: the sea's own surface with a faint swell
    // along its banks, so joined hexes read as one sea rather than a drawn lane.
    case F::Sea:
        return {P::Mix(P::seaMid, P::foam, 0.25f), P::seaDeep, 0.5f, 0.42f, 0.26f, 0.22f};
    // Pale sand bars that link the reefs.
    case F::Reef:
        return {P::coralLight, P::reefSand, 0.3f, 0.22f, 0.17f, 0.13f};
    // A frozen channel: white ice over a blue seam.
    case F::Ice:
        return {P::iceCrack, P::snow, 0.34f, 0.28f, 0.2f, 0.16f};
    // A narrow dirt footpath, darker and thinner than a road.
    case F::Trail:
        return {P::trailEdge, P::trail, 0.22f, 0.16f, 0.15f, 0.11f};
    // Glowing cracks in burnt ground.
    case F::Ash:
        return {P::charcoal, P::ember, 0.12f, 0.05f, 0.1f, 0.06f};
    // A row of young hedging.
    case F::Sapling:
        return {P::saplingDark, P::sapling, 0.2f, 0.12f, 0.14f, 0.09f};
    // A cut channel between quarried blocks.
    case F::Quarry:
        return {P::quarryDark, P::Shade(P::quarryDark, 0.85f), 0.2f, 0.1f, 0.16f, 0.1f};
    // A dry-stone wall: raised, mossy on top.
    case F::Wall:
        return {P::wallStone, P::moss, 0.16f, 0.0f, 0.12f, 0.0f, 0.12f};
    // A wind-sharpened crest that runs on from dune to dune.
    case F::Ridge:
        return {P::duneDark, P::duneCrest, 0.2f, 0.1f, 0.12f, 0.12f, 0.0f, 0.008f};
    // A glowing flow with a dark crust on either bank.
    case F::Lava:
        return {P::basaltDark, P::lavaGlow, 0.44f, 0.32f, 0.24f, 0.19f};
    // A buoyed channel: deep water with the pale wake of the boats down its middle.
    case F::Lane:
        return {P::Shade(P::laneWater, 0.6f), P::laneWake, 0.4f, 0.14f, 0.22f, 0.12f};
    // A row of vines running on into the next vineyard: worked soil, green down its middle.
    case F::Vine:
        return {P::vineSoilDark, P::vineLeaves, 0.2f, 0.08f, 0.12f, 0.06f};
    // A pale gravel cart track from the mill out to the fields.
    case F::Mill:
        return {P::Shade(P::millTrack, 0.85f), P::millTrack, 0.26f, 0.2f, 0.16f, 0.13f};
    }
    return {P::pathEdge, P::path, 0.4f, 0.34f, 0.21f, 0.18f};
}

} // namespace

std::vector<JointShapes::Family> JointShapes::Families() {
    return {Family::Path,  Family::Rail, Family::Water,   Family::Sea,    Family::Reef, Family::Ice,
            Family::Trail, Family::Ash,  Family::Sapling, Family::Quarry, Family::Wall, Family::Ridge,
            Family::Lava,  Family::Lane, Family::Vine,    Family::Mill};
}

std::string JointShapes::FamilyName(Family family) {
    switch (family) {
    case Family::Path:
        return "Path";
    case Family::Rail:
        return "Rail";
    case Family::Water:
        return "Water";
    case Family::Sea:
        return "Sea";
    case Family::Reef:
        return "Reef";
    case Family::Ice:
        return "Ice";
    case Family::Trail:
        return "Trail";
    case Family::Ash:
        return "Ash";
    case Family::Sapling:
        return "Sapling";
    case Family::Quarry:
        return "Quarry";
    case Family::Wall:
        return "Wall";
    case Family::Ridge:
        return "Ridge";
    case Family::Lava:
        return "Lava";
    case Family::Lane:
        return "Lane";
    case Family::Vine:
        return "Vine";
    case Family::Mill:
        return "Mill";
    }
    return "Path";
}

std::string JointShapes::PieceName(Piece piece, int count) {
    switch (piece) {
    case Piece::Run:
        return std::to_string(count - 1);
    case Piece::Standalone:
        return "Standalone";
    case Piece::OneToOneWay:
        return "OneToOneWay";
    case Piece::OneToOneWayFlipped:
        return "OneToOneWay_Flipped";
    case Piece::OneToTwoWay:
        return "OneToTwoWay";
    case Piece::OneToTwoWayFlipped:
        return "OneToTwoWay_Flipped";
    case Piece::OneToThreeWay:
        return "OneToThreeWay";
    }
    return "0";
}

void JointShapes::Append(MeshBuilder& b, Family family, Piece piece, int count) {
    b.ResetTransform();
    switch (piece) {
    case Piece::Run:
        Hub(b, family);
        for (int i = 0; i < count; ++i) Spoke(b, family, 60.0f * static_cast<float>(i));
        return;
    case Piece::Standalone:
        Spoke(b, family, 0.0f);
        Hub(b, family);
        if (family == Family::Rail) {
            // A buffer stop where the track ends.
            b.SetTransform(MeshBuilder::Placement({0.0f, kLift, -0.02f}));
            b.Box({0.24f, 0.05f, 0.04f}, Palette::railWood);
            b.SetTransform(MeshBuilder::Placement({0.0f, kLift + 0.05f, -0.02f}));
            b.Box({0.26f, 0.02f, 0.05f}, Palette::clothRed);
        }
        return;
    case Piece::OneToOneWay:
        Arc(b, family, 0.0f, 120.0f);
        return;
    case Piece::OneToOneWayFlipped:
        Arc(b, family, 0.0f, -120.0f);
        return;
    case Piece::OneToTwoWay:
        Spoke(b, family, 0.0f);
        Arc(b, family, 0.0f, -120.0f);
        return;
    case Piece::OneToTwoWayFlipped:
        Spoke(b, family, 0.0f);
        Arc(b, family, 0.0f, 120.0f);
        return;
    case Piece::OneToThreeWay:
        Spoke(b, family, 0.0f);
        Arc(b, family, 0.0f, 120.0f);
        Arc(b, family, 0.0f, -120.0f);
        return;
    }
}

void JointShapes::Spoke(MeshBuilder& b, Family family, float degrees) {
    const auto line = SpokeLine(degrees);
    Band(b, family, line);
    if (family == Family::Rail) Track(b, line, 0.12f);
}

void JointShapes::Arc(MeshBuilder& b, Family family, float fromDegrees, float toDegrees) {
    const auto line = ArcLine(fromDegrees, toDegrees);
    Band(b, family, line);
    if (family == Family::Rail) Track(b, line, 0.05f);
}

void JointShapes::Hub(MeshBuilder& b, Family family) {
    b.ResetTransform();
    const Strip strip = StripOf(family);
    if (strip.raised > 0.0f) {
        b.SetTransform(MeshBuilder::Placement({0.0f, kLift, 0.0f}));
        b.Prism(7, strip.hubOuter, strip.raised, Palette::wallStoneDark, strip.outer);
        b.ResetTransform();
        return;
    }
    const bool banded = strip.innerWidth > 0.0f;
    const float lift = kLift + strip.lift;
    b.Disc(8, strip.hubOuter, banded ? lift - 0.004f : lift, strip.outer, 22.5f);
    if (banded) b.Disc(8, strip.hubInner, lift, strip.inner, 22.5f);
}

void JointShapes::Band(MeshBuilder& b, Family family, const std::vector<glm::vec2>& line) {
    b.ResetTransform();
    const Strip strip = StripOf(family);
    if (strip.raised > 0.0f) {
        Raised(b, family, line);
        return;
    }
    const bool banded = strip.innerWidth > 0.0f;
    const float lift = kLift + strip.lift;
    b.Ribbon(line, strip.outerWidth, banded ? lift - 0.004f : lift, strip.outer);
    if (banded) b.Ribbon(line, strip.innerWidth, lift, strip.inner);
}

// One stone block per segment of the line, with a mossy coping along the top.
void JointShapes::Raised(MeshBuilder& b, Family family, const std::vector<glm::vec2>& line) {
    const Strip strip = StripOf(family);
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const glm::vec2 mid = (line[i] + line[i + 1]) * 0.5f;
        const float length = glm::length(line[i + 1] - line[i]) + 0.02f;
        const float yaw = AngleOf(line[i + 1] - line[i]);
        b.SetTransform(MeshBuilder::Placement({mid.x, kLift, mid.y}, yaw));
        b.Box({strip.outerWidth, strip.raised, length}, Palette::wallStoneDark, strip.outer);
        b.SetTransform(MeshBuilder::Placement({mid.x, kLift + strip.raised, mid.y}, yaw));
        b.Box({strip.outerWidth * 0.7f, 0.015f, length * 0.9f}, Palette::moss);
    }
    b.ResetTransform();
}

void JointShapes::Track(MeshBuilder& b, const std::vector<glm::vec2>& line, float sleeperFrom) {
    // Sleepers at even steps along the line, square to it.
    float travelled = 0.0f, next = sleeperFrom;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const glm::vec2 from = line[i], to = line[i + 1];
        const float length = glm::length(to - from);
        while (next <= travelled + length && length > 0.0f) {
            const glm::vec2 at = from + (to - from) * ((next - travelled) / length);
            b.SetTransform(MeshBuilder::Placement({at.x, kLift, at.y}, AngleOf(to - from)));
            b.Beam({0.26f, 0.018f, 0.05f}, Palette::Shade(Palette::railWood, 0.85f), Palette::railWood);
            next += 0.2f;
        }
        travelled += length;
    }
    // Two steel rails, one short box per segment of the line.
    for (float side : {-kRailGauge, kRailGauge}) {
        const auto rail = Offset(line, side);
        for (std::size_t i = 0; i + 1 < rail.size(); ++i) {
            const glm::vec2 mid = (rail[i] + rail[i + 1]) * 0.5f;
            const float length = glm::length(rail[i + 1] - rail[i]) + 0.004f;
            b.SetTransform(MeshBuilder::Placement({mid.x, kLift + 0.018f, mid.y}, AngleOf(rail[i + 1] - rail[i])));
            b.Beam({0.022f, 0.02f, length}, Palette::railSteel, Palette::Shade(Palette::railSteel, 1.2f));
        }
    }
    b.ResetTransform();
}

} // namespace quillmere::art
