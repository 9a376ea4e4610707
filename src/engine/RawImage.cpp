/*
 * Resolves a texture name through the sprite registry; a miss replaces the texture already held.
 */
#include "engine/RawImage.h"

#include "engine/Runtime.h"
#include "engine/SpriteRegistry.h"

namespace engine {

bool RawImage::SetTexture(const std::string& name) {
    texture = Runtime::Current().Get<SpriteRegistry>().FindTexture(name);
    return texture != nullptr;
}

} // namespace engine
