#pragma once

#include <glm/glm.hpp>

#include "engine/Collider.h"

namespace engine {

// A box in its object's local space: centred at Center with edge lengths
// Size, then moved, turned and scaled with the object.
class BoxCollider : public Collider {
public:
    glm::vec3 Center() const { return m_Center; }
    void SetCenter(glm::vec3 center) { m_Center = center; }
    glm::vec3 Size() const { return m_Size; }
    void SetSize(glm::vec3 size) { m_Size = size; }

protected:
    Shape LocalShape() const override;
    float ShapeRadius() const override;
    glm::mat4 ShapeToWorld() const override;

private:
    glm::vec3 m_Center{0.0f};
    glm::vec3 m_Size{1.0f};
};

} // namespace engine
