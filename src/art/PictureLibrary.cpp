/*
 * Registers code-painted pictures with the engine's sprite registry and produces their pixels on
 * demand. Both Add overloads end in Put, which links name, entry and texture id, so a lookup by id
 * goes first to the name and then to the entry. Pixels come from a kept picture, from a painting
 * under way on another thread, or from the painter itself, in that order.
 */
#include "art/PictureLibrary.h"

#include <utility>

#include "engine/SpriteRegistry.h"

namespace quillmere::art {

void PictureLibrary::Add(engine::SpriteRegistry& sprites, const std::string& name, glm::ivec2 size, Painter paint,
                         glm::vec4 border) {
    Put(sprites, name, Entry{size, std::move(paint), nullptr, 0, {}}, border);
}

void PictureLibrary::Add(engine::SpriteRegistry& sprites, const std::string& name, Image picture) {
    // Read before the move below empties the picture.
    const glm::ivec2 size = picture.Size();
    Put(sprites, name, Entry{size, nullptr, std::make_unique<Image>(std::move(picture)), 0, {}}, glm::vec4(0.0f));
}

void PictureLibrary::Put(engine::SpriteRegistry& sprites, const std::string& name, Entry entry, glm::vec4 border) {
    if (auto old = m_ByName.find(name); old != m_ByName.end()) {
        // The old id is taken from the old entry while it still exists. The assignment further
        // down overwrites that entry and, if it was being painted ahead, waits for that thread.
        m_NameOfTexture.erase(old->second.texture);
        m_Replaced.push_back(old->second.texture);
    }
    auto texture = sprites.AddTexture(name, entry.size);
    engine::Sprite sprite;
    sprite.name = name;
    sprite.texture = texture;
    sprite.rect = {0.0f, 0.0f, static_cast<float>(entry.size.x), static_cast<float>(entry.size.y)};
    sprite.border = border;
    sprites.AddSprite(std::move(sprite));
    entry.texture = texture->id;
    m_ByName[name] = std::move(entry);
    m_NameOfTexture[texture->id] = name;
}

void PictureLibrary::Alias(engine::SpriteRegistry& sprites, const std::string& alias, const std::string& name) {
    auto sprite = sprites.FindSprite(name);
    if (!sprite || alias == name) return;
    engine::Sprite copy = *sprite;
    copy.name = alias;
    sprites.AddSprite(std::move(copy));
}

bool PictureLibrary::PaintAhead(const std::string& name) {
    auto found = m_ByName.find(name);
    if (found == m_ByName.end()) return false;
    Entry& entry = found->second;
    if (entry.picture || entry.ahead.valid() || !entry.paint) return false;
    // The lambda copies painter and size, so the thread does not touch the entry, which may be
    // replaced meanwhile.
    entry.ahead =
        std::async(std::launch::async, [paint = entry.paint, size = entry.size] { return PaintNow(paint, size); });
    return true;
}

Image PictureLibrary::PaintNow(const Painter& paint, glm::ivec2 size) {
    Image picture = paint ? paint(size) : Image();
    // A painter that ignored the size would upload past its pixels.
    if (picture.Size() != size) return Image(size.x, size.y);
    return picture;
}

Image PictureLibrary::TakeOrPaint(Entry& entry) {
    // Taking the result leaves the future invalid, so a later request paints anew unless the
    // picture was kept. An exception from the painter is rethrown here.
    return entry.ahead.valid() ? entry.ahead.get() : PaintNow(entry.paint, entry.size);
}

const Image* PictureLibrary::Painted(Entry& entry) {
    if (!entry.picture) entry.picture = std::make_unique<Image>(TakeOrPaint(entry));
    return entry.picture.get();
}

std::optional<Image> PictureLibrary::Paint(int textureId) {
    auto name = m_NameOfTexture.find(textureId);
    if (name == m_NameOfTexture.end()) return std::nullopt;
    auto found = m_ByName.find(name->second);
    if (found == m_ByName.end()) return std::nullopt;
    Entry& entry = found->second;
    // A kept picture is copied and stays; a fresh painting goes to the caller and is not stored.
    return entry.picture ? *entry.picture : TakeOrPaint(entry);
}

const Image* PictureLibrary::PictureOf(int textureId) {
    auto found = m_NameOfTexture.find(textureId);
    return found == m_NameOfTexture.end() ? nullptr : PictureOf(found->second);
}

const Image* PictureLibrary::PictureOf(const std::string& name) {
    auto found = m_ByName.find(name);
    return found == m_ByName.end() ? nullptr : Painted(found->second);
}

std::vector<int> PictureLibrary::TakeReplacedTextures() {
    return std::exchange(m_Replaced, {});
}

} // namespace quillmere::art
