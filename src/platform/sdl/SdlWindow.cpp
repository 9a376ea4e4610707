#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <link.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/sdl/ServerWindowSize.h"

namespace engine::sdl {

namespace {

// The OpenGL driver's libraries stay loaded until the program ends: their
// own leftovers at exit are then reported under their names, which the
// sanitizer runs can tell apart from the game's, instead of as unknown code.
void KeepGraphicsLibrariesLoaded() {
    std::vector<std::string> loaded;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* names) {
            if (info->dlpi_name && info->dlpi_name[0] != '\0')
                static_cast<std::vector<std::string>*>(names)->push_back(info->dlpi_name);
            return 0;
        },
        &loaded);
    for (const std::string& name : loaded)
        if (void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
}

} // namespace

namespace {

void RequestContext(const WindowOptions& options) {
    // Every attribute must be set before the window exists, or it is ignored.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The scene is drawn with its own depth offscreen and only the finished
    // picture is copied into the window, so the window needs no depth buffer
    // (at 1080 x 1920 it would hold 8 MB for nothing).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, options.samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, options.samples > 0 ? options.samples : 0);
}

std::string Text(const GLubyte* text) {
    return text ? reinterpret_cast<const char*>(text) : "?";
}

// Whether the driver was named in SDL_VIDEODRIVER (or its hint), a list
// separated by commas.
bool Asked(const std::string& driver) {
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    std::istringstream names(hint ? hint : "");
    for (std::string name; std::getline(names, name, ',');)
        if (SDL_strcasecmp(name.c_str(), driver.c_str()) == 0) return true;
    return false;
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Why SDL came to a driver that shows nothing, in the player's terms.
std::string NoDisplay(const std::string& driver) {
    const std::string x11 = Variable("DISPLAY");
    const std::string wayland = Variable("WAYLAND_DISPLAY");
    std::string why;
    if (x11.empty() && wayland.empty())
        why = "no display to show the window on: DISPLAY is not set";
    else if (!x11.empty())
        why = "the display \"" + x11 + "\" (DISPLAY) does not answer";
    else
        why = "the Wayland display \"" + wayland + "\" (WAYLAND_DISPLAY) does not answer";
    return why + ", and SDL's \"" + driver +
           "\" video driver would run the game with no window at all; run it on a desktop or a virtual display "
           "(xvfb-run), or set SDL_VIDEODRIVER=" +
           driver + " to run without a window on purpose";
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SDL could not start its video: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    const char* driver = SDL_GetCurrentVideoDriver();
    window->m_VideoDriver = driver ? driver : "none";
    Log::Info("video driver: " + window->m_VideoDriver);
    // SDL falls back to a driver that draws into memory when no display
    // answers: the game would then run where no one can see it.
    if (!window->Presents() && !Asked(window->m_VideoDriver)) {
        Log::Error(NoDisplay(window->m_VideoDriver));
        return nullptr;
    }

    RequestContext(options);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window->m_Window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
    if (!window->m_Window) {
        Log::Error(std::string("SDL could not open the window: ") + SDL_GetError());
        return nullptr;
    }
    if (!options.iconRgba.empty() &&
        options.iconRgba.size() == static_cast<std::size_t>(options.iconSize.x) * options.iconSize.y * 4) {
        std::vector<std::uint8_t> pixels = options.iconRgba;
        if (SDL_Surface* icon =
                SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), options.iconSize.x, options.iconSize.y, 32,
                                                   options.iconSize.x * 4, SDL_PIXELFORMAT_RGBA32)) {
            SDL_SetWindowIcon(window->m_Window, icon);
            SDL_FreeSurface(icon);
        }
    }
    window->m_Context = SDL_GL_CreateContext(window->m_Window);
    if (!window->m_Context) {
        Log::Error(std::string("SDL could not create an OpenGL 3.3 core context: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->m_Window, window->m_Context);
    KeepGraphicsLibrariesLoaded();
    window->m_GlRenderer = Text(glGetString(GL_RENDERER)) + " (" + Text(glGetString(GL_VERSION)) + ")";
    glGetIntegerv(GL_SAMPLES, &window->m_Samples);
    Log::Info("OpenGL renderer: " + window->m_GlRenderer);
    window->SetVsync(options.vsync);
    return window;
}

SdlWindow::~SdlWindow() {
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    if (m_Window) SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 SdlWindow::Size() const {
    if (m_ServerSize) return *m_ServerSize;
    glm::ivec2 size{0};
    SDL_GetWindowSize(m_Window, &size.x, &size.y);
    return size;
}

glm::ivec2 SdlWindow::DrawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    if (!m_ServerSize) return size;
    // The pixels per point stay SDL's; the points are the server's.
    glm::ivec2 points{0};
    SDL_GetWindowSize(m_Window, &points.x, &points.y);
    const glm::vec2 density = glm::vec2(size) / glm::max(glm::vec2(points), glm::vec2(1.0f));
    return glm::ivec2(glm::round(glm::vec2(*m_ServerSize) * density));
}

void SdlWindow::RefreshServerSize() {
    m_ServerSize.reset();
    glm::ivec2 points{0};
    SDL_GetWindowSize(m_Window, &points.x, &points.y);
    if (const auto server = ServerWindowSize::Of(m_Window); server && *server != points) m_ServerSize = server;
}

bool SdlWindow::IsFullscreen() const {
    return (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(m_Window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("full screen could not be changed: ") + SDL_GetError());
    RefreshServerSize();
}

bool SdlWindow::SetVsync(bool on) {
    if (SDL_GL_SetSwapInterval(on ? 1 : 0) == 0) return true;
    // Xvfb answers "not supported" here; it presents unthrottled whatever we ask.
    Log::Info(std::string("swap interval left to the driver: ") + SDL_GetError());
    return false;
}

void SdlWindow::Swap() {
    SDL_GL_SwapWindow(m_Window);
}

bool SdlWindow::Presents() const {
    return m_VideoDriver != "offscreen" && m_VideoDriver != "dummy";
}

} // namespace engine::sdl
