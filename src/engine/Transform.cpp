/*
 * Stores position, rotation and scale relative to the parent and derives world values on demand by
 * walking up the owners' hierarchy to the root. World setters convert back into local values
 * through the parent, so they depend on the parent in place at the time of the call. Nothing is
 * cached: a change to a parent shows in its children at the next read, and each world read costs
 * one step per ancestor.
 */
#include "engine/Transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"

namespace engine {

namespace {

constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

// Maps degrees into 0 up to 360: -90 gives 270 and 725 gives 5. Results of 359.9999 or more become
// 0, so a tiny negative rounding error reads as 0 and not as almost a full turn.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 359.9999f) wrapped = 0.0f;
    return wrapped;
}

} // namespace

Transform* Transform::Parent() const {
    GameObject* parent = m_Owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

int Transform::ChildCount() const { return static_cast<int>(m_Owner.Children().size()); }
Transform& Transform::GetChild(int index) const { return m_Owner.Children().at(index)->GetTransform(); }
int Transform::GetSiblingIndex() const { return m_Owner.SiblingIndex(); }
void Transform::SetSiblingIndex(int index) { m_Owner.SetSiblingIndex(index); }
void Transform::SetAsLastSibling() { m_Owner.SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { m_Owner.SetSiblingIndex(0); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // The world values must be taken before Reparent, because they are computed through the
    // current parent.
    glm::vec3 position = Position();
    glm::quat rotation = Rotation();
    glm::vec3 scale = LossyScale();
    m_Owner.Reparent(parent ? &parent->m_Owner : nullptr);
    // The local values stay as they were, so the object takes up the same place relative to its
    // new parent.
    if (!worldPositionStays) return;
    SetPosition(position);
    SetRotation(rotation);
    glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
    // Divides per axis and keeps the parent's sign: world scale 2 under a parent of -4 gives 2 / 4
    // * -1 = -0.5. The floor of 1e-6 avoids division by zero, and the tiny offset makes the sign
    // of a zero scale 1 instead of 0.
    m_LocalScale = scale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale + glm::vec3(1e-12f));
}

glm::vec3 Transform::LocalEulerAngles() const { return QuaternionToEuler(m_LocalRotation); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) { m_LocalRotation = EulerToQuaternion(degrees); }

glm::vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

void Transform::SetPosition(glm::vec3 position) {
    const Transform* parent = Parent();
    m_LocalPosition = parent ? parent->InverseTransformPoint(position) : position;
}

glm::quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * m_LocalRotation : m_LocalRotation;
}

void Transform::SetRotation(glm::quat rotation) {
    const Transform* parent = Parent();
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from building up.
    m_LocalRotation = parent ? glm::normalize(glm::inverse(parent->Rotation()) * rotation) : rotation;
}

glm::vec3 Transform::EulerAngles() const { return QuaternionToEuler(Rotation()); }
void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(EulerToQuaternion(degrees)); }

// Multiplies scales axis by axis and ignores rotations, so below a rotated parent with unequal
// scales it only approximates the real stretching.
glm::vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * m_LocalScale : m_LocalScale;
}

glm::vec3 Transform::Forward() const { return Rotation() * kForward; }
glm::vec3 Transform::Right() const { return Rotation() * kRight; }
glm::vec3 Transform::Up() const { return Rotation() * kUp; }

void Transform::SetForward(glm::vec3 direction) {
    // A direction of almost no length has no heading, so the rotation is left as it is.
    if (glm::length(direction) < 1e-6f) return;
    glm::vec3 forward = glm::normalize(direction);
    // Nearly vertical directions would make the cross product with +y vanish, so +z serves as up
    // instead. Facing straight up then gives right = -x and up = +z.
    glm::vec3 up = std::abs(glm::dot(forward, kUp)) > 0.9999f ? kForward : kUp;
    // A left-handed look rotation: right = up x forward keeps +x as right for +z forward.
    glm::vec3 right = glm::normalize(glm::cross(up, forward));
    glm::vec3 trueUp = glm::cross(forward, right);
    glm::mat3 basis(right, trueUp, forward);
    SetRotation(glm::normalize(glm::quat_cast(basis)));
}

void Transform::RotateAround(glm::vec3 point, glm::vec3 axis, float degrees) {
    // angleAxis expects a unit axis, hence the normalizing; the axis must not have zero length.
    glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Turns the offset from the point, then adds the point back: at (1, 0, 0), 90 degrees about +y
    // through the origin leads to (0, 0, -1).
    SetPosition(point + turn * (Position() - point));
    SetRotation(glm::normalize(turn * Rotation()));
}

void Transform::Rotate(glm::vec3 degrees, bool worldSpace) {
    glm::quat turn = EulerToQuaternion(degrees);
    // A turn multiplied on the left acts about the world axes, on the right about the object's own
    // axes.
    if (worldSpace)
        SetRotation(glm::normalize(turn * Rotation()));
    else
        m_LocalRotation = glm::normalize(m_LocalRotation * turn);
}

glm::mat4 Transform::LocalMatrix() const {
    // Points are scaled first, then rotated, then moved, as the rightmost factor applies first.
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), m_LocalPosition);
    matrix *= glm::mat4_cast(m_LocalRotation);
    return glm::scale(matrix, m_LocalScale);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

glm::vec3 Transform::TransformPoint(glm::vec3 point) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 point) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

// Uses rotation alone, so scale and position have no effect and the length is kept.
glm::vec3 Transform::TransformDirection(glm::vec3 direction) const { return Rotation() * direction; }
glm::vec3 Transform::InverseTransformDirection(glm::vec3 direction) const {
    return glm::inverse(Rotation()) * direction;
}

glm::quat Transform::EulerToQuaternion(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    // Applies z first, then x, then y. QuaternionToEuler relies on this order and must change with
    // it.
    return glm::normalize(glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward));
}

glm::vec3 Transform::QuaternionToEuler(glm::quat rotation) {
    // The matrix is Ry * Rx * Rz; glm stores it column first, so m[c][r].
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // The entry equals -sin(x); rounding can push it slightly past 1, where asin would return NaN.
    float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    // With x close to 90 or -90 degrees, y and z turn about the same axis and can't be told apart.
    // The other branch sets z to 0 and gives y the whole turn: (90, 50, 20) comes back as (90, 30,
    // 0), the same rotation.
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    // The angles may differ from those once set: asin keeps x within 90 degrees of zero before
    // wrapping, so (120, 0, 0) returns as (60, 180, 180).
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

} // namespace engine
