#pragma once

namespace engine {
class Runtime;
}

namespace quillmere {

// The menus' pictures under their sprite names, painted on first use.
class MenuArt {
public:
    MenuArt() = delete;

    static constexpr const char* DioramaSprite = "Menu_Diorama";
    static constexpr const char* EmblemSprite = "Menu_Emblem";
    static constexpr const char* ComingSoonSprite = "Menu_ComingSoon";

    // Safe to call again.
    static void Register(engine::Runtime& runtime);
};

} // namespace quillmere
