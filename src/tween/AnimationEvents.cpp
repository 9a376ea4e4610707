/*
 * Keeps an indexed list of callback lists, where firing by index uses an entry up and running them
 * in order does not.
 */
#include "tween/AnimationEvents.h"

#include <algorithm>

#include "engine/Log.h"

namespace quillmere {

void AnimationEvents::ExecuteEventAt(int index) {
    if (!IsInside(index)) return;
    // Removed before it runs, so its callbacks may change the list safely.
    CallbackList events = std::move(m_TriggerEvents[static_cast<std::size_t>(index)]);
    // Later entries move down by one: with A, B and C, firing index 0 twice runs A, then B.
    m_TriggerEvents.erase(m_TriggerEvents.begin() + index);
    events.Invoke();
}

void AnimationEvents::ExecuteEventsInOrder() {
    for (std::size_t i = 0; i < m_TriggerEvents.size(); ++i) {
        // The copy keeps the entry alive if a callback changes the list. The size is read again on
        // each pass, so entries appended meanwhile run too.
        const CallbackList events = m_TriggerEvents[i];
        events.Invoke();
    }
}

void AnimationEvents::AddEvent(CallbackList events, bool shouldClear) {
    if (shouldClear) Clear();
    m_TriggerEvents.push_back(std::move(events));
}

void AnimationEvents::AddEvent(CallbackList::Callback callback, bool shouldClear) {
    AddEvent(CallbackList{std::move(callback)}, shouldClear);
}

void AnimationEvents::ClearAndPopulate(std::vector<CallbackList> events) {
    m_TriggerEvents = std::move(events);
}

void AnimationEvents::ClearAndPopulate(const std::vector<CallbackList::Callback>& callbacks) {
    Clear();
    // Adds one entry even when there are no callbacks.
    m_TriggerEvents.emplace_back(callbacks);
}

bool AnimationEvents::RemoveEvent(const CallbackList& events) {
    // Equality compares shared callables, so a non-empty list built separately from the same
    // functions is not found.
    const auto found = std::find(m_TriggerEvents.begin(), m_TriggerEvents.end(), events);
    if (found == m_TriggerEvents.end()) return false;
    m_TriggerEvents.erase(found);
    return true;
}

void AnimationEvents::RemoveAt(int index) {
    if (!IsInside(index)) {
        engine::Log::Error("Index outside of range");
        return;
    }
    m_TriggerEvents.erase(m_TriggerEvents.begin() + index);
}

} // namespace quillmere
