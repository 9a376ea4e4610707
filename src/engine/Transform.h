#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

// Position, rotation and scale of a scene object relative to its parent.
// The board lies in the x-z plane with y up; forward is +z, right is +x, and a
// positive angle about the up axis turns +z toward +x. Euler angles are in
// degrees, applied about z, then x, then y, and read back in [0, 360).
class Transform {
public:
    explicit Transform(GameObject& owner) : m_Owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GameObjectRef() const { return m_Owner; }
    Transform* Parent() const;
    int ChildCount() const;
    Transform& GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Re-parents the owner; by default the world position, rotation and scale stay.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    glm::vec3 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(glm::vec3 position) { m_LocalPosition = position; }
    glm::quat LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(glm::quat rotation) { m_LocalRotation = rotation; }
    glm::vec3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(glm::vec3 scale) { m_LocalScale = scale; }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 Position() const;
    void SetPosition(glm::vec3 position);
    glm::quat Rotation() const;
    void SetRotation(glm::quat rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    // Turns the object so its forward points along the direction (up stays up where possible).
    void SetForward(glm::vec3 direction);

    // Rotates about a world point and axis by degrees, moving the position too.
    void RotateAround(glm::vec3 point, glm::vec3 axis, float degrees);
    // Rotates by Euler degrees in local space (or world space when worldSpace).
    void Rotate(glm::vec3 degrees, bool worldSpace = false);
    void Translate(glm::vec3 offset) { m_LocalPosition += offset; }

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 point) const;
    glm::vec3 InverseTransformPoint(glm::vec3 point) const;
    glm::vec3 TransformDirection(glm::vec3 direction) const;
    glm::vec3 InverseTransformDirection(glm::vec3 direction) const;

    static glm::quat EulerToQuaternion(glm::vec3 degrees);
    static glm::vec3 QuaternionToEuler(glm::quat rotation);

private:
    GameObject& m_Owner;
    glm::vec3 m_LocalPosition{0.0f};
    glm::quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_LocalScale{1.0f};
};

} // namespace engine
