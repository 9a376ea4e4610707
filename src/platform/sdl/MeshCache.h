#pragma once

#include <memory>
#include <unordered_map>

namespace engine {
struct Mesh;
}

namespace engine::sdl {

// A mesh uploaded once: interleaved vertices, indices, and a vertex array
// whose per-instance attributes read the cache's shared instance buffer.
struct GpuMesh {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int indexCount = 0;
    // How the triangles turn against their normals: +1 when the normals follow
    // the right-hand rule of each triangle's corners, -1 for the opposite, 0 when
    // mixed or unknown (then both sides are drawn).
    int winding = 0;
};

// Per-instance data as the lit and depth shaders read it.
struct MeshInstance {
    float model[16];
    float color[4];
    float flags[4];
};

// Uploads each shared mesh the first time it is drawn and keeps it while the
// mesh lives; meshes are immutable, so an upload never goes stale.
class MeshCache {
public:
    MeshCache();
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // Null for an empty mesh.
    const GpuMesh* Get(const std::shared_ptr<const Mesh>& mesh);
    // Fills the instance buffer that every cached vertex array reads.
    void UploadInstances(const MeshInstance* instances, int count);
    // Frees the uploads of meshes that no one holds any more.
    void Collect();
    std::size_t Size() const { return m_Entries.size(); }

private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        GpuMesh gpu;
    };
    GpuMesh Upload(const Mesh& mesh);
    static void Release(GpuMesh& gpu);
    static int Winding(const Mesh& mesh);

    std::unordered_map<const Mesh*, Entry> m_Entries;
    unsigned m_InstanceBuffer = 0;
    std::size_t m_InstanceCapacity = 0;
};

} // namespace engine::sdl
