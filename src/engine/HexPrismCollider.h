#pragma once

#include <glm/glm.hpp>

#include "engine/Collider.h"

namespace engine {

// A hexagonal prism standing on its object's local x-z plane, for board
// cells: a regular hexagon of the given circumradius (centre to corner),
// extruded Height along local y, centred at Center. PointyTop puts a corner on
// local +z (the lattice laid out in rows); FlatTop puts an edge across +z (the
// lattice laid out in columns). The object's transform moves, turns and
// scales it.
class HexPrismCollider : public Collider {
public:
    enum class Orientation { PointyTop, FlatTop };

    glm::vec3 Center() const { return m_Center; }
    void SetCenter(glm::vec3 center) { m_Center = center; }
    float Circumradius() const { return m_Circumradius; }
    void SetCircumradius(float radius) { m_Circumradius = radius; }
    float Height() const { return m_Height; }
    void SetHeight(float height) { m_Height = height; }
    Orientation GetOrientation() const { return m_Orientation; }
    void SetOrientation(Orientation orientation) { m_Orientation = orientation; }

    // Centre to the middle of a side.
    float Apothem() const;

protected:
    Shape LocalShape() const override;
    float ShapeRadius() const override;
    glm::mat4 ShapeToWorld() const override;

private:
    glm::vec3 m_Center{0.0f};
    float m_Circumradius = 1.0f;
    float m_Height = 0.2f;
    Orientation m_Orientation = Orientation::PointyTop;
};

} // namespace engine
