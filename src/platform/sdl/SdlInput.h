#pragma once

#include <cstdint>
#include <map>

#include <glm/glm.hpp>

union SDL_Event;

namespace engine {
class Runtime;
}

namespace engine::sdl {

class SdlWindow;

// Turns SDL's events into the engine's input and screen. The left mouse
// button is a touch of its own (finger 0), so the game plays with a mouse as
// with a finger; real touch screens add one finger per contact. Positions are
// drawable pixels from the bottom left, whatever the window's pixel density.
class SdlInput {
public:
    static constexpr int kMouseFinger = 0;

    explicit SdlInput(SdlWindow& window) : m_Window(window) {}

    // Drains SDL's queue into the current runtime's Input, then reports the
    // drawable size (and the whole window as the safe area) to its Screen.
    void Poll(Runtime& runtime);
    void Handle(const SDL_Event& event, Runtime& runtime);
    void UpdateScreen(Runtime& runtime) const;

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

    SdlWindow& m_Window;
    std::map<std::pair<std::int64_t, std::int64_t>, int> m_Fingers;
    int m_NextFinger = 1;
    bool m_MouseHeld = false;
    bool m_QuitRequested = false;
    bool m_FullscreenRequested = false;
    bool m_Exposed = false;
    bool m_HadEvents = false;
};

} // namespace engine::sdl
