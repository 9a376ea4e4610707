#pragma once

#include <string>

namespace engine {
class GameObject;
class Runtime;
} // namespace engine

namespace quillmere {

class Catalogue;

// The in-level interface as the content uses it: the tray button of every
// tile shape under the name its record gives, and the game screen, which
// dresses every level scene.
class InterfaceTemplates {
public:
    InterfaceTemplates() = delete;

    // Safe to call again: names are registered anew. The link goes with a shared postcard.
    static void Register(engine::Runtime& runtime, const Catalogue& catalogue, const std::string& postcardLink = {});
    // Adds the game screen to the level scene being built.
    static engine::GameObject& DressLevel(engine::Runtime& runtime);
};

} // namespace quillmere
