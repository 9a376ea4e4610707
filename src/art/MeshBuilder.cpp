/*
 * Collects coloured, flat-shaded triangles and hands them out as a mesh. The shapes are made round
 * the local origin and end in Triangle, which applies the current transform, works out the normal
 * and appends three vertices; many round shapes get there through Lathe, which stacks rings of
 * points. The transform and the jitter amount are state that affects only faces added afterwards,
 * so they must be set before the shape they are meant for. A running face count and a seed taken
 * from the name drive the colour jitter, so the same name and calls give the same mesh. Build
 * copies out what has been collected.
 */
#include "art/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "art/HexMetrics.h"

namespace quillmere::art {

namespace {

// Scrambles the bits so that neighbouring inputs give unrelated outputs. Multiplication wraps at
// 32 bits by design of unsigned arithmetic, and each step can be undone, so different inputs never
// collide. Zero maps to zero.
std::uint32_t Mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// A repeatable value from 0 to 1, both included, for a seed and an index. The index is offset
// before mixing because Mix(0) is 0 and would leave the seed unchanged for index 0. Only 24 bits
// are kept, as a float holds whole numbers of that size exactly.
float Unit(std::uint32_t seed, std::uint32_t index) {
    return static_cast<float>(Mix(seed ^ Mix(index + 0x9e3779b9U)) & 0xffffffU) / static_cast<float>(0xffffff);
}

// A 32-bit FNV-1a hash. The cast to unsigned char gives the same result for non-ASCII names
// whether plain char is signed or not.
std::uint32_t HashName(const std::string& name) {
    std::uint32_t hash = 2166136261U;
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    return hash;
}

// The first point is not repeated at the end, so callers close the ring with (j + 1) % sides. Four
// sides starting at 45 degrees give 45, 135, 225 and 315. `sides` must not be negative, since it
// is cast to an unsigned size.
std::vector<glm::vec3> RingPoints(int sides, float radius, float y, float startDegrees) {
    std::vector<glm::vec3> points;
    points.reserve(static_cast<std::size_t>(sides));
    for (int i = 0; i < sides; ++i)
        points.push_back(
            HexMetrics::Polar(startDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(sides), radius, y));
    return points;
}

} // namespace

// The seed is hashed from m_Name, not from the parameter, which has been moved from by then. This
// needs m_Name to be declared before m_Seed in the class.
MeshBuilder::MeshBuilder(std::string name) : m_Name(std::move(name)), m_Seed(HashName(m_Name)) {}

// Replaces the previous transform instead of adding to it. A negative determinant means the
// transform turns shapes inside out: a scale of (-1, 1, 1) does, while (-1, 1, -1) is only a half
// turn.
void MeshBuilder::SetTransform(const glm::mat4& transform) {
    m_Transform = transform;
    m_Mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
}

// A point is scaled first, then turned about the y axis, then moved. With position (5, 0, 0), yaw
// 90 and scale 2, the point (1, 0, 0) goes to (2, 0, 0), then (0, 0, -2), and ends at (5, 0, -2).
glm::mat4 MeshBuilder::Placement(glm::vec3 position, float yawDegrees, glm::vec3 scale) {
    glm::mat4 placement = glm::translate(glm::mat4(1.0f), position);
    placement = glm::rotate(placement, glm::radians(yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f));
    return glm::scale(placement, scale);
}

glm::vec3 MeshBuilder::Place(glm::vec3 point) const {
    return glm::vec3(m_Transform * glm::vec4(point, 1.0f));
}

// The face number is used up even when jitter is off, so switching it off for some faces leaves
// the tones of later ones as they were. With a jitter of 0.1 and a draw of 0.25 the factor is 1 +
// 0.1 * -0.5 = 0.95. Alpha is not touched.
MeshBuilder::Color MeshBuilder::Jittered(Color color) {
    const std::uint32_t face = m_Faces++;
    if (m_Jitter <= 0.0f) return color;
    const float factor = 1.0f + m_Jitter * (Unit(m_Seed, face) * 2.0f - 1.0f);
    auto scale = [factor](float c) { return std::clamp(c * factor, 0.0f, 1.0f); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

void MeshBuilder::Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, Color color) {
    Triangle(a, b, c, color, color, color);
}

// Corners run counter-clockwise as seen from the visible side. A mirroring transform reverses
// that, so two corners are swapped back, together with their colours so that each corner keeps its
// own.
void MeshBuilder::Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, Color ca, Color cb, Color cc) {
    glm::vec3 pa = Place(a), pb = Place(b), pc = Place(c);
    if (m_Mirrored) {
        std::swap(pb, pc);
        std::swap(cb, cc);
    }
    // Taken from the placed points, so the normal is right under uneven scaling too. The length is
    // twice the area; the test below is written to reject NaN as well, and it returns before a
    // face number is used.
    const glm::vec3 cross = glm::cross(pb - pa, pc - pa);
    const float length = glm::length(cross);
    // Collapsed faces (the tip of a cone drawn as a quad) have no normal and show nothing.
    if (!(length > 1e-9f)) return;
    const glm::vec3 normal = cross / length;
    // One jitter draw per face, so all three corners keep the face's tone.
    const Color tone = Jittered(Color::White());
    auto toned = [&tone](Color color) { return Color{color.r * tone.r, color.g * tone.g, color.b * tone.b, color.a}; };
    const std::array<glm::vec3, 3> corners{pa, pb, pc};
    const std::array<Color, 3> colors{toned(ca), toned(cb), toned(cc)};
    // Corners are never shared between faces, which gives each face its own normal and hard edges.
    // The three lists must grow together, because Build pairs them by position.
    for (int i = 0; i < 3; ++i) {
        m_Positions.push_back(corners[static_cast<std::size_t>(i)]);
        m_Normals.push_back(normal);
        m_Colors.push_back(colors[static_cast<std::size_t>(i)]);
    }
}

// The corners go round the outline, and the cut runs from a to c. Each half draws its own jitter,
// so the two may differ slightly in tone. If c and d coincide, the second half collapses and one
// triangle remains.
void MeshBuilder::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, Color color) {
    Triangle(a, b, c, color);
    Triangle(a, c, d, color);
}

