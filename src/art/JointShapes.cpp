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

} // namespace

std::vector<JointShapes::Family> JointShapes::Families() {
    return {Family::Path, Family::Rail, Family::Water, Family::Ridge};
}

std::string JointShapes::FamilyName(Family family) {
    switch (family) {
    case Family::Path:
        return "Path";
    case Family::Rail:
        return "Rail";
    case Family::Water:
        return "Water";
    case Family::Ridge:
        return "Ridge";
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
    switch (family) {
    case Family::Path:
        b.Disc(8, 0.21f, kLift - 0.004f, Palette::pathEdge, 22.5f);
        b.Disc(8, 0.18f, kLift, Palette::path, 22.5f);
        return;
    case Family::Water:
        b.Disc(8, 0.26f, kLift - 0.004f, Palette::sandDark, 22.5f);
        b.Disc(8, 0.22f, kLift, Palette::waterShallow, 22.5f);
        return;
    case Family::Rail:
        b.Disc(8, 0.17f, kLift, Palette::ballast, 22.5f);
        return;
    case Family::Ridge:
        b.Disc(8, 0.12f, kLift + 0.01f, Palette::duneCrest, 22.5f);
        return;
    }
}

void JointShapes::Band(MeshBuilder& b, Family family, const std::vector<glm::vec2>& line) {
    b.ResetTransform();
    switch (family) {
    case Family::Path:
        b.Ribbon(line, 0.4f, kLift - 0.004f, Palette::pathEdge);
        b.Ribbon(line, 0.34f, kLift, Palette::path);
        return;
    case Family::Water:
        b.Ribbon(line, 0.5f, kLift - 0.004f, Palette::sandDark);
        b.Ribbon(line, 0.42f, kLift, Palette::waterShallow);
        return;
    case Family::Rail:
        b.Ribbon(line, 0.3f, kLift, Palette::ballast);
        return;
    case Family::Ridge:
        // A wind-sharpened crest that runs on from dune to dune.
        b.Ribbon(line, 0.2f, kLift + 0.004f, Palette::duneDark);
        b.Ribbon(line, 0.1f, kLift + 0.01f, Palette::duneCrest);
        return;
    }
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
