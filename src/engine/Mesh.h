#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Color.h"

namespace engine {

// Indexed triangle geometry, built once by the art code and shared read-only
// (through shared_ptr<const Mesh>) by every renderer that draws it. The
// per-vertex arrays other than the positions are optional: each is either
// empty or as long as the positions.
struct Mesh {
    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<Color> colors;
    std::vector<glm::vec2> uvs;
    // Three per triangle, counter-clockwise seen from the front.
    std::vector<std::uint32_t> indices;

    std::size_t TriangleCount() const { return indices.size() / 3; }

    // Why the mesh cannot be drawn safely (an index past the vertices, an
    // attribute array of the wrong length, a partial triangle), or empty
    // when it is sound.
    std::string Problem() const;
};

} // namespace engine
