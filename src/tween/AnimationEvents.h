#pragma once

#include <vector>

#include "engine/Component.h"
#include "tween/CallbackList.h"

namespace quillmere {

// Callback lists that authored animations fire by index at their key frames;
// game code fills them with AddEvent.
class AnimationEvents : public engine::Component {
public:
    const std::vector<CallbackList>& TriggerEvents() const { return m_TriggerEvents; }

    // Fires the entry at the index once: it is taken out of the list, then run.
    // An index outside the list does nothing.
    void ExecuteEventAt(int index);
    // Runs every entry in order and keeps them all.
    void ExecuteEventsInOrder();
    void AddEvent(CallbackList events, bool shouldClear);
    void AddEvent(CallbackList::Callback callback, bool shouldClear);
    void Clear() { m_TriggerEvents.clear(); }
    void ClearAndPopulate(std::vector<CallbackList> events);
    // One new entry holding all the callbacks in order.
    void ClearAndPopulate(const std::vector<CallbackList::Callback>& callbacks);
    // Removes the first entry equal to the list; whether one was removed.
    bool RemoveEvent(const CallbackList& events);
    // Logs "Index outside of range" (and removes nothing) for an index outside the list.
    void RemoveAt(int index);

private:
    bool IsInside(int index) const { return index >= 0 && index < static_cast<int>(m_TriggerEvents.size()); }

    std::vector<CallbackList> m_TriggerEvents;
};

} // namespace quillmere
