/*
 * Tests convex solids against rays and against each other, using the slabs, corners and edges a
 * kind gives in LocalShape and the matrix from ShapeToWorld. Raycast first tries a cheap sphere,
 * then carries the ray into shape space and clips it there against the slabs. Overlaps goes the
 * other way: it brings both solids into world space as hulls and looks for an axis that separates
 * them. Both need an invertible matrix, so HasVolume comes before any inverse.
 */
#include "engine/Collider.h"

#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Physics.h"

namespace engine {

namespace {

// Below this the solid is flat and has no inside to hit.
constexpr float kMinVolume = 1e-12f;
// Faces closer than this are taken as touching, not overlapping.
constexpr float kTouchTolerance = 1e-5f;

// The determinant is the factor by which the map scales volume: 0.001 on all three axes gives 1e-9
// and passes, a zero on one axis gives 0 and fails. Its absolute value lets mirrored shapes
// through.
bool HasVolume(const glm::mat4& shapeToWorld) {
    return std::abs(glm::determinant(glm::mat3(shapeToWorld))) >= kMinVolume;
}

// Whether the ray can meet the sphere within maxDistance.
bool MayHit(const Collider::Sphere& sphere, const Ray& ray, glm::vec3 direction, float maxDistance) {
    glm::vec3 toCentre = sphere.centre - ray.origin;
    float along = glm::dot(toCentre, direction);
    // The direction must have unit length, so that along is the distance to the point of the ray's
    // line nearest the centre. A sphere wholly behind the origin or beyond maxDistance is dropped
    // here.
    if (along + sphere.radius < 0.0f || along - sphere.radius > maxDistance) return false;
    // Pythagoras, without a square root: a centre at (3, 0, 4) from the origin and a ray along x
    // leave 25 - 9 = 16, so a radius of 4 or more may be hit.
    return glm::dot(toCentre, toCentre) - along * along <= sphere.radius * sphere.radius;
}

struct Interval {
    float min;
    float max;
};

Interval Project(const Collider::Hull& hull, glm::vec3 axis) {
    // An inside-out interval, which the first corner replaces at both ends.
    Interval result{std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    for (int i = 0; i < hull.cornerCount; ++i) {
        float d = glm::dot(hull.corners[i], axis);
        result.min = std::min(result.min, d);
        result.max = std::max(result.max, d);
    }
    return result;
}

bool SeparatedAlong(glm::vec3 axis, const Collider::Hull& a, const Collider::Hull& b) {
    float length = glm::length(axis);
    // Parallel edges give no axis of their own.
    if (length < 1e-6f) return false;
    // Unit length keeps kTouchTolerance a world distance whatever the length of the axis passed
    // in.
    axis /= length;
    Interval pa = Project(a, axis);
    Interval pb = Project(b, axis);
    return pa.max <= pb.min + kTouchTolerance || pb.max <= pa.min + kTouchTolerance;
}

} // namespace

int Collider::Layer() const {
    return GetGameObject().Layer();
}

Bounds Collider::Hull::CornerBounds() const {
    // Seeding with the first corner keeps the world origin out of the box; the hull needs at least
    // one corner.
    Bounds bounds{corners[0], corners[0]};
    for (int i = 1; i < cornerCount; ++i) bounds.Encapsulate(corners[i]);
    return bounds;
}

// Makes no volume check, so a flattened collider still has a box although nothing can hit it.
Bounds Collider::GetBounds() const {
    Shape shape = LocalShape();
    glm::mat4 toWorld = ShapeToWorld();
    Hull corners;
    corners.cornerCount = shape.cornerCount;
    for (int i = 0; i < shape.cornerCount; ++i)
        corners.corners[i] = glm::vec3(toWorld * glm::vec4(shape.corners[i], 1.0f));
    return corners.CornerBounds();
}

Collider::Sphere Collider::SphereOf(const glm::mat4& shapeToWorld) const {
    // No length grows by more than the map's spectral norm, which is at most
    // sqrt(largest column sum * largest row sum) of its absolute entries; exact
    // for axis-aligned scales. The margin covers rounding.
    glm::mat3 absolute(glm::abs(glm::mat3(shapeToWorld)[0]), glm::abs(glm::mat3(shapeToWorld)[1]),
                       glm::abs(glm::mat3(shapeToWorld)[2]));
    float columns = 0.0f;
    float rows = 0.0f;
    for (int i = 0; i < 3; ++i) {
        columns = std::max(columns, absolute[i][0] + absolute[i][1] + absolute[i][2]);
        rows = std::max(rows, absolute[0][i] + absolute[1][i] + absolute[2][i]);
    }
    // The bound may be loose but never too small: a turn of 45 degrees about z has sums of about
    // 1.414 both ways, so the radius grows by that much although the true factor is 1. A radius of
    // 0.5 under a uniform scale of 2 gives 1.00101.
    return {glm::vec3(shapeToWorld[3]), ShapeRadius() * std::sqrt(columns * rows) * 1.001f + 1e-5f};
}

Collider::Sphere Collider::BoundingSphere() const {
    return SphereOf(ShapeToWorld());
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    glm::vec3 direction = Ray::Normalised(ray.direction);
    if (direction == glm::vec3(0.0f)) return std::nullopt;
    glm::mat4 toWorld = ShapeToWorld();
    // The sphere goes first since it needs neither the shape nor an inverse; the volume check must
    // precede the inverse below.
    if (!MayHit(SphereOf(toWorld), ray, direction, maxDistance) || !HasVolume(toWorld)) return std::nullopt;
    glm::mat4 toShape = glm::inverse(toWorld);
    // An affine map keeps the ray's parameter, so t stays a world distance.
    glm::vec3 origin(toShape * glm::vec4(ray.origin, 1.0f));
    // Must not be normalised again. With a scale of 2, a ray from x = -5 along +x becomes origin
    // -2.5 and step 0.5, and a slab of extent 0.5 is entered at (-0.5 + 2.5) / 0.5 = 4, the world
    // distance to x = -1.
    glm::vec3 step = glm::mat3(toShape) * direction;

    Shape shape = LocalShape();
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    glm::vec3 enterNormal(0.0f);
    for (int i = 0; i < shape.slabCount; ++i) {
        glm::vec3 n = shape.slabNormals[i];
        float extent = shape.slabExtents[i];
        float along = glm::dot(n, step);
        float at = glm::dot(n, origin);
        // A ray parallel to the slab is either outside it for good or not limited by it; dividing
        // by along would be meaningless.
        if (std::abs(along) < 1e-9f) {
            if (std::abs(at) > extent) return std::nullopt;
            continue;
        }
        float toLow = (-extent - at) / along;
        float toHigh = (extent - at) / along;
        float near = std::min(toLow, toHigh);
        float far = std::max(toLow, toHigh);
        // The ray is inside the solid only once it has entered every slab, so the latest entry
        // counts, and its face gives the normal.
        if (near > enter) {
            enter = near;
            // Moving along +n the ray comes in through the -extent face.
            enterNormal = along > 0.0f ? -n : n;
        }
        exit = std::min(exit, far);
    }
    // A negative entry means the origin is inside or past the solid. Entry after exit means the
    // ray left one slab before it reached another.
    if (enter < 0.0f || enter > exit || enter > maxDistance) return std::nullopt;

    RaycastHit hit;
    hit.distance = enter;
    hit.point = ray.origin + direction * enter;
    // Normals map by the inverse transpose so they stay normal under scale.
    hit.normal = glm::normalize(glm::transpose(glm::mat3(toShape)) * enterNormal);
    hit.collider = Ref<Collider>(const_cast<Collider*>(this));
    return hit;
}

std::optional<Collider::Hull> Collider::WorldHull() const {
    glm::mat4 toWorld = ShapeToWorld();
    if (!HasVolume(toWorld)) return std::nullopt;
    glm::mat3 linear(toWorld);
    // Invertible because HasVolume passed. Under uneven scale, plain multiplication would tilt the
    // normals off their faces.
    glm::mat3 normalMap = glm::transpose(glm::inverse(linear));
    Shape shape = LocalShape();
    Hull hull;
    hull.cornerCount = shape.cornerCount;
    for (int i = 0; i < shape.cornerCount; ++i)
        hull.corners[i] = glm::vec3(toWorld * glm::vec4(shape.corners[i], 1.0f));
    // One normal serves both faces of a slab, as a separating axis works the same in either
    // direction.
    hull.faceCount = shape.slabCount;
    for (int i = 0; i < shape.slabCount; ++i) hull.faceNormals[i] = glm::normalize(normalMap * shape.slabNormals[i]);
    hull.edgeCount = shape.edgeCount;
    // Edges lie in the solid itself, so they map by the matrix directly, unlike the normals.
    for (int i = 0; i < shape.edgeCount; ++i) hull.edges[i] = glm::normalize(linear * shape.edges[i]);
    return hull;
}

// Convex solids are apart exactly when a face normal of either, or a cross product of one edge
// from each, separates them. Two hulls with 3 faces and 3 edges each need at most 3 + 3 + 9 = 15
// axes, and the first that separates ends the search.
bool Collider::HullsOverlap(const Hull& a, const Hull& b) {
    for (int i = 0; i < a.faceCount; ++i)
        if (SeparatedAlong(a.faceNormals[i], a, b)) return false;
    for (int i = 0; i < b.faceCount; ++i)
        if (SeparatedAlong(b.faceNormals[i], a, b)) return false;
    for (int i = 0; i < a.edgeCount; ++i)
        for (int j = 0; j < b.edgeCount; ++j)
            if (SeparatedAlong(glm::cross(a.edges[i], b.edges[j]), a, b)) return false;
    return true;
}

bool Collider::Overlaps(const Collider& other) const {
    std::optional<Hull> mine = WorldHull();
    std::optional<Hull> theirs = other.WorldHull();
    if (!mine || !theirs) return false;
    return HullsOverlap(*mine, *theirs);
}

void Collider::OnEnable() {
    Physics::Current().Register(*this);
}

void Collider::OnDisable() {
    Physics::Current().Unregister(*this);
}

} // namespace engine
