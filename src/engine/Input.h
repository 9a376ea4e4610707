#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/KeyCode.h"
#include "engine/RuntimeSystem.h"
#include "engine/Touch.h"

namespace engine {

// The input of the current frame: touches, mouse, keys and typed text.
//
// A backend or a test script feeds raw events at any time; they take effect
// at the start of the next frame, in the order fed. Each finger, key and mouse
// button shows at most one change per frame, so nothing is lost when several
// events arrive between two frames: a finger that goes down and up again shows
// Began in one frame and Ended in the next; a key pressed and released shows
// down in one frame and up in the next. The rest of its events wait for the
// following frames. Moves in between are merged into the frame's position.
// Keys also keep their order among each other: a key's event that waits
// holds back the later events of every key.
//
// A touch is Began in the frame its finger goes down, then Moved or
// Stationary while held (whether its position changed since the previous
// frame), then Ended or Canceled in the frame it lifts, and gone the frame
// after. Touches are listed in the order their fingers went down.
class Input : public RuntimeSystem {
public:
    static constexpr int kMouseButtonCount = 3; // 0 left, 1 right, 2 middle

    // The current runtime's input.
    static Input& Current();

    int TouchCount() const { return static_cast<int>(m_Touches.size()); }
    // The index must be below TouchCount(); otherwise a default touch.
    Touch GetTouch(int index) const;

    glm::vec2 MousePosition() const { return m_MousePosition; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;

    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;

    // A game controller's right stick, each axis -1 to 1 (up positive), the
    // dead zone already taken out.
    glm::vec2 RightStick() const { return m_RightStick; }

    // Text typed since the previous frame (the desktop's stand-in for the
    // on-screen keyboard), UTF-8.
    const std::string& InputString() const { return m_InputString; }

    // Raw events. A touch phase says what the finger did: Began (down at the
    // position), Moved or Stationary (held at the position), Ended or Canceled
    // (lifted there). Events that do not fit the finger's state (a move of a
    // finger that is not down) are dropped; a second Began of a held finger
    // only moves it.
    void FeedTouch(int fingerId, TouchPhase phase, glm::vec2 position);
    void FeedMousePosition(glm::vec2 position) { m_PendingMousePosition = position; }
    // Repeats (down while held, up while released) are ignored.
    void FeedMouseButton(int button, bool down);
    void FeedKey(KeyCode key, bool down);
    void FeedText(std::string_view text) { m_PendingText += text; }
    // Takes effect at once: a stick's position is a level, not an event.
    void FeedRightStick(glm::vec2 position) { m_RightStick = position; }

    void BeginFrame(Runtime& runtime) override;

private:
    enum class Channel { Touch, MouseButton, Key };
    struct Event {
        Channel channel;
        int id;
        TouchPhase phase;
        glm::vec2 position;
        bool down;
    };
    struct TrackedTouch {
        Touch touch;
        glm::vec2 frameStart{0.0f};
        // The phase was fixed by an event this frame (Began, Ended, Canceled).
        bool fixed = false;
    };
    struct ButtonState {
        bool held = false;
        bool down = false;
        bool up = false;
    };

    // True when the event changed what this frame shows, so the channel's
    // later events must wait for the next frame.
    bool Apply(const Event& event);
    bool ApplyTouch(const Event& event);
    static bool ApplyButton(ButtonState& state, bool down);
    void SettleTouchPhases();

    std::vector<Event> m_Events;
    std::vector<TrackedTouch> m_Tracked;
    std::vector<Touch> m_Touches;
    std::array<ButtonState, kMouseButtonCount> m_MouseButtons{};
    std::array<ButtonState, static_cast<int>(KeyCode::Count)> m_Keys{};
    glm::vec2 m_MousePosition{0.0f};
    glm::vec2 m_PendingMousePosition{0.0f};
    glm::vec2 m_RightStick{0.0f};
    std::string m_InputString;
    std::string m_PendingText;
};

} // namespace engine
