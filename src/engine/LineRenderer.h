#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

// Draws a strip through its points, its width running from startWidth at the
// first point to endWidth at the last. The points are in world space, or in
// the object's local space when useWorldSpace is off.
class LineRenderer : public Component {
public:
    std::vector<glm::vec3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color color = Color::White();
    bool useWorldSpace = true;
    // Joins the last point back to the first.
    bool loop = false;
};

} // namespace engine
