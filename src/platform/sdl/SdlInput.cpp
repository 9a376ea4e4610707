/*
 * Turns SDL's event queue into the engine's input state. Poll drains the queue once per call and
 * passes each event to Handle, which translates keys, buttons and positions and feeds them to
 * Input; afterwards the screen's size and density are brought up to date. The left mouse button is
 * also fed as a touch, so code that reads touches works with a mouse. Requests that concern the
 * window, such as fullscreen or a redraw after exposure, are kept as flags until their Take method
 * reads and clears them.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/VirtualPad.h"

namespace engine::sdl {

namespace {

// Maps by keycode, not by physical position, so R and Z follow the letters of the keyboard layout.
// Keys not listed give None, which Handle drops.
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
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    default:
        return KeyCode::None;
    }
}

// Buttons not listed here, such as the guide button or the stick clicks, give None and are not
// fed.
KeyCode ToPadKey(std::uint8_t button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return KeyCode::PadA;
    case SDL_CONTROLLER_BUTTON_B:
        return KeyCode::PadB;
    case SDL_CONTROLLER_BUTTON_X:
        return KeyCode::PadX;
    case SDL_CONTROLLER_BUTTON_Y:
        return KeyCode::PadY;
    case SDL_CONTROLLER_BUTTON_BACK:
        return KeyCode::PadBack;
    case SDL_CONTROLLER_BUTTON_START:
        return KeyCode::PadStart;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return KeyCode::PadLeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return KeyCode::PadRightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return KeyCode::PadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return KeyCode::PadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return KeyCode::PadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return KeyCode::PadRight;
    default:
        return KeyCode::None;
    }
}

// A stick axis as -1 to 1 with the dead zone taken out.
float StickValue(std::int16_t raw) {
    constexpr float kDeadZone = 0.25f;
    // The raw range is lopsided: -32768 / 32767 falls just below -1, so it is clamped.
    const float value = std::max(static_cast<float>(raw) / 32767.0f, -1.0f);
    if (std::abs(value) < kDeadZone) return 0.0f;
    // The rest of the travel is stretched to start at 0, so the value does not jump at the edge of
    // the dead zone. Half a push, 0.5, becomes (0.5 - 0.25) / 0.75, about 0.33, and a full push
    // stays 1.
    return (value - std::copysign(kDeadZone, value)) / (1.0f - kDeadZone);
}

} // namespace

SdlInput::SdlInput(SdlWindow& window) : m_Window(window) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning(std::string("No game controllers: ") + SDL_GetError());
    else
        m_ControllersStarted = true;
}

SdlInput::~SdlInput() {
    // The virtual pad and the open controllers go before the subsystem they depend on is shut
    // down.
    m_Pad.reset();
    for (auto& [id, controller] : m_Controllers) SDL_GameControllerClose(controller);
    if (m_ControllersStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::OpenController(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(std::string("A game controller could not be opened: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // Controllers are kept by instance id, since a device index can shift as others come and go.
    // SDL counts repeated opens of one device, so when the id is already held, closing here gives
    // back only the extra reference.
    if (!m_Controllers.emplace(id, controller).second) SDL_GameControllerClose(controller);
}

void SdlInput::CloseController(std::int32_t id) {
    auto found = m_Controllers.find(id);
    if (found == m_Controllers.end()) return;
    SDL_GameControllerClose(found->second);
    m_Controllers.erase(found);
}

// The left stick moves like the pad: pushed past half way it presses a
// direction, back under a third it lets go, so a wobble never presses twice.
void SdlInput::FeedLeftStick(Input& input, int axis, float value) {
    const KeyCode less = axis == 0 ? KeyCode::StickLeft : KeyCode::StickUp;
    const KeyCode more = axis == 0 ? KeyCode::StickRight : KeyCode::StickDown;
    int& held = m_LeftStick[axis];
    // Between the two thresholds the held direction stays: at 0.4 a held right remains held, while
    // a stick at rest stays at rest. The value already has the dead zone taken out, so 0.5 here is
    // about 0.63 of the stick's real travel.
    const int wanted = value > 0.5f ? 1 : value < -0.5f ? -1 : std::abs(value) < 0.33f ? 0 : held;
    if (wanted == held) return;
    // A stick thrown from one side to the other within one event lets go of the old direction
    // before pressing the new one, so the two are not held together.
    if (held != 0) input.FeedKey(held < 0 ? less : more, false);
    if (wanted != 0) input.FeedKey(wanted < 0 ? less : more, true);
    held = wanted;
}

// SDL gives window points from the top left, while the result is in drawable pixels from the
// bottom left. In an 800 x 600 window with a 1600 x 1200 drawable, the point (10, 0) becomes (21,
// 1199).
glm::vec2 SdlInput::MousePixel(int x, int y) const {
    // Kept at 1 or more, so a window without a size does not divide by zero.
    const glm::vec2 window = glm::max(glm::vec2(m_Window.Size()), glm::vec2(1.0f));
    const glm::vec2 drawable = m_Window.DrawableSize();
    const glm::vec2 scale = drawable / window;
    // Half a point in, so a click lands in the middle of its pixel.
    return {(static_cast<float>(x) + 0.5f) * scale.x, drawable.y - (static_cast<float>(y) + 0.5f) * scale.y};
}

// Finger positions arrive as fractions of the window, from the top left. On an 800 x 600 drawable,
// (0.25, 0.25) becomes (200, 450).
glm::vec2 SdlInput::FingerPixel(float x, float y) const {
    const glm::vec2 drawable = m_Window.DrawableSize();
    return {x * drawable.x, (1.0f - y) * drawable.y};
}

// Gives SDL's pair of touch and finger ids a small number that stays the same while the finger is
// down. Numbers are counted up and not reused, so a new touch is not mistaken for one that ended.
// Without `create`, an unknown finger gives -1.
int SdlInput::FingerSlot(std::int64_t touchId, std::int64_t fingerId, bool create) {
    const auto key = std::make_pair(touchId, fingerId);
    auto found = m_Fingers.find(key);
    if (found != m_Fingers.end()) return found->second;
    if (!create) return -1;
    return m_Fingers[key] = m_NextFinger++;
}

void SdlInput::UseVirtualPad(std::unique_ptr<VirtualPad> pad) {
    m_Pad = std::move(pad);
}

void SdlInput::Poll(Runtime& runtime) {
    // Stepped ahead of the loop, so events it puts into SDL's queue are handled in this same poll.
    if (m_Pad) m_Pad->Step();
    SDL_Event event;
    m_HadEvents = false;
    while (SDL_PollEvent(&event)) {
        Handle(event, runtime);
        m_HadEvents = true;
    }
    // Comes after the events, because a change of size among them refreshes the window first.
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
    // When SDL cannot tell the density, the screen keeps the value it had.
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) screen.SetDpi(dpi);
}

// Reading clears the flag, so one key press leads to one change of mode, however often this is
// asked.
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
        // Only a real change of the left button begins or ends the touch. A release that arrives
        // after a lost focus has already cancelled it is therefore not told as a second end.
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
        // Motion or release of a finger whose press was not seen is dropped, so a touch always
        // starts with Began.
        if (finger < 0) break;
        const glm::vec2 at = FingerPixel(event.tfinger.x, event.tfinger.y);
        const TouchPhase phase = began                            ? TouchPhase::Began
                                 : event.type == SDL_FINGERMOTION ? TouchPhase::Moved
                                                                  : TouchPhase::Ended;
        input.FeedTouch(finger, phase, at);
        // Forgotten only after the end is fed, so the same ids pressed again get a new number.
        if (phase == TouchPhase::Ended) m_Fingers.erase({event.tfinger.touchId, event.tfinger.fingerId});
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool down = event.type == SDL_KEYDOWN;
        // Alt with Enter asks for fullscreen as F11 does. Repeats are left out, or a held key
        // would keep asking.
        if (down && !event.key.repeat &&
            (event.key.keysym.sym == SDLK_F11 ||
             (event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT))))
            m_FullscreenRequested = true;
        const KeyCode key = ToKey(event.key.keysym.sym);
        // Repeats are dropped, so a held key is pressed once. Typed text comes separately through
        // SDL_TEXTINPUT.
        if (key != KeyCode::None && !event.key.repeat) input.FeedKey(key, down);
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // `which` is a device index when a controller is added, but an instance id when one is
        // removed, hence the different arguments.
        OpenController(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        CloseController(event.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const KeyCode key = ToPadKey(event.cbutton.button); key != KeyCode::None)
            input.FeedKey(key, event.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_CONTROLLERAXISMOTION: {
        // SDL reports one axis per event. For the right stick the other axis is taken from what
        // Input already holds, and y is negated so that up is positive; the left stick becomes key
        // presses instead.
        const float value = StickValue(event.caxis.value);
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
            FeedLeftStick(input, event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1, value);
        else if (event.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTX)
            input.FeedRightStick({value, input.RightStick().y});
        else if (event.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY)
            input.FeedRightStick({input.RightStick().x, -value});
        break;
    }
    case SDL_TEXTINPUT:
        input.FeedText(event.text.text);
        break;
    case SDL_WINDOWEVENT:
        // A window manager carries out a change of mode later, and says so with a new size.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) m_Window.RefreshServerSize();
        // These mean that the window's contents may be lost, so the flag is raised for TakeExposed
        // even if nothing in the game changed.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
            event.window.event == SDL_WINDOWEVENT_RESTORED)
            m_Exposed = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && m_MouseHeld) {
            // The release may never reach us: the touch ends where it was.
            m_MouseHeld = false;
            int x = 0, y = 0;
            // A window event carries no pointer position, so SDL is asked for the last one.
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
