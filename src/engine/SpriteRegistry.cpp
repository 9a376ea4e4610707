/*
 * Stores textures and sprites in two maps by name and hands out shared pointers to constant
 * records. The AddSprite overloads funnel into the last one, which does the storing. A sprite
 * holds its texture's handle, so it keeps that texture alive even after the registry lets go of
 * it.
 */
#include "engine/SpriteRegistry.h"

#include <utility>

namespace engine {

std::shared_ptr<const Texture> SpriteRegistry::AddTexture(std::string name, glm::ivec2 size) {
    // The name is copied here because the next line moves it into the map key. Negative sizes
    // become 0.
    auto texture = std::make_shared<const Texture>(Texture{name, m_NextTextureId++, glm::max(size, glm::ivec2(0))});
    m_Textures[std::move(name)] = texture;
    return texture;
}

std::shared_ptr<const Sprite> SpriteRegistry::AddSprite(std::string name, std::shared_ptr<const Texture> texture) {
    // The size must be read before the texture is moved away below; a null texture gives an empty
    // area.
    const glm::vec2 size = texture ? glm::vec2(texture->size) : glm::vec2(0.0f);
    return AddSprite(std::move(name), std::move(texture), Rect{0.0f, 0.0f, size.x, size.y});
}

std::shared_ptr<const Sprite> SpriteRegistry::AddSprite(std::string name, std::shared_ptr<const Texture> texture,
                                                        Rect rect) {
    Sprite sprite;
    sprite.name = std::move(name);
    sprite.texture = std::move(texture);
    sprite.rect = rect;
    return AddSprite(std::move(sprite));
}

std::shared_ptr<const Sprite> SpriteRegistry::AddSprite(Sprite sprite) {
    auto shared = std::make_shared<const Sprite>(std::move(sprite));
    // The key comes from the shared record, since the parameter has been moved from.
    m_Sprites[shared->name] = shared;
    return shared;
}

std::shared_ptr<const Texture> SpriteRegistry::FindTexture(const std::string& name) const {
    auto found = m_Textures.find(name);
    return found != m_Textures.end() ? found->second : nullptr;
}

std::shared_ptr<const Sprite> SpriteRegistry::FindSprite(const std::string& name) const {
    auto found = m_Sprites.find(name);
    return found != m_Sprites.end() ? found->second : nullptr;
}

// The id counter is not reset, so a texture added later never shares an id with a handle that
// outlives the clearing.
void SpriteRegistry::Clear() {
    m_Textures.clear();
    m_Sprites.clear();
}

} // namespace engine