// A fan from the first point, so the outline should be convex and flat. Five points give three
// triangles; fewer than three give none, and writing i + 1 < size() avoids an unsigned underflow
// on an empty list.
void MeshBuilder::Polygon(const std::vector<glm::vec3>& points, Color color) {
    for (std::size_t i = 1; i + 1 < points.size(); ++i) Triangle(points[0], points[i], points[i + 1], color);
}

// Joins each ring to the next with a band of quads. Rings go from the lowest to the highest; the
// reverse order would turn the bands inward. A ring's twist is added to the start angle, which
// skews the bands beside it. Too few rings, sides or colours add nothing.
void MeshBuilder::Lathe(const std::vector<Ring>& rings, int sides, const std::vector<Color>& bandColors, Color topColor,
                        float startDegrees, bool bottom) {
    if (rings.size() < 2 || sides < 3 || bandColors.empty()) return;
    std::vector<std::vector<glm::vec3>> points;
    for (const Ring& ring : rings) points.push_back(RingPoints(sides, ring.radius, ring.y, startDegrees + ring.twist));
    for (std::size_t band = 0; band + 1 < rings.size(); ++band) {
        // The last colour serves the remaining bands: three bands with two colours use 0, 1, 1.
        // The empty list was refused above, as size() - 1 would wrap round.
        const Color color = bandColors[std::min(band, bandColors.size() - 1)];
        const auto& lower = points[band];
        const auto& upper = points[band + 1];
        for (int j = 0; j < sides; ++j) {
            const auto k = static_cast<std::size_t>(j);
            const auto next = static_cast<std::size_t>((j + 1) % sides);
            Quad(lower[k], lower[next], upper[next], upper[k], color);
        }
    }
    // A last ring of radius 0 is already a closed point and needs no cap.
    const Ring& last = rings.back();
    if (last.radius > 0.0f) {
        const glm::vec3 centre{0.0f, last.y, 0.0f};
        const auto& top = points.back();
        for (int j = 0; j < sides; ++j)
            Triangle(centre, top[static_cast<std::size_t>(j)], top[static_cast<std::size_t>((j + 1) % sides)],
                     topColor);
    }
    // The rim points are taken in the opposite order to the top cap, so this one faces down.
    const Ring& first = rings.front();
    if (bottom && first.radius > 0.0f) {
        const glm::vec3 centre{0.0f, first.y, 0.0f};
        const auto& ring = points.front();
        for (int j = 0; j < sides; ++j)
            Triangle(centre, ring[static_cast<std::size_t>((j + 1) % sides)], ring[static_cast<std::size_t>(j)],
                     bandColors.front());
    }
}

void MeshBuilder::Prism(int sides, float radius, float height, Color side, Color top, float startDegrees, bool bottom) {
    Lathe({{radius, 0.0f}, {radius, height}}, sides, {side}, top, startDegrees, bottom);
}

void MeshBuilder::Frustum(int sides, float bottomRadius, float topRadius, float height, Color side, Color top,
                          float startDegrees, bool bottom) {
    Lathe({{bottomRadius, 0.0f}, {topRadius, height}}, sides, {side}, top, startDegrees, bottom);
}

// The second ring has radius 0, so half of each quad collapses and is dropped by Triangle, leaving
// one triangle per side.
void MeshBuilder::Cone(int sides, float radius, float height, Color color, float startDegrees, bool bottom) {
    Lathe({{radius, 0.0f}, {0.0f, height}}, sides, {color}, color, startDegrees, bottom);
}

