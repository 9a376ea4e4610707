#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "platform/sdl/SdlWindow.h"

namespace engine::sdl {

namespace {

KeyCode ToKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_r:
        return KeyCode::R;
    case SDLK_z:
        return KeyCode::Z;
    case SDLK_LCTRL:
        return KeyCode::LeftCtrl;
    case SDLK_RCTRL:
        return KeyCode::RightCtrl;
    case SDLK_F11:
        return KeyCode::F11;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Enter;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    default:
        return KeyCode::None;
    }
}

} // namespace

glm::vec2 SdlInput::MousePixel(int x, int y) const {
    const glm::vec2 window = glm::max(glm::vec2(m_Window.Size()), glm::vec2(1.0f));
    const glm::vec2 drawable = m_Window.DrawableSize();
    const glm::vec2 scale = drawable / window;
    // Half a point in, so a click lands in the middle of its pixel.
    return {(static_cast<float>(x) + 0.5f) * scale.x, drawable.y - (static_cast<float>(y) + 0.5f) * scale.y};
}

glm::vec2 SdlInput::FingerPixel(float x, float y) const {
    const glm::vec2 drawable = m_Window.DrawableSize();
    return {x * drawable.x, (1.0f - y) * drawable.y};
}

int SdlInput::FingerSlot(std::int64_t touchId, std::int64_t fingerId, bool create) {
    const auto key = std::make_pair(touchId, fingerId);
    auto found = m_Fingers.find(key);
    if (found != m_Fingers.end()) return found->second;
    if (!create) return -1;
    return m_Fingers[key] = m_NextFinger++;
}

void SdlInput::Poll(Runtime& runtime) {
    SDL_Event event;
    m_HadEvents = false;
    while (SDL_PollEvent(&event)) {
        Handle(event, runtime);
        m_HadEvents = true;
    }
    UpdateScreen(runtime);
}

void SdlInput::UpdateScreen(Runtime& runtime) const {
    const glm::ivec2 drawable = m_Window.DrawableSize();
    Screen& screen = runtime.Get<Screen>();
    screen.SetSize(drawable.x, drawable.y);
    // A desktop window has no notch: the whole window is safe.
    screen.ResetSafeArea();
    const int display = SDL_GetWindowDisplayIndex(m_Window.Handle());
    float dpi = 0.0f;
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) screen.SetDpi(dpi);
}

bool SdlInput::TakeFullscreenRequest() {
    const bool requested = m_FullscreenRequested;
    m_FullscreenRequested = false;
    return requested;
}

bool SdlInput::TakeExposed() {
    const bool exposed = m_Exposed;
    m_Exposed = false;
    return exposed;
}

void SdlInput::Handle(const SDL_Event& event, Runtime& runtime) {
    Input& input = runtime.Get<Input>();
    switch (event.type) {
    case SDL_QUIT:
        m_QuitRequested = true;
        break;
    case SDL_MOUSEMOTION:
        // SDL mirrors touches as mouse events too; the finger events already tell them.
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        input.FeedMousePosition(MousePixel(event.motion.x, event.motion.y));
        if (m_MouseHeld) input.FeedTouch(kMouseFinger, TouchPhase::Moved, MousePixel(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        const glm::vec2 at = MousePixel(event.button.x, event.button.y);
        input.FeedMousePosition(at);
        const int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                           : event.button.button == SDL_BUTTON_RIGHT  ? 1
                           : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                      : -1;
        if (button >= 0) input.FeedMouseButton(button, down);
        if (button == 0 && down != m_MouseHeld) {
            m_MouseHeld = down;
            input.FeedTouch(kMouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, at);
        }
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const bool began = event.type == SDL_FINGERDOWN;
        const int finger = FingerSlot(event.tfinger.touchId, event.tfinger.fingerId, began);
        if (finger < 0) break;
        const glm::vec2 at = FingerPixel(event.tfinger.x, event.tfinger.y);
        const TouchPhase phase = began                            ? TouchPhase::Began
                                 : event.type == SDL_FINGERMOTION ? TouchPhase::Moved
                                                                  : TouchPhase::Ended;
        input.FeedTouch(finger, phase, at);
        if (phase == TouchPhase::Ended) m_Fingers.erase({event.tfinger.touchId, event.tfinger.fingerId});
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool down = event.type == SDL_KEYDOWN;
        if (down && !event.key.repeat &&
            (event.key.keysym.sym == SDLK_F11 ||
             (event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT))))
            m_FullscreenRequested = true;
        const KeyCode key = ToKey(event.key.keysym.sym);
        if (key != KeyCode::None && !event.key.repeat) input.FeedKey(key, down);
        break;
    }
    case SDL_TEXTINPUT:
        input.FeedText(event.text.text);
        break;
    case SDL_WINDOWEVENT:
        // A window manager carries out a change of mode later, and says so with a new size.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) m_Window.RefreshServerSize();
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
            event.window.event == SDL_WINDOWEVENT_RESTORED)
            m_Exposed = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && m_MouseHeld) {
            // The release may never reach us: the touch ends where it was.
            m_MouseHeld = false;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            input.FeedTouch(kMouseFinger, TouchPhase::Canceled, MousePixel(x, y));
            input.FeedMouseButton(0, false);
        }
        break;
    default:
        break;
    }
}

} // namespace engine::sdl
