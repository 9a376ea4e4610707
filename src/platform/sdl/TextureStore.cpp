/*
 * Maps engine texture ids to OpenGL textures and owns them, along with two built-in ones. A
 * picture arrives either by Upload or, on the first Resolve, from the source; ids the source fails
 * on are remembered and drawn white. Upload and Forget delete the former texture, so a name got
 * from Resolve should be looked up again rather than kept.
 */
#include "platform/sdl/TextureStore.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>

#include "engine/Texture.h"

namespace engine::sdl {

namespace {

// White pixels whose alpha falls off towards the rim, sampled at pixel centres so the disc is
// symmetric.
std::vector<std::uint8_t> SoftDisc(int size) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size * 4), 255);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Opaque out to a distance of 0.6, then fading to 0 at 1: at 0.8 the alpha is 0.5. The
            // corners lie beyond 1 and clamp to 0.
            const float alpha = std::clamp((1.0f - d) * 2.5f, 0.0f, 1.0f);
            pixels[static_cast<std::size_t>((y * size + x) * 4 + 3)] = static_cast<std::uint8_t>(alpha * 255.0f);
        }
    return pixels;
}

} // namespace

unsigned TextureStore::Create(glm::ivec2 size, const std::uint8_t* pixels, bool singleChannel) {
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are tightly packed; with the default alignment of 4, a single-channel picture 5 wide
    // would be read as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (singleChannel)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

TextureStore::TextureStore() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    m_White = Create({1, 1}, white, false);
    const auto disc = SoftDisc(64);
    m_Disc = Create({64, 64}, disc.data(), false);
}

TextureStore::~TextureStore() {
    for (auto& [id, texture] : m_Textures) glDeleteTextures(1, &texture);
    glDeleteTextures(1, &m_White);
    glDeleteTextures(1, &m_Disc);
}

void TextureStore::Upload(int textureId, glm::ivec2 size, const std::vector<std::uint8_t>& rgba) {
    // A picture with no area or too few bytes is ignored, and the one already held stays.
    if (size.x <= 0 || size.y <= 0 || rgba.size() < static_cast<std::size_t>(size.x * size.y * 4)) return;
    auto found = m_Textures.find(textureId);
    if (found != m_Textures.end()) glDeleteTextures(1, &found->second);
    m_Textures[textureId] = Create(size, rgba.data(), false);
    m_Missing.erase(textureId);
}

void TextureStore::Forget(int textureId) {
    if (auto found = m_Textures.find(textureId); found != m_Textures.end()) {
        glDeleteTextures(1, &found->second);
        m_Textures.erase(found);
    }
    // Forgetting a failed id as well lets the source be asked for it once more.
    m_Missing.erase(textureId);
}

unsigned TextureStore::Resolve(int textureId) const {
    auto found = m_Textures.find(textureId);
    if (found != m_Textures.end()) return found->second;
    // Without a source nothing is marked missing, so ids looked up before SetSource can still be
    // fetched after it.
    if (!m_Source || m_Missing.count(textureId)) return m_White;
    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgba;
    if (!m_Source(textureId, size, rgba) || size.x <= 0 || size.y <= 0 ||
        rgba.size() < static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4) {
        // Keeps a failing id from calling the source on each draw; Upload or Forget lifts the
        // mark.
        m_Missing.insert(textureId);
        return m_White;
    }
    return m_Textures[textureId] = Create(size, rgba.data(), false);
}

unsigned TextureStore::Resolve(const Texture* texture) const {
    return texture ? Resolve(texture->id) : m_White;
}

} // namespace engine::sdl
