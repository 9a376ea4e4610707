#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Runtime;
}

namespace engine::sdl {

class TextureStore;

// Vertices of one textured triangle list in world space: position, colour, uv.
struct OverlayBatch {
    unsigned texture = 0;
    std::vector<float> vertices;
    int VertexCount() const { return static_cast<int>(vertices.size() / 9); }
};

// The see-through things of the scene that are rebuilt every frame: sprite
// renderers, line renderers and particles, as camera-facing or flat quads in
// world space, in drawing order.
class WorldOverlay {
public:
    void Build(Runtime& runtime, const TextureStore& textures, glm::vec3 cameraPosition, glm::vec3 cameraRight,
               glm::vec3 cameraUp, std::uint32_t layerMask);
    const std::vector<OverlayBatch>& Batches() const { return m_Batches; }
    bool Empty() const { return m_Batches.empty(); }

private:
    OverlayBatch& BatchFor(unsigned texture);
    void AddLines(Runtime& runtime, const TextureStore& textures, glm::vec3 cameraPosition, std::uint32_t layerMask);
    void AddSprites(Runtime& runtime, const TextureStore& textures, glm::vec3 cameraPosition, std::uint32_t layerMask);
    void AddParticles(Runtime& runtime, const TextureStore& textures, glm::vec3 cameraPosition, glm::vec3 right,
                      glm::vec3 up, std::uint32_t layerMask);

    std::vector<OverlayBatch> m_Batches;
};

} // namespace engine::sdl