// The edge goes in by as much as it goes up. Radius 1, height 0.2 and bevel 0.05 give the rings
// (1, 0), (1, 0.15) and (0.95, 0.2), so the bevel must be smaller than both radius and height.
void MeshBuilder::BevelledPlate(int sides, float radius, float height, float bevel, Color side, Color bevelColor,
                                Color top, float startDegrees) {
    Lathe({{radius, 0.0f}, {radius, height - bevel}, {radius - bevel, height}}, sides, {side, bevelColor}, top,
          startDegrees);
}

void MeshBuilder::Box(glm::vec3 size, Color color, bool bottom) {
    Box(size, color, color, bottom);
}

// The box stands on y = 0, centred in x and z, not round its own middle. The underside is added
// only on request.
void MeshBuilder::Box(glm::vec3 size, Color side, Color top, bool bottom) {
    const float x = size.x * 0.5f, z = size.z * 0.5f, h = size.y;
    Quad({-x, h, -z}, {-x, h, z}, {x, h, z}, {x, h, -z}, top);
    Quad({-x, 0, z}, {x, 0, z}, {x, h, z}, {-x, h, z}, side);
    Quad({x, 0, -z}, {-x, 0, -z}, {-x, h, -z}, {x, h, -z}, side);
    Quad({x, 0, z}, {x, 0, -z}, {x, h, -z}, {x, h, z}, side);
    Quad({-x, 0, -z}, {-x, 0, z}, {-x, h, z}, {-x, h, -z}, side);
    if (bottom) Quad({-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}, side);
}

// A box without its underside and its two short ends, for pieces whose ends are out of sight. The
// longer of x and z decides which sides stay; when they are equal the beam counts as running along
// z.
void MeshBuilder::Beam(glm::vec3 size, Color side, Color top) {
    const float x = size.x * 0.5f, z = size.z * 0.5f, h = size.y;
    Quad({-x, h, -z}, {-x, h, z}, {x, h, z}, {x, h, -z}, top);
    if (size.z >= size.x) {
        Quad({x, 0, z}, {x, 0, -z}, {x, h, -z}, {x, h, z}, side);
        Quad({-x, 0, -z}, {-x, 0, z}, {-x, h, z}, {-x, h, -z}, side);
    } else {
        Quad({-x, 0, z}, {x, 0, z}, {x, h, z}, {-x, h, z}, side);
        Quad({x, 0, -z}, {-x, 0, -z}, {-x, h, -z}, {x, h, -z}, side);
    }
}

// Sits on the wall tops at y = 0 with the ridge along z. The slopes carry on in a straight line
// past the walls, so the eaves drop below 0: width 4, height 1 and overhang 0.5 put them at x =
// 2.5, y = -0.25. The gables stay flush with the walls. Width must not be 0, as half of it is a
// divisor.
void MeshBuilder::Roof(float width, float depth, float height, float overhang, Color slope, Color gable) {
    const float hw = width * 0.5f, hd = depth * 0.5f;
    const float eaveX = hw + overhang;
    const float eaveY = -overhang * height / hw;
    const float d = hd + overhang;
    Quad({eaveX, eaveY, d}, {eaveX, eaveY, -d}, {0, height, -d}, {0, height, d}, slope);
    Quad({-eaveX, eaveY, -d}, {-eaveX, eaveY, d}, {0, height, d}, {0, height, -d}, slope);
    Triangle({-hw, 0, hd}, {hw, 0, hd}, {0, height, hd}, gable);
    Triangle({hw, 0, -hd}, {-hw, 0, -hd}, {0, height, -hd}, gable);
}

