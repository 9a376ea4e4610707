#pragma once

#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/Rect.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace engine {

// The engine service that owns textures and sprites by name, so content and
// art can register them and interface elements can look them up
// (Runtime::Get<SpriteRegistry>()). Elements hold shared handles: adding a
// record under a name already taken replaces the entry for later look-ups,
// while handles already given out keep the record they had.
class SpriteRegistry {
public:
    std::shared_ptr<const Texture> AddTexture(std::string name, glm::ivec2 size);
    // A sprite over the whole texture.
    std::shared_ptr<const Sprite> AddSprite(std::string name, std::shared_ptr<const Texture> texture);
    // A sprite over an area of the texture, in texture pixels.
    std::shared_ptr<const Sprite> AddSprite(std::string name, std::shared_ptr<const Texture> texture, Rect rect);
    std::shared_ptr<const Sprite> AddSprite(Sprite sprite);

    // Null when nothing is registered under the name.
    std::shared_ptr<const Texture> FindTexture(const std::string& name) const;
    std::shared_ptr<const Sprite> FindSprite(const std::string& name) const;
    bool HasSprite(const std::string& name) const { return m_Sprites.count(name) != 0; }

    std::size_t TextureCount() const { return m_Textures.size(); }
    std::size_t SpriteCount() const { return m_Sprites.size(); }
    void Clear();

private:
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> m_Textures;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> m_Sprites;
    int m_NextTextureId = 1;
};

} // namespace engine
