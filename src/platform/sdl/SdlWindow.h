#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

struct SDL_Window;

namespace engine::sdl {

struct WindowOptions {
    std::string title = "Quillmere";
    // Logical size in screen points; the drawable may be larger on high-DPI screens.
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    bool resizable = true;
    bool vsync = true;
    // Multisampling is off by default: software renderers pay for it in every swap.
    int samples = 0;
    // The window's icon: RGBA rows from the top down, or none.
    glm::ivec2 iconSize{0};
    std::vector<std::uint8_t> iconRgba;
};

// The game's window with its OpenGL 3.3 core context (functions through
// libepoxy). SDL's video subsystem lives as long as the window.
class SdlWindow {
public:
    // Null (with the reason in the log) when SDL or the context cannot start.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Handle() const { return m_Window; }
    // Size in screen points, as mouse positions are reported.
    glm::ivec2 Size() const;
    // Size in pixels of the default framebuffer.
    glm::ivec2 DrawableSize() const;

    bool IsFullscreen() const;
    // Asks for full screen or a window; the sizes then follow what the
    // display server made of it, which without a window manager is nothing.
    void SetFullscreen(bool fullscreen);
    // Takes the window's size from the display server again (after a change of mode or size).
    void RefreshServerSize();
    void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }

    // False when the driver keeps its own pacing (Xvfb refuses interval 0 but
    // never throttles anyway), which is not an error.
    bool SetVsync(bool on);
    void Swap();

    const std::string& VideoDriver() const { return m_VideoDriver; }
    const std::string& GlRenderer() const { return m_GlRenderer; }
    int Samples() const { return m_Samples; }
    // False for SDL's "offscreen" and "dummy" drivers, which skip presenting:
    // frame timings taken there measure nothing.
    bool Presents() const;

private:
    SdlWindow() = default;

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    std::string m_VideoDriver;
    std::string m_GlRenderer;
    int m_Samples = 0;
    // The server's size of the window where it is known and SDL's differs.
    std::optional<glm::ivec2> m_ServerSize;
};

} // namespace engine::sdl
