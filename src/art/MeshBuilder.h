#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Color.h"
#include "engine/Mesh.h"

namespace quillmere::art {

// Builds low-poly, flat-shaded, vertex-coloured meshes: every triangle has
// vertices of its own, with the normal of its face, so the soft sun shades each
// facet evenly. Shapes are appended through the current placement (SetTransform)
// and stand on their local y = 0 unless said otherwise.
//
// Angles are degrees clockwise seen from above, from +z toward +x; rings of
// points are listed with growing angle, which makes upper faces face +y.
class MeshBuilder {
public:
    using Color = engine::Color;

    // One step of a lathe profile: a ring of the radius at the height, turned
    // by twist degrees against the others (irregular rocks and trees).
    struct Ring {
        float radius;
        float y;
        float twist = 0.0f;
    };

    explicit MeshBuilder(std::string name = {});

    // Placement of everything appended from now on.
    void SetTransform(const glm::mat4& transform);
    const glm::mat4& Transform() const { return m_Transform; }
    void ResetTransform() { SetTransform(glm::mat4(1.0f)); }
    // Translation, then a turn about y, then a scale.
    static glm::mat4 Placement(glm::vec3 position, float yawDegrees = 0.0f, glm::vec3 scale = glm::vec3(1.0f));

    // Each face's colour is scaled by a factor in [1 - amount, 1 + amount],
    // drawn from a hash of the mesh name and the face: a quiet hand-painted
    // unevenness that stays the same from run to run.
    void SetShadeJitter(float amount) { m_Jitter = amount; }

    // Corners counter-clockwise seen from the front (right-hand rule).
    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, Color color);
    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, Color ca, Color cb, Color cc);
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, Color color);
    // A convex polygon as a fan from its first point.
    void Polygon(const std::vector<glm::vec3>& points, Color color);

    // A solid of revolution around the local y axis with `sides` facets: bands
    // between consecutive rings (bandColors holds one colour per band, the last
    // one repeating), closed by a flat top when the last ring has a radius and a
    // flat bottom when asked.
    void Lathe(const std::vector<Ring>& rings, int sides, const std::vector<Color>& bandColors, Color topColor,
               float startDegrees = 0.0f, bool bottom = false);
    void Prism(int sides, float radius, float height, Color side, Color top, float startDegrees = 0.0f,
               bool bottom = false);
    void Frustum(int sides, float bottomRadius, float topRadius, float height, Color side, Color top,
                 float startDegrees = 0.0f, bool bottom = false);
    void Cone(int sides, float radius, float height, Color color, float startDegrees = 0.0f, bool bottom = false);
    // A plate whose top edge is chamfered by `bevel` inward and downward.
    void BevelledPlate(int sides, float radius, float height, float bevel, Color side, Color bevelColor, Color top,
                       float startDegrees = 0.0f);

    // An axis-aligned box standing on y = 0, centred in x and z.
    void Box(glm::vec3 size, Color color, bool bottom = false);
    void Box(glm::vec3 size, Color side, Color top, bool bottom = false);
    // A long thin box showing only its top and its two long sides: rails,
    // sleepers and planks, whose ends no one sees.
    void Beam(glm::vec3 size, Color side, Color top);
    // A gable roof over a base of width (x) by depth (z), ridge along z.
    void Roof(float width, float depth, float height, float overhang, Color slope, Color gable);
    // A low-poly sphere (0: icosahedron, 1: 80 faces) with radii per axis,
    // centred on the origin; roughness moves each vertex in or out by up to that
    // fraction, seeded, for rocks and bushes.
    void Icosphere(glm::vec3 radii, int subdivisions, Color color, float roughness = 0.0f, std::uint32_t seed = 0);
    // A faceted dome on y = 0: the upper half of a flattened sphere, for mounds,
    // drifts and dunes.
    void Dome(int sides, float radius, float height, const std::vector<Color>& bandColors, float startDegrees = 0.0f);

    // Flat shapes facing up at height y.
    void Disc(int sides, float radius, float y, Color color, float startDegrees = 0.0f);
    void FlatRing(int sides, float innerRadius, float outerRadius, float y, Color color, float startDegrees = 0.0f);
    // A flat ribbon of the width along a polyline of x-z points, at height y.
    void Ribbon(const std::vector<glm::vec2>& points, float width, float y, Color color);

    std::size_t TriangleCount() const { return m_Positions.size() / 3; }
    const std::string& Name() const { return m_Name; }
    engine::Mesh Build() const;

private:
    Color Jittered(Color color);
    glm::vec3 Place(glm::vec3 point) const;

    std::string m_Name;
    glm::mat4 m_Transform{1.0f};
    bool m_Mirrored = false;
    float m_Jitter = 0.0f;
    std::uint32_t m_Seed = 0;
    std::uint32_t m_Faces = 0;
    std::vector<glm::vec3> m_Positions;
    std::vector<glm::vec3> m_Normals;
    std::vector<Color> m_Colors;
};

} // namespace quillmere::art
