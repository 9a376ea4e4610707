/*
 * Registers the diorama, the emblem and the coming-soon picture as painting functions with a pixel
 * size each, then has the world map register its own art.
 */
#include "ui/MenuArt.h"

#include "art/MenuPictures.h"
#include "art/PictureLibrary.h"
#include "engine/Runtime.h"
#include "engine/SpriteRegistry.h"
#include "ui/WorldMapLayout.h"

namespace quillmere {

void MenuArt::Register(engine::Runtime& runtime) {
    auto& library = runtime.Get<art::PictureLibrary>();
    auto& sprites = runtime.Get<engine::SpriteRegistry>();
    auto add = [&](const char* name, glm::ivec2 size, art::PictureLibrary::Painter paint) {
        // A name the library already holds is skipped, so a repeated call keeps the existing
        // picture.
        if (!library.Has(name)) library.Add(sprites, name, size, std::move(paint));
    };
    add(DioramaSprite, {540, 960}, [](glm::ivec2 s) { return art::MenuPictures::Diorama(s); });
    add(EmblemSprite, {256, 256}, [](glm::ivec2 s) { return art::MenuPictures::Emblem(s); });
    add(ComingSoonSprite, {270, 480}, [](glm::ivec2 s) { return art::MenuPictures::ComingSoon(s); });
    WorldMapLayout::RegisterArt(runtime);
}

} // namespace quillmere
