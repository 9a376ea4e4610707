/*
 * Turns raw events, fed at any time, into a state that holds still for one frame. The Feed methods
 * for touches, buttons and keys queue events, and BeginFrame applies those it can through Apply
 * and keeps the rest for later frames. SettleTouchPhases then rebuilds the list that GetTouch
 * reads, so it must run after the events.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace engine {

namespace {

// The exclusive upper bound Count is also the size of m_Keys, so a valid key is a valid index into
// it.
bool ValidKey(KeyCode key) {
    return key > KeyCode::None && key < KeyCode::Count;
}
bool ValidButton(int button) {
    return button >= 0 && button < Input::kMouseButtonCount;
}

} // namespace

Input& Input::Current() {
    return Runtime::Current().Get<Input>();
}

Touch Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) return {};
    return m_Touches[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButton(int button) const {
    return ValidButton(button) && m_MouseButtons[button].held;
}
bool Input::GetMouseButtonDown(int button) const {
    return ValidButton(button) && m_MouseButtons[button].down;
}
bool Input::GetMouseButtonUp(int button) const {
    return ValidButton(button) && m_MouseButtons[button].up;
}

bool Input::GetKey(KeyCode key) const {
    return ValidKey(key) && m_Keys[static_cast<int>(key)].held;
}
bool Input::GetKeyDown(KeyCode key) const {
    return ValidKey(key) && m_Keys[static_cast<int>(key)].down;
}
bool Input::GetKeyUp(KeyCode key) const {
    return ValidKey(key) && m_Keys[static_cast<int>(key)].up;
}

void Input::FeedTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
    m_Events.push_back({Channel::Touch, fingerId, phase, position, false});
}

void Input::FeedMouseButton(int button, bool down) {
    // The phase and position are fillers: Apply reads only the down flag for buttons and keys.
    if (ValidButton(button)) m_Events.push_back({Channel::MouseButton, button, TouchPhase::Began, {}, down});
}

void Input::FeedKey(KeyCode key, bool down) {
    if (ValidKey(key)) m_Events.push_back({Channel::Key, static_cast<int>(key), TouchPhase::Began, {}, down});
}

void Input::BeginFrame(Runtime& /*runtime*/) {
    // Touches that ended were shown in the previous frame. Dropping them before the events run
    // lets a waiting Began with the same finger id start a new touch instead of moving the old
    // one.
    std::erase_if(m_Tracked, [](const TrackedTouch& tracked) {
        return tracked.touch.phase == TouchPhase::Ended || tracked.touch.phase == TouchPhase::Canceled;
    });
    // Deltas are measured from where the finger stood when the previous frame was settled, so this
    // comes before any event moves it.
    for (TrackedTouch& tracked : m_Tracked) {
        tracked.frameStart = tracked.touch.position;
        tracked.fixed = false;
    }
    // The down and up flags last one frame, while held carries over.
    for (ButtonState& state : m_MouseButtons) state.down = state.up = false;
    for (ButtonState& state : m_Keys) state.down = state.up = false;
    m_MousePosition = m_PendingMousePosition;
    m_InputString = std::move(m_PendingText);
    // A moved-from string has an unspecified value, so it is cleared before more text is appended.
    m_PendingText.clear();

    std::vector<Event> waiting;
    std::vector<std::pair<Channel, int>> changed;
    // Keys keep their order across keys too: once one key's event waits, the
    // later keys' events wait behind it, so presses read late still come one
    // after the other (a chord pressed together still shows together).
    bool keyWaits = false;
    for (const Event& event : m_Events) {
        std::pair<Channel, int> channel{event.channel, event.id};
        const bool key = event.channel == Channel::Key;
        // With R down, R up, Z down queued, the first frame shows only R down. R up waits for its
        // own channel and Z down waits behind it; the next frame shows both.
        if ((key && keyWaits) || std::find(changed.begin(), changed.end(), channel) != changed.end()) {
            waiting.push_back(event);
            keyWaits = keyWaits || key;
            continue;
        }
        // Moves and repeats return false, which leaves the channel open, so a run of moves is
        // merged within one frame.
        if (Apply(event)) changed.push_back(channel);
    }
    m_Events = std::move(waiting);
    SettleTouchPhases();
}

bool Input::Apply(const Event& event) {
    switch (event.channel) {
    case Channel::Touch:
        return ApplyTouch(event);
    case Channel::MouseButton:
        return ApplyButton(m_MouseButtons[event.id], event.down);
    case Channel::Key:
        return ApplyButton(m_Keys[event.id], event.down);
    }
    return false;
}

bool Input::ApplyTouch(const Event& event) {
    auto found = std::find_if(m_Tracked.begin(), m_Tracked.end(),
                              [&](const TrackedTouch& tracked) { return tracked.touch.fingerId == event.id; });
    bool held = found != m_Tracked.end();
    switch (event.phase) {
    case TouchPhase::Began:
        if (held) {
            found->touch.position = event.position;
            return false;
        }
        // The frame start equals the position and the finger's later events wait, so a new touch
        // has a zero delta in its first frame.
        m_Tracked.push_back(
            {Touch{event.position, glm::vec2(0.0f), TouchPhase::Began, event.id}, event.position, true});
        return true;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        if (held) found->touch.position = event.position;
        return false;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        if (!held) return false;
        found->touch.position = event.position;
        found->touch.phase = event.phase;
        // Keeps SettleTouchPhases from replacing the phase with Moved or Stationary.
        found->fixed = true;
        return true;
    }
    return false;
}

bool Input::ApplyButton(ButtonState& state, bool down) {
    // Only a change of state counts, so a repeat neither sets a flag nor holds back later events.
    if (down == state.held) return false;
    state.held = down;
    (down ? state.down : state.up) = true;
    return true;
}

void Input::SettleTouchPhases() {
    m_Touches.clear();
    for (TrackedTouch& tracked : m_Tracked) {
        Touch& touch = tracked.touch;
        touch.deltaPosition = touch.position - tracked.frameStart;
        // A held finger that moved away and came back within the frame has a zero delta and reads
        // as Stationary.
        if (!tracked.fixed)
            touch.phase = touch.deltaPosition != glm::vec2(0.0f) ? TouchPhase::Moved : TouchPhase::Stationary;
        m_Touches.push_back(touch);
    }
}

} // namespace engine
