#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>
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

    // Paints the picture of an engine texture that was never uploaded: RGBA
    // rows from the bottom up; false when it has none.
    using Source = std::function<bool(int textureId, glm::ivec2& size, std::vector<std::uint8_t>& rgba)>;
    // Textures are then fetched from the source the first time they are drawn.
    void SetSource(Source source) { m_Source = std::move(source); }

    // Puts pictures in place of an engine texture: RGBA rows from the bottom up.
    void Upload(int textureId, glm::ivec2 size, const std::vector<std::uint8_t>& rgba);
    // Lets the picture of an engine texture that is no longer shown go; were
    // it drawn again, it would be fetched from the source again.
    void Forget(int textureId);
    // The texture drawn for an engine texture: its uploaded picture, else white.
    unsigned Resolve(const Texture* texture) const;
    unsigned Resolve(int textureId) const;

    unsigned White() const { return m_White; }
    unsigned Disc() const { return m_Disc; }

    // A new linear-filtered texture; single-channel pictures are read as red.
    static unsigned Create(glm::ivec2 size, const std::uint8_t* pixels, bool singleChannel);

private:
    // Filled on first use from the source, hence from const look-ups.
    mutable std::unordered_map<int, unsigned> m_Textures;
    mutable std::unordered_set<int> m_Missing;
    Source m_Source;
    unsigned m_White = 0;
    unsigned m_Disc = 0;
};

} // namespace engine::sdl
