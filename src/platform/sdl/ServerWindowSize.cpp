#include "platform/sdl/ServerWindowSize.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace engine::sdl {

std::optional<glm::ivec2> ServerWindowSize::Of(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    // Everything asked of the server so far is done before its answer.
    XSync(info.info.x11.display, False);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return std::nullopt;
    return glm::ivec2(attributes.width, attributes.height);
#else
    (void)window;
    return std::nullopt;
#endif
}

} // namespace engine::sdl
