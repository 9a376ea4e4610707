#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"

namespace engine {
class Runtime;
}

namespace engine::sdl {

// The desktop frame loop around a runtime: read the window's events into the
// engine's input, run one engine frame, draw it, present it.
class DesktopApp {
public:
    // Null (reason in the log) when the window or the renderer cannot start.
    static std::unique_ptr<DesktopApp> Open(Runtime& runtime, const WindowOptions& options);

    // Events and the screen size only, so a scene built next sees the window's size.
    void Poll();
    // One frame of the given length; false once the window was asked to close.
    bool Frame(float deltaSeconds, const std::function<void()>& beforeStep = {});
    // Draws the current state without stepping.
    void Draw();
    // Shows the frame's picture; a frame that drew nothing new leaves the window as it is.
    void Present();
    // Plays until the window closes or the game quits, each frame as long as it really took.
    int Run();

    // Whether the last frame changed only a few small things, or nothing, and
    // no one touched the game for a while: then the game's own loop rests
    // between frames.
    bool Resting() const;

    // Reads back the window's picture (call after a frame's draw, before Present).
    Picture ReadBack();
    // The same for a run that draws no more: the renderer's own pictures and
    // textures are let go first, so the copy read back (large for a large
    // window) never sits beside them. Frames are no longer drawn or presented afterwards.
    Picture ReadBackLastFrame();
    // Waits until the drawing has really happened: software renderers defer
    // it to a flush, so frame timings are only meaningful after this.
    void Finish() const;

    Runtime& GetRuntime() { return m_Runtime; }
    SdlWindow& Window() { return *m_Window; }
    // Only until ReadBackLastFrame.
    GlRenderer& Renderer() { return *m_Renderer; }
    SdlInput& Input() { return *m_Input; }

private:
    DesktopApp(Runtime& runtime) : m_Runtime(runtime) {}
    // The back buffer holds the frame's picture only if the frame drew it; this draws it when it did not.
    void DrawIfKept();

    Runtime& m_Runtime;
    std::chrono::steady_clock::time_point m_FrameStarted;
    // Frames polled since the last input.
    int m_QuietFrames = 0;
    std::unique_ptr<SdlWindow> m_Window;
    std::unique_ptr<SdlInput> m_Input;
    std::unique_ptr<GlRenderer> m_Renderer;
};

} // namespace engine::sdl
