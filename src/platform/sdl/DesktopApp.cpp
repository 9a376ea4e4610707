#include "platform/sdl/DesktopApp.h"

#include <algorithm>
#include <chrono>

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "platform/sdl/GlScreenCapture.h"

namespace engine::sdl {

namespace {

constexpr double IdleFrameSeconds = 1.0 / 60.0;
// While nothing but a few small things moves and no one touches the game,
// frames come this far apart: what moves is drawn as often as before, but
// the game steps half as often.
constexpr double RestingFrameSeconds = 1.0 / 30.0;
// Frames without any input before the game rests: a player pressing keys or
// buttons one after another is answered at the full rate throughout.
constexpr int QuietFramesBeforeRest = 30;

} // namespace

std::unique_ptr<DesktopApp> DesktopApp::Open(Runtime& runtime, const WindowOptions& options) {
    std::unique_ptr<DesktopApp> app(new DesktopApp(runtime));
    app->m_Window = SdlWindow::Open(options);
    if (!app->m_Window) return nullptr;
    app->m_Input = std::make_unique<SdlInput>(*app->m_Window);
    app->m_Renderer = std::make_unique<GlRenderer>();
    if (!app->m_Renderer->Initialise()) {
        Log::Error("the renderer could not start");
        return nullptr;
    }
    app->m_Input->UpdateScreen(runtime);
    runtime.Provide<ScreenCapture>(std::make_shared<GlScreenCapture>());
    return app;
}

void DesktopApp::Poll() {
    m_Input->Poll(m_Runtime);
    m_QuietFrames = m_Input->HadEvents() ? 0 : m_QuietFrames + 1;
    if (m_Input->TakeFullscreenRequest()) {
        m_Window->ToggleFullscreen();
        m_Input->UpdateScreen(m_Runtime);
    }
    if (m_Input->TakeExposed()) m_Renderer->InvalidateWindow();
}

bool DesktopApp::Frame(float deltaSeconds, const std::function<void()>& beforeStep) {
    m_FrameStarted = std::chrono::steady_clock::now();
    Poll();
    if (m_Input->QuitRequested()) return false;
    if (beforeStep) beforeStep();
    m_Runtime.Step(deltaSeconds);
    Draw();
    return !m_Runtime.QuitRequested();
}

bool DesktopApp::Resting() const {
    return m_Renderer && (m_Renderer->Calm() || !m_Renderer->Drew()) && m_QuietFrames >= QuietFramesBeforeRest;
}

void DesktopApp::Draw() {
    if (m_Renderer) m_Renderer->Render(m_Runtime, m_Window->DrawableSize());
}

void DesktopApp::Present() {
    if (m_Renderer && !m_Renderer->Drew()) return;
    if (m_Renderer && m_Renderer->WantsFrameTime()) {
        // Finished before the swap, so a swap that waits for the screen does not count.
        glFinish();
        m_Renderer->FrameTook(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_FrameStarted).count());
    }
    m_Window->Swap();
    if (m_Renderer) m_Renderer->Presented();
}

int DesktopApp::Run() {
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    float delta = 1.0f / 60.0f;
    // A swap that waits for the screen paces the frames; without one (no
    // vsync, or nothing new to present) a frame waits out the rest of its
    // sixtieth of a second instead of spinning, and a resting frame the rest
    // of its thirtieth, which any input ends at once.
    const bool vsync = SDL_GL_GetSwapInterval() != 0;
    while (Frame(delta)) {
        Present();
        const bool resting = Resting();
        if (!vsync || resting || (m_Renderer && !m_Renderer->Drew())) {
            const double frame = resting ? RestingFrameSeconds : IdleFrameSeconds;
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / frequency;
            const int wait = static_cast<int>((std::max(frame - spent, 0.0)) * 1000.0);
            // Only a rest waits on the events: a quick frame's sleep leaves
            // them, and a controller's buttons, to the next frame's reading.
            if (wait > 0 && resting) SDL_WaitEventTimeout(nullptr, wait);
            if (wait > 0 && !resting) SDL_Delay(static_cast<Uint32>(wait));
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        // A long stall (a dragged window, a breakpoint) counts as one slow frame, not a jump.
        delta = std::clamp(static_cast<float>(static_cast<double>(now - last) / frequency), 0.0001f, 0.1f);
        last = now;
    }
    m_Runtime.Quit();
    return 0;
}

void DesktopApp::DrawIfKept() {
    if (!m_Renderer || m_Renderer->Drew()) return;
    m_Renderer->InvalidateWindow();
    Draw();
}

Picture DesktopApp::ReadBack() {
    DrawIfKept();
    return Screenshot::ReadFramebuffer(m_Window->DrawableSize());
}

Picture DesktopApp::ReadBackLastFrame() {
    DrawIfKept();
    // The window's back buffer keeps the finished picture without them.
    glFinish();
    m_Renderer.reset();
    return Screenshot::ReadFramebuffer(m_Window->DrawableSize());
}

void DesktopApp::Finish() const {
    glFinish();
}

} // namespace engine::sdl
