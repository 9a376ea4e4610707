/*
 * Checks a mesh's arrays against each other and reports the first mismatch.
 */
#include "engine/Mesh.h"

#include <algorithm>

namespace engine {

std::string Mesh::Problem() const {
    // Size 0 means the attribute is absent. With 4 vertices, 0 or 4 normals pass and 3 fail.
    auto badLength = [this](std::size_t size) { return size != 0 && size != vertices.size(); };
    if (badLength(normals.size())) return "normals do not match the vertices";
    if (badLength(colors.size())) return "colours do not match the vertices";
    if (badLength(uvs.size())) return "texture coordinates do not match the vertices";
    if (indices.size() % 3 != 0) return "index count is not a multiple of 3";
    // With 4 vertices the highest valid index is 3.
    bool inRange =
        std::all_of(indices.begin(), indices.end(), [this](std::uint32_t index) { return index < vertices.size(); });
    if (!inRange) return "an index is past the last vertex";
    return {};
}

} // namespace engine
