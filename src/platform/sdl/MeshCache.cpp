/*
 * Keeps the GL buffers of each mesh in use and one instance buffer that they share. Get uploads a
 * mesh the first time it is asked for and finds it by address afterwards. Every vertex array reads
 * its own vertices in attributes 0 to 3 and the shared instances in 4 to 9, so the last
 * UploadInstances feeds whichever mesh is drawn next. Entries do not keep their mesh alive;
 * Collect, or a Get at the same address, frees the buffers of one that has gone. A GL context must
 * be current from construction to destruction.
 */
#include "platform/sdl/MeshCache.h"

#include <cstddef>
#include <vector>

#include <epoxy/gl.h>

#include "engine/Mesh.h"

namespace engine::sdl {

namespace {

struct Vertex {
    float position[3];
    float normal[3];
    float color[4];
    float uv[2];
};

std::vector<Vertex> Interleave(const Mesh& mesh) {
    std::vector<Vertex> vertices(mesh.vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vertex& v = vertices[i];
        const glm::vec3 p = mesh.vertices[i];
        // Missing attributes get defaults: normals point up, colours are white and texture
        // coordinates zero. An array that is not empty must have an entry for each vertex, as it
        // is indexed without a check.
        const glm::vec3 n = mesh.normals.empty() ? glm::vec3(0.0f, 1.0f, 0.0f) : mesh.normals[i];
        const Color c = mesh.colors.empty() ? Color::White() : mesh.colors[i];
        const glm::vec2 uv = mesh.uvs.empty() ? glm::vec2(0.0f) : mesh.uvs[i];
        v = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {c.r, c.g, c.b, c.a}, {uv.x, uv.y}};
    }
    return vertices;
}

void* Offset(std::size_t bytes) {
    return reinterpret_cast<void*>(bytes);
}

} // namespace

MeshCache::MeshCache() {
    // Created before any upload, because each mesh's vertex array records this buffer's name.
    glGenBuffers(1, &m_InstanceBuffer);
}

MeshCache::~MeshCache() {
    for (auto& [key, entry] : m_Entries) Release(entry.gpu);
    glDeleteBuffers(1, &m_InstanceBuffer);
}

const GpuMesh* MeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    // There is nothing to draw without indices or vertices, so callers have to expect null.
    if (!mesh || mesh->indices.empty() || mesh->vertices.empty()) return nullptr;
    auto found = m_Entries.find(mesh.get());
    // A dead entry at the same address belongs to an earlier mesh.
    if (found != m_Entries.end() && found->second.mesh.expired()) {
        Release(found->second.gpu);
        m_Entries.erase(found);
        found = m_Entries.end();
    }
    // Later edits to a mesh are not noticed, as only its address is looked up. The pointer
    // returned must not be held across Collect, which may erase the entry.
    if (found == m_Entries.end()) found = m_Entries.emplace(mesh.get(), Entry{mesh, Upload(*mesh)}).first;
    return &found->second.gpu;
}

GpuMesh MeshCache::Upload(const Mesh& mesh) {
    GpuMesh gpu;
    const auto vertices = Interleave(mesh);
    glGenVertexArrays(1, &gpu.vertexArray);
    glBindVertexArray(gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));

    glGenBuffers(1, &gpu.indexBuffer);
    // The index buffer binding is part of the vertex array's state, so it has to be made while
    // that array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    gpu.indexCount = static_cast<int>(mesh.indices.size());
    gpu.winding = Winding(mesh);

    // The pointers set from here on read the instance buffer. They record its name, not its
    // storage, so UploadInstances can enlarge it without touching any vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
    // A matrix attribute takes four slots, one for each column of 16 bytes: column 2 is attribute
    // 6, 32 bytes into the model matrix. The divisor of 1 moves on once per instance instead of
    // once per vertex.
    for (int column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(4 + column);
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              Offset(offsetof(MeshInstance, model) + sizeof(float) * 4 * column));
        glVertexAttribDivisor(4 + column, 1);
    }
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance), Offset(offsetof(MeshInstance, color)));
    glVertexAttribDivisor(8, 1);
    glEnableVertexAttribArray(9);
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance), Offset(offsetof(MeshInstance, flags)));
    glVertexAttribDivisor(9, 1);
    glBindVertexArray(0);
    return gpu;
}

// Tells whether the triangles wind the way their normals point: 1 if those that decide all agree,
// -1 if they all oppose, 0 if they are mixed or nothing can be told. For corners (0,0,0), (1,0,0),
// (0,1,0) and normals (0,0,1), the cross product is (0,0,1) and the dot product 3, which counts as
// along.
int MeshCache::Winding(const Mesh& mesh) {
    if (mesh.normals.empty()) return 0;
    int along = 0, against = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        const glm::vec3 face = glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
        const float side = glm::dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]);
        // Triangles with hardly any area, or normals that cancel out, count for neither side.
        if (side > 1e-9f) ++along;
        if (side < -1e-9f) ++against;
    }
    if (along > 0 && against == 0) return 1;
    if (against > 0 && along == 0) return -1;
    return 0;
}

void MeshCache::UploadInstances(const MeshInstance* instances, int count) {
    glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
    const std::size_t bytes = sizeof(MeshInstance) * static_cast<std::size_t>(count);
    if (bytes > m_InstanceCapacity) {
        // Growing to at least double keeps slowly rising counts from reallocating each time: 1200
        // bytes asked of 1000 make 2000.
        m_InstanceCapacity = std::max(bytes, m_InstanceCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_InstanceCapacity), nullptr, GL_STREAM_DRAW);
    }
    // Instances are written from the start, so the draws that use the previous ones have to be
    // issued before this call.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances);
}

void MeshCache::Collect() {
    for (auto it = m_Entries.begin(); it != m_Entries.end();) {
        if (it->second.mesh.expired()) {
            Release(it->second.gpu);
            // Erasing gives the next entry, so the loop steps on by itself only when it keeps one.
            it = m_Entries.erase(it);
        } else {
            ++it;
        }
    }
}

void MeshCache::Release(GpuMesh& gpu) {
    // Deleting a vertex array does not delete the buffers it refers to, so they are named one by
    // one. The instance buffer is left out because the other meshes still read it.
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    gpu = {};
}

} // namespace engine::sdl
