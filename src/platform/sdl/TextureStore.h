#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
struct Texture;
}

namespace engine::sdl {

// The renderer's textures: the engine's textures by id, plus a white pixel
// (for untextured drawing) and a soft disc (for particles).
class TextureStore {
public:
    TextureStore();
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // Puts pictures in place of an engine texture: RGBA rows from the bottom up.
    void Upload(int textureId, glm::ivec2 size, const std::vector<std::uint8_t>& rgba);
    // The texture drawn for an engine texture: its uploaded picture, else white.
    unsigned Resolve(const Texture* texture) const;
    unsigned Resolve(int textureId) const;

    unsigned White() const { return m_White; }
    unsigned Disc() const { return m_Disc; }

    // A new linear-filtered texture; single-channel pictures are read as red.
    static unsigned Create(glm::ivec2 size, const std::uint8_t* pixels, bool singleChannel);

private:
    std::unordered_map<int, unsigned> m_Textures;
    unsigned m_White = 0;
    unsigned m_Disc = 0;
};

} // namespace engine::sdl
