/*
 * Describes flat shapes as functions from a point to a signed distance, each paired with a box
 * around the area it covers. The combining methods copy their operands into a new closure, so a
 * result does not depend on the lifetime of the shapes it came from, and evaluating it runs down
 * the whole chain. The distance and the box are computed separately, so a change to one needs the
 * matching change to the other.
 */
#include "art/Shape.h"

#include <algorithm>
#include <cmath>

namespace quillmere::art {

namespace {

glm::vec2 PolarPoint(glm::vec2 centre, float degrees, float radius) {
    const float r = glm::radians(degrees);
    return centre + glm::vec2(std::cos(r), std::sin(r)) * radius;
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float len = glm::dot(ba, ba);
    // Clamping the projection to the segment makes its ends count as the nearest points beyond
    // them; a segment of zero length is treated as the point a, which avoids dividing by zero.
    const float h = len > 0.0f ? std::clamp(glm::dot(pa, ba) / len, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h);
}

} // namespace

Shape::Shape(Distance distance, glm::vec2 min, glm::vec2 max)
    : m_Distance(std::move(distance)), m_Min(min), m_Max(max) {}

Shape Shape::Circle(glm::vec2 centre, float radius) {
    return Shape([=](glm::vec2 p) { return glm::length(p - centre) - radius; }, centre - radius, centre + radius);
}

Shape Shape::RoundedRect(glm::vec2 min, glm::vec2 max, float radius) {
    const glm::vec2 centre = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    // The radius cannot exceed half the shorter side: a 40 by 10 rectangle asked for radius 8 gets
    // 5 and becomes a pill.
    const float r = std::min({radius, half.x, half.y});
    return Shape(
        [=](glm::vec2 p) {
            // Measured from the centre of the nearest corner's circle: with both parts positive
            // the point is in the corner and the length applies, otherwise the larger part gives
            // the distance to a straight side.
            const glm::vec2 q = glm::abs(p - centre) - half + r;
            return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
        },
        min, max);
}

Shape Shape::Polygon(std::vector<glm::vec2> points) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (glm::vec2 p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Shape(
        [points = std::move(points)](glm::vec2 p) {
            // Distance to the nearest edge, signed by the crossing count.
            float nearest = 1e9f;
            bool inside = false;
            // Starting j at the last point closes the outline, so the first corner must not be
            // repeated at the end.
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const glm::vec2 a = points[j], b = points[i];
                nearest = std::min(nearest, SegmentDistance(p, a, b));
                // The first test passes only when the edge's ends lie on different sides of the
                // point's height, so a horizontal edge is skipped and the division never meets a
                // zero.
                if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
            }
            return inside ? -nearest : nearest;
        },
        lo, hi);
}

Shape Shape::RegularPolygon(glm::vec2 centre, float radius, int sides, float rotationDegrees) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < sides; ++i)
        points.push_back(
            PolarPoint(centre, rotationDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(sides), radius));
    return Polygon(std::move(points));
}

// Corners alternate between the two radii, starting with an outer one: 5 points make 10 corners,
// 36 degrees apart.
Shape Shape::Star(glm::vec2 centre, float outerRadius, float innerRadius, int points, float rotationDegrees) {
    std::vector<glm::vec2> corners;
    for (int i = 0; i < points * 2; ++i)
        corners.push_back(PolarPoint(centre,
                                     rotationDegrees + 180.0f * static_cast<float>(i) / static_cast<float>(points),
                                     i % 2 == 0 ? outerRadius : innerRadius));
    return Polygon(std::move(corners));
}

Shape Shape::Capsule(glm::vec2 from, glm::vec2 to, float thickness) {
    const float r = thickness * 0.5f;
    return Shape([=](glm::vec2 p) { return SegmentDistance(p, from, to) - r; }, glm::min(from, to) - r,
                 glm::max(from, to) + r);
}

Shape Shape::Arc(glm::vec2 centre, float radius, float thickness, float fromDegrees, float toDegrees) {
    const float r = thickness * 0.5f;
    const float sweep = toDegrees - fromDegrees;
    const glm::vec2 start = PolarPoint(centre, fromDegrees, radius), end = PolarPoint(centre, toDegrees, radius);
    return Shape(
        [=](glm::vec2 p) {
            const glm::vec2 d = p - centre;
            float angle = glm::degrees(std::atan2(d.y, d.x)) - fromDegrees;
            // Measure the point's angle along the sweep's own direction.
            if (sweep >= 0.0f) {
                // Brings the angle into 0 to 360 even after a negative remainder: for an arc from
                // 350 to 370, a point at 5 degrees gives -345, then 15, which lies within the
                // sweep of 20.
                angle = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
                if (angle <= sweep) return std::abs(glm::length(d) - radius) - r;
            } else {
                angle = std::fmod(std::fmod(angle, 360.0f) - 360.0f, 360.0f);
                if (angle >= sweep) return std::abs(glm::length(d) - radius) - r;
            }
            // Outside the sweep the nearer end point decides, which makes the round caps.
            return std::min(glm::length(p - start), glm::length(p - end)) - r;
        },
        centre - (radius + r), centre + (radius + r));
}

Shape Shape::Union(const Shape& other) const {
    return Shape([a = *this, b = other](glm::vec2 p) { return std::min(a(p), b(p)); }, glm::min(m_Min, other.m_Min),
                 glm::max(m_Max, other.m_Max));
}

Shape Shape::Subtract(const Shape& other) const {
    // Negating the other shape turns its inside out. Cutting can only remove area, so the first
    // shape's box still holds.
    return Shape([a = *this, b = other](glm::vec2 p) { return std::max(a(p), -b(p)); }, m_Min, m_Max);
}

Shape Shape::Intersect(const Shape& other) const {
    return Shape([a = *this, b = other](glm::vec2 p) { return std::max(a(p), b(p)); }, glm::max(m_Min, other.m_Min),
                 glm::min(m_Max, other.m_Max));
}

Shape Shape::Rounded(float radius) const {
    return Shape([a = *this, radius](glm::vec2 p) { return a(p) - radius; }, m_Min - radius, m_Max + radius);
}

// Taking the absolute distance puts the band half inside and half outside the edge: a circle of
// radius 10 with thickness 4 covers radii 8 to 12, hence the box grows by half.
Shape Shape::Outline(float thickness) const {
    const float half = thickness * 0.5f;
    return Shape([a = *this, half](glm::vec2 p) { return std::abs(a(p)) - half; }, m_Min - half, m_Max + half);
}

Shape Shape::Translated(glm::vec2 offset) const {
    return Shape([a = *this, offset](glm::vec2 p) { return a(p - offset); }, m_Min + offset, m_Max + offset);
}

} // namespace quillmere::art