// Starts from a 20-sided icosahedron and splits each face into four per level: 20, 80, 320.
// Centred on the origin, so half of it lies below y = 0. The bumps depend on the `seed` argument,
// not on the builder's name.
void MeshBuilder::Icosphere(glm::vec3 radii, int subdivisions, Color color, float roughness, std::uint32_t seed) {
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<glm::vec3> vertices = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                       {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (auto& v : vertices) v = glm::normalize(v);
    std::vector<std::array<std::uint32_t, 3>> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                                       {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                                       {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                                       {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    for (int level = 0; level < subdivisions; ++level) {
        // Two faces share each edge, so its middle is looked up under the ordered pair of ends and
        // made once. Duplicate middles would get different bumps later and tear the surface open.
        std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
        auto middle = [&](std::uint32_t a, std::uint32_t b) {
            auto key = std::minmax(a, b);
            auto found = middles.find(key);
            if (found != middles.end()) return found->second;
            vertices.push_back(glm::normalize(vertices[a] + vertices[b]));
            const auto index = static_cast<std::uint32_t>(vertices.size() - 1);
            middles.emplace(key, index);
            return index;
        };
        std::vector<std::array<std::uint32_t, 3>> finer;
        for (const auto& f : faces) {
            const std::uint32_t ab = middle(f[0], f[1]), bc = middle(f[1], f[2]), ca = middle(f[2], f[0]);
            finer.push_back({f[0], ab, ca});
            finer.push_back({f[1], bc, ab});
            finer.push_back({f[2], ca, bc});
            finer.push_back({ab, bc, ca});
        }
        faces = std::move(finer);
    }
    // The bumps wait until splitting is done, since new middles are pushed out to the unit sphere.
    // A roughness of 0.2 scales a vertex by 0.8 to 1.2.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const float bump = 1.0f + roughness * (Unit(seed, static_cast<std::uint32_t>(i)) * 2.0f - 1.0f);
        vertices[i] *= radii * bump;
    }
    for (const auto& f : faces) {
        glm::vec3 a = vertices[f[0]], b = vertices[f[1]], c = vertices[f[2]];
        // Face away from the centre whatever the list's order.
        if (glm::dot(glm::cross(b - a, c - a), a + b + c) < 0.0f) std::swap(b, c);
        Triangle(a, b, c, color);
    }
}

// Three bands up to a point, with the middle rings turned by 12 and 4 degrees so the facets do not
// line up. The check for an empty list is needed here because back() is evaluated before Lathe can
// refuse it.
void MeshBuilder::Dome(int sides, float radius, float height, const std::vector<Color>& bandColors,
                       float startDegrees) {
    Lathe({{radius, 0.0f},
           {radius * 0.82f, height * 0.5f, 12.0f},
           {radius * 0.45f, height * 0.88f, 4.0f},
           {0.0f, height}},
          sides, bandColors, bandColors.empty() ? Color::White() : bandColors.back(), startDegrees);
}

void MeshBuilder::Disc(int sides, float radius, float y, Color color, float startDegrees) {
    const auto ring = RingPoints(sides, radius, y, startDegrees);
    const glm::vec3 centre{0.0f, y, 0.0f};
    for (int j = 0; j < sides; ++j)
        Triangle(centre, ring[static_cast<std::size_t>(j)], ring[static_cast<std::size_t>((j + 1) % sides)], color);
}

// Both rings start at the same angle so that their points pair up. The outer edge comes first in
// each quad, which makes the ring face the same way as Disc.
void MeshBuilder::FlatRing(int sides, float innerRadius, float outerRadius, float y, Color color, float startDegrees) {
    const auto inner = RingPoints(sides, innerRadius, y, startDegrees);
    const auto outer = RingPoints(sides, outerRadius, y, startDegrees);
    for (int j = 0; j < sides; ++j) {
        const auto k = static_cast<std::size_t>(j);
        const auto next = static_cast<std::size_t>((j + 1) % sides);
        Quad(outer[k], outer[next], inner[next], inner[k], color);
    }
}

// The points are (x, z) pairs. Each one is widened at right angles to the line between its
// neighbours, or to the single segment at an end. The strip therefore narrows at sharp corners,
// and bends look best with closely spaced points.
void MeshBuilder::Ribbon(const std::vector<glm::vec2>& points, float width, float y, Color color) {
    if (points.size() < 2) return;
    const float half = width * 0.5f;
    std::vector<glm::vec3> left, right;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 before = points[i == 0 ? 0 : i - 1];
        const glm::vec2 after = points[std::min(i + 1, points.size() - 1)];
        glm::vec2 tangent = after - before;
        // Neighbours that coincide give no direction, and normalizing a zero vector would spread
        // NaN into the strip, so +z stands in.
        if (glm::length(tangent) < 1e-6f) tangent = {0.0f, 1.0f};
        tangent = glm::normalize(tangent);
        const glm::vec2 side{tangent.y, -tangent.x};
        left.push_back({points[i].x - side.x * half, y, points[i].y - side.y * half});
        right.push_back({points[i].x + side.x * half, y, points[i].y + side.y * half});
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        glm::vec3 a = left[i], b = left[i + 1], c = right[i + 1], d = right[i];
        // Upward whichever way the line runs.
        if (glm::cross(b - a, c - a).y < 0.0f) {
            std::swap(a, d);
            std::swap(b, c);
        }
        Quad(a, b, c, d, color);
    }
}

// No vertices are shared, so the indices simply count up. The lists are copied, which lets the
// builder go on adding faces and build again.
engine::Mesh MeshBuilder::Build() const {
    engine::Mesh mesh;
    mesh.name = m_Name;
    mesh.vertices = m_Positions;
    mesh.normals = m_Normals;
    mesh.colors = m_Colors;
    mesh.indices.resize(m_Positions.size());
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) mesh.indices[i] = static_cast<std::uint32_t>(i);
    return mesh;
}

} // namespace quillmere::art
