#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "art/Image.h"

namespace engine {
class SpriteRegistry;
}

namespace quillmere::art {

// The game's pictures by name, each painted by code the first time a
// renderer asks for it, so starting the game costs no painting. Adding a
// picture registers a texture and a sprite over it with the engine's sprite
// registry; the renderer maps the texture's id back to the picture.
class PictureLibrary {
public:
    using Painter = std::function<Image(glm::ivec2 size)>;

    // The border (left, bottom, right, top, in pixels) keeps its size when an
    // interface image slices the picture.
    void Add(engine::SpriteRegistry& sprites, const std::string& name, glm::ivec2 size, Painter paint,
             glm::vec4 border = glm::vec4(0.0f));
    // A picture painted already (a photograph of the screen): kept as it is.
    // Adding under a name in use replaces the picture and gives it a new texture.
    void Add(engine::SpriteRegistry& sprites, const std::string& name, Image picture);
    // Another sprite name for a picture already added.
    void Alias(engine::SpriteRegistry& sprites, const std::string& alias, const std::string& name);
    // Starts painting a picture on a thread of its own, for a screen that is
    // about to show it while the program is busy elsewhere (opening its
    // window); whoever asks for it first then waits for that painting rather
    // than painting it again. Only for a painter that reads nothing the
    // program changes meanwhile. False when there is no such picture to paint.
    bool PaintAhead(const std::string& name);
    bool Has(const std::string& name) const { return m_ByName.count(name) != 0; }
    std::size_t Count() const { return m_ByName.size(); }

    // The painted picture of an engine texture id, or null when the id is not one of ours.
    // It is painted once and then kept.
    const Image* PictureOf(int textureId);
    const Image* PictureOf(const std::string& name);
    // The picture of an engine texture painted for a renderer that keeps its
    // own copy, so the library keeps none: large pictures are not held twice.
    // Empty when the id is not one of ours.
    std::optional<Image> Paint(int textureId);
    // The textures of pictures replaced under their names since the last
    // call: no sprite shows them any more, so a renderer can let them go.
    std::vector<int> TakeReplacedTextures();

private:
    struct Entry {
        glm::ivec2 size{0};
        Painter paint;
        std::unique_ptr<Image> picture;
        int texture = 0;
        // Being painted ahead; taken by the first who asks.
        std::future<Image> ahead;
    };
    void Put(engine::SpriteRegistry& sprites, const std::string& name, Entry entry, glm::vec4 border);
    const Image* Painted(Entry& entry);
    static Image PaintNow(const Painter& paint, glm::ivec2 size);
    static Image TakeOrPaint(Entry& entry);

    std::map<std::string, Entry> m_ByName;
    std::map<int, std::string> m_NameOfTexture;
    std::vector<int> m_Replaced;
};

} // namespace quillmere::art
