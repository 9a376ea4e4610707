#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include <glm/glm.hpp>

union SDL_Event;
struct _SDL_GameController;
typedef struct _SDL_GameController SDL_GameController;

namespace engine {
class Input;
class Runtime;
} // namespace engine

namespace engine::sdl {

class SdlWindow;
class VirtualPad;

// Turns SDL's events into the engine's input and screen. The left mouse
// button is a touch of its own (finger 0), so the game plays with a mouse as
// with a finger; real touch screens add one finger per contact. Positions are
// drawable pixels from the bottom left, whatever the window's pixel density.
// Game controllers are opened as they are plugged in; their buttons and
// sticks become the engine's pad keys and right stick.
class SdlInput {
public:
    static constexpr int kMouseFinger = 0;

    explicit SdlInput(SdlWindow& window);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Drains SDL's queue into the current runtime's Input, then reports the
    // drawable size (and the whole window as the safe area) to its Screen.
    void Poll(Runtime& runtime);
    void Handle(const SDL_Event& event, Runtime& runtime);
    void UpdateScreen(Runtime& runtime) const;

    // A controller made in the program, stepped before each frame's events.
    void UseVirtualPad(std::unique_ptr<VirtualPad> pad);

    bool QuitRequested() const { return m_QuitRequested; }
    // Whether the last Poll read any event (input, or the window's own).
    bool HadEvents() const { return m_HadEvents; }
    // Set by F11 or Alt+Enter; the owner of the window toggles full screen and clears it.
    bool TakeFullscreenRequest();
    // True once after the window was uncovered or shown again, when its picture must be drawn anew.
    bool TakeExposed();

private:
    glm::vec2 MousePixel(int x, int y) const;
    glm::vec2 FingerPixel(float x, float y) const;
    int FingerSlot(std::int64_t touchId, std::int64_t fingerId, bool create);
    void OpenController(int deviceIndex);
    void CloseController(std::int32_t id);
    void FeedLeftStick(Input& input, int axis, float value);

    SdlWindow& m_Window;
    std::map<std::pair<std::int64_t, std::int64_t>, int> m_Fingers;
    int m_NextFinger = 1;
    bool m_MouseHeld = false;
    bool m_QuitRequested = false;
    bool m_FullscreenRequested = false;
    bool m_Exposed = false;
    bool m_HadEvents = false;
    bool m_ControllersStarted = false;
    std::map<std::int32_t, SDL_GameController*> m_Controllers;
    // Per axis of the left stick (x, y): the direction it presses, -1, 0 or 1.
    std::array<int, 2> m_LeftStick{};
    std::unique_ptr<VirtualPad> m_Pad;
};

} // namespace engine::sdl
